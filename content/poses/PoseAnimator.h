// Turns the sibling Animator's current state into motion of the model's named parts, on top of
// the rest pose each part had when the animator started. The pig's poses unless a kit is set.
#pragma once

#include <string>
#include <vector>

#include "content/poses/Poses.h"
#include "platform/scene/Component.h"

namespace wumple::platform {
class Animator;
}

namespace wumple::content {

class PoseAnimator : public platform::Component {
    WUMPLE_COMPONENT(PoseAnimator)
public:
    PoseAnimator() = default;
    // A copy (Instantiate) keeps the settings but binds to its own parts at its own Start.
    PoseAnimator(const PoseAnimator& o)
        : Component(o), animator(o.animator), blendTime(o.blendTime), weight(o.weight), kit(o.kit) {}

    // The pig's parts and poses.
    static const PoseKit& PigKit();

    // Null: the Animator on this object, found at Start.
    platform::Animator* animator = nullptr;
    // Seconds to ease from the previous state's pose into a new state's.
    float blendTime = 0.2f;
    // 0..1: how strongly the poses are applied (0 leaves the rest pose alone).
    float weight = 1.0f;
    // Which parts move and how; set before Start.
    const PoseKit* kit = &PigKit();

    void Start() override;
    void LateUpdate() override;
    void Reflect(platform::Reflector& r) override;

    // Forgets the remembered rest poses and takes the parts' current transforms as the new rest
    // (after the model was rebuilt or refitted).
    void Rebind();
    const std::string& poseState() const { return state_; }

private:
    struct Bound {
        platform::GameObject* object;
        std::string part;
        LocalPose rest;
        PartPose last;  // what was applied last frame, the start of a blend
        PartPose from;
    };
    std::vector<Bound> parts_;
    std::string state_;
    float blend_ = 0.2f;      // of the state being eased into
    float sinceChange_ = 0;   // frame time since that state came in
    bool bound_ = false;
};

}  // namespace wumple::content
