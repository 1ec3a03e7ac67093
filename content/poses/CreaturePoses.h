// Procedural animation of the toilet creature and of its parasite: every state their
// controllers know, with default clip lengths, posed on the parts of ToiletModel and
// ParasiteModel.
#pragma once

#include <span>
#include <string_view>

#include "content/poses/Poses.h"

namespace wumple::content {

// The creature's states: one per bool of its controller (its reactions), plus "Idle".
std::span<const PoseClip> CreatureClips();
PartPose EvaluateCreaturePose(std::string_view state, float time, float length, std::string_view part);
const PoseKit& CreaturePoseKit();

// The parasite's: its outing ("WalkOut"), the moods it copies, taps and the attack.
std::span<const PoseClip> ParasiteClips();
PartPose EvaluateParasitePose(std::string_view state, float time, float length, std::string_view part);
const PoseKit& ParasitePoseKit();

}  // namespace wumple::content
