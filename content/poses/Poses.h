// Procedural animation of the pet: for each animation state, how every part moves over the
// clip, as offsets from its rest pose. Pure functions, so poses can be checked without a scene.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Math.h"

namespace wumple::content {

// Offsets from a part's rest pose: position added in the parent's space, Euler degrees applied
// after the rest rotation, scale multiplied per axis.
struct PartPose {
    platform::Vec3 position{};
    platform::Vec3 rotation{};
    platform::Vec3 scale{1, 1, 1};
};

struct PoseClip {
    std::string_view state;
    float length;  // default clip length in seconds; the game waits on these
    bool loop;
};

// The clip of that state in a table, names matching regardless of case; null if none.
const PoseClip* FindClip(std::span<const PoseClip> clips, std::string_view state);

// Every state the pet knows, with its default clip length.
std::span<const PoseClip> PoseClips();
// 0 for an unknown state (as the animator reports it). Names match regardless of case.
float DefaultClipLength(std::string_view state);
bool IsLoopingState(std::string_view state);
bool IsKnownState(std::string_view state);

// The pose of `part` (a PigModel part name; "Model" moves the whole body) at `time` seconds into
// a clip of `length` seconds. Looping clips wrap the time; one-shots hold their last frame.
// Unknown states pose as "Idle"; unknown parts stay at rest.
PartPose EvaluatePose(std::string_view state, float time, float length, std::string_view part);

// A rest transform with a pose applied on top.
struct LocalPose {
    platform::Vec3 position;
    platform::Quat rotation;
    platform::Vec3 scale;
};
LocalPose ApplyPose(const LocalPose& rest, const PartPose& pose);
// Blend between two poses (t = 0: a, 1: b).
PartPose BlendPoses(const PartPose& a, const PartPose& b, float t);

// What a PoseAnimator moves and how: the model's part names, the pose of a part in a state,
// the states' default clip lengths, and optionally how long to ease from one state into the
// next (null: the animator's own blend time).
struct PoseKit {
    const std::vector<std::string>& (*partNames)();
    PartPose (*evaluate)(std::string_view state, float time, float length, std::string_view part);
    float (*defaultLength)(std::string_view state);
    float (*blendSeconds)(std::string_view from, std::string_view to) = nullptr;
};

}  // namespace wumple::content
