/*
 * Works out poses for the jumping pig and the fly from a state name, a time and a part name,
 * keeping nothing between calls. An evaluator finds the clip, turns the time into a phase p with
 * pose::Phase and derives the part's pose from p. States missing from the pig's table go on to the
 * shared EvaluatePose, while the fly plays them as "Idle".
 */
#include "content/poses/CirclePigPoses.h"

#include <array>
#include <cmath>

#include "content/models/PigModel.h"
#include "content/poses/PoseMath.h"

namespace wumple::content {

using platform::kPi;
using pose::Bump;

namespace {

constexpr std::array<PoseClip, 3> kJumpClips = {{
    {"Jump", 0.45f, false},
    {"Jump2", 0.45f, false},
    {"Be", 0.4f, false},
}};

// substr clamps its count, so a name shorter than the prefix just compares unequal. "LegF" matches
// both "LegFL" and "LegFR".
bool StartsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

PartPose Leap(std::string_view part, float p) {
    PartPose pose;
    // Zero at p 0 and 1 and full at 0.5, so the leap starts from the rest pose and returns to it.
    // The pose sets no height of its own.
    const float air = std::sin(p * kPi);
    if (part == "Model") {
        pose.scale = {1 - 0.06f * air, 1 + 0.12f * air, 1 - 0.06f * air};
        pose.rotation.x = -12.0f * air;
    } else if (StartsWith(part, "LegF")) {
        pose.rotation.x = -60.0f * air;
    } else if (StartsWith(part, "LegB")) {
        pose.rotation.x = 55.0f * air;
    } else if (StartsWith(part, "Ear")) {
        pose.rotation.x = 35.0f * air;
    } else if (part == "Tail") {
        pose.rotation.y = 40.0f * std::sin(p * 6 * kPi);
    }
    return pose;
}

PartPose Roll(std::string_view part, float p) {
    PartPose pose;
    const float tuck = std::sin(p * kPi);
    if (part == "Model") {
        // A whole turn about its own middle (the pivot is at the feet, so lift it as it turns).
        pose.rotation.x = -360.0f * p;
        // At p 0.25 the pig has turned 90 degrees and is 0.35 * 0.707 = 0.25 up; at p 1 it is down
        // again after a whole turn.
        pose.position.y = 0.35f * tuck;
        pose.scale = {1 + 0.05f * tuck, 1 - 0.1f * tuck, 1 + 0.05f * tuck};
    } else if (StartsWith(part, "Leg")) {
        pose.rotation.x = (StartsWith(part, "LegF") ? 50.0f : -50.0f) * tuck;
    } else if (StartsWith(part, "Ear")) {
        pose.rotation.x = -25.0f * tuck;
    }
    return pose;
}

PartPose Shudder(std::string_view part, float p) {
    PartPose pose;
    // Five swings that die away as 1 - p falls to 0.
    const float shake = std::sin(p * 10 * kPi) * (1 - p);
    if (part == "Model") pose.rotation.z = 10.0f * shake;
    if (part == "Head") pose.rotation.y = 25.0f * shake;
    if (StartsWith(part, "Eye")) pose.scale.y = 1 - 0.7f * Bump(p, 0.5f, 0.8f);
    if (part == "Snout") pose.scale = {1.1f, 0.85f, 1};
    return pose;
}

PartPose EvaluateJumpingPig(std::string_view state, float time, float length, std::string_view part) {
    const PoseClip* clip = FindClip(kJumpClips, state);
    if (!clip) return EvaluatePose(state, time, length, part);
    const float p = pose::Phase(time, length, clip->length, clip->loop);
    if (clip->state == "Jump") return Leap(part, p);
    if (clip->state == "Jump2") return Roll(part, p);
    // What remains in the table is "Be"; a new clip needs a branch above or it will shudder.
    return Shudder(part, p);
}

float JumpingPigLength(std::string_view state) {
    const PoseClip* clip = FindClip(kJumpClips, state);
    return clip ? clip->length : DefaultClipLength(state);
}

constexpr std::array<PoseClip, 2> kFlyClips = {{
    {"Idle", 1.2f, true},
    {"Fly", 0.6f, true},
}};

PartPose EvaluateFly(std::string_view state, float time, float length, std::string_view part) {
    const PoseClip* clip = FindClip(kFlyClips, state);
    // Falls back to the first entry, so "Idle" must stay at the front.
    if (!clip) clip = &kFlyClips[0];
    const float p = pose::Phase(time, length, clip->length, clip->loop);
    const bool flying = clip->state == "Fly";
    PartPose pose;
    const float side = part == "WingL" ? 1.0f : -1.0f;
    if (StartsWith(part, "Wing")) {
        // Twelve beats a clip in flight; a lazy twitch at rest.
        const float beat = flying ? std::sin(p * 24 * kPi) : 0.3f * std::sin(p * 2 * kPi) * Bump(p, 0.5f, 0.3f);
        // Opposite signs make the wings beat as mirror images; at rest the factor 0.3 brings the
        // 45 degrees down to 13.5.
        pose.rotation.z = side * 45.0f * beat;
    } else if (part == "Body") {
        pose.position.y = (flying ? 0.03f : 0.01f) * std::sin(p * 2 * kPi);
    }
    return pose;
}

float FlyLength(std::string_view state) {
    const PoseClip* clip = FindClip(kFlyClips, state);
    return clip ? clip->length : 0;
}

}  // namespace

const PoseKit& JumpingPigPoseKit() {
    // The pointers share one clip table, so poses and lengths agree on which states are the pig's
    // own.
    static const PoseKit kit{&PigModel::PartNames, &EvaluateJumpingPig, &JumpingPigLength};
    return kit;
}

const std::vector<std::string>& FlyPartNames() {
    static const std::vector<std::string> names = {"Body", "WingL", "WingR"};
    return names;
}

const PoseKit& FlyPoseKit() {
    static const PoseKit kit{&FlyPartNames, &EvaluateFly, &FlyLength};
    return kit;
}

}  // namespace wumple::content
