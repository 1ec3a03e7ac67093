#include "content/poses/PoseAnimator.h"

#include <cmath>

#include "content/models/ModelBuilder.h"
#include "content/models/PigModel.h"
#include "platform/anim/Animator.h"
#include "platform/runtime/Services.h"
#include "platform/runtime/Time.h"
#include "platform/scene/GameObject.h"

namespace wumple::content {

using platform::GameObject;

const PoseKit& PoseAnimator::PigKit() {
    static const PoseKit kit{&PigModel::PartNames, &EvaluatePose, &DefaultClipLength};
    return kit;
}

void PoseAnimator::Start() {
    if (!animator) animator = gameObject()->GetComponent<platform::Animator>();
    if (!bound_) Rebind();
}

void PoseAnimator::Rebind() {
    for (Bound& b : parts_) {
        // Put the previous rest back first, so rebinding never bakes a pose into the rest.
        b.object->transform().localPosition = b.rest.position;
        b.object->transform().localRotation = b.rest.rotation;
        b.object->transform().localScale = b.rest.scale;
    }
    parts_.clear();
    for (const std::string& name : kit->partNames()) {
        GameObject* obj = ModelBuilder::FindPart(gameObject(), name);
        if (!obj || obj == gameObject()) continue;
        auto& t = obj->transform();
        parts_.push_back({obj, name, {t.localPosition, t.localRotation, t.localScale}, {}, {}});
    }
    bound_ = true;
}

void PoseAnimator::LateUpdate() {
    if (!animator || parts_.empty()) return;
    const std::string& state = animator->currentState();
    const float time = animator->stateTime();
    float length = animator->ClipLength(state);
    if (length <= 0) length = kit->defaultLength(state);

    if (state != state_) {
        blend_ = kit->blendSeconds ? kit->blendSeconds(state_, state) : blendTime;
        // Ease out of wherever the parts were, not out of the rest pose.
        for (Bound& b : parts_) {
            b.from = b.last;
            // A dance ends a whole turn round: ease from the same angle within one turn.
            for (float* a : {&b.from.rotation.x, &b.from.rotation.y, &b.from.rotation.z})
                *a = std::remainder(*a, 360.0f);
        }
        state_ = state;
        sinceChange_ = 0;
    } else {
        sinceChange_ += static_cast<float>(services().time->deltaTime);
    }
    // Timed from the change, not by the clip: a looping clip's time wraps to 0 at every loop.
    const float blend = blend_ > 0 ? platform::Clamp01(sinceChange_ / blend_) : 1.0f;
    const float w = platform::Clamp01(weight);
    for (Bound& b : parts_) {
        if (b.object->isDestroyed()) continue;
        PartPose target = BlendPoses(PartPose{}, kit->evaluate(state, time, length, b.part), w);
        PartPose pose = blend < 1 ? BlendPoses(b.from, target, blend) : target;
        b.last = pose;
        LocalPose out = ApplyPose(b.rest, pose);
        auto& t = b.object->transform();
        t.localPosition = out.position;
        t.localRotation = out.rotation;
        t.localScale = out.scale;
    }
}

void PoseAnimator::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("animator", animator);
    r.Field("blendTime", blendTime);
    r.Field("weight", weight);
    r.Op("poseState", 0, [this](const platform::OpArgs&, std::string&) { return state_; });
    r.Op("rebind", 0, [this](const platform::OpArgs&, std::string&) {
        Rebind();
        return std::string();
    });
}

}  // namespace wumple::content
