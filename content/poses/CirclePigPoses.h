// Poses of the jumping game: the pig's two jumps and its disgust on top of its own poses, and
// the fly's wings.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "content/poses/Poses.h"

namespace wumple::content {

// "Jump" (a stretched leap), "Jump2" (a tucked roll) and "Be" (a shudder); every other state is
// the pig's own.
const PoseKit& JumpingPigPoseKit();

// The fly's parts by these names: "Body", "WingL", "WingR"; states "Fly" (a blur of wings) and
// "Idle" (sitting, wings twitching).
const std::vector<std::string>& FlyPartNames();
const PoseKit& FlyPoseKit();

}  // namespace wumple::content
