// Procedural animation of the pop-up tapping game's things: the pigs and bombs that hide in
// their holes and pop up, the ducks that waddle past and flap, the scarecrow that wobbles.
// The pig kit moves the PigModel's parts; the others move parts of these names:
//   bomb: "Model"; duck: "Model", "Head", "WingL", "WingR"; scarecrow: "Model", "Head", "ArmL", "ArmR".
#pragma once

#include <span>

#include "content/poses/Poses.h"

namespace wumple::content {

// How far under its hole a hidden pig or bomb sits, in its model's units.
inline constexpr float kHoleDepth = 1.15f;

// Pig: "Hide" (the rest, under its hole), "HP_Idle" (pops up and sinks back), "Eat" (up, munching).
std::span<const PoseClip> HolePigClips();
const PoseKit& HolePigKit();
// Bomb: "Hide", "HP_Bomb_Up" (rises, teeters, sinks), "Explosion" (up, swelling and shaking).
std::span<const PoseClip> HoleBombClips();
const PoseKit& HoleBombKit();
// Duck: "Walk" (the waddle), "Duck_Click" (a hop with flapping wings).
std::span<const PoseClip> DuckClips();
const PoseKit& DuckKit();
// Scarecrow: "Idle" (a sway in the wind), "Pick1" (a spin), "Pick2" (a wobble, arms flapping).
std::span<const PoseClip> ScarecrowClips();
const PoseKit& ScarecrowKit();

}  // namespace wumple::content
