// Carries a toy along a path while its clip plays (the train round the rug, the UFO's flight,
// the fish's leap, the fly's loop) and puts it back where it rests when the clip ends.
#pragma once

#include <string>
#include <vector>

#include "platform/math/Math.h"
#include "platform/scene/Component.h"

namespace wumple::platform {
class Animator;
class ClipPlayer;
}  // namespace wumple::platform

namespace wumple {

class ClipPath : public platform::Component {
    WUMPLE_COMPONENT(ClipPath)
public:
    // Either a clip of a clip player, or a state of an animator.
    platform::ClipPlayer* player = nullptr;
    platform::Animator* animator = nullptr;
    std::string clip;
    std::vector<platform::Vec3> points;  // offsets from the rest position, in the parent's space
    bool face = false;                   // turn (about up) the way it travels

    // 0..1 through the clip, or < 0 while it does not play.
    float Progress() const;
    // The offset at that fraction of the path's length.
    platform::Vec3 At(float t) const;

    void Start() override;
    void LateUpdate() override;
    void Reflect(platform::Reflector& r) override;

private:
    platform::Vec3 restPosition_{};
    platform::Quat restRotation_{};
    bool moved_ = false;
};

}  // namespace wumple
