/*
 * Turns enable and sequence requests on a component into calls on the scene that owns its object.
 * The scene delivers activation, OnDisable is called here directly, and sequences live in the
 * scene's shared runner.
 */
#include "platform/scene/Component.h"

#include <cassert>

#include "platform/runtime/Services.h"
#include "platform/runtime/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/sequence/SequenceRunner.h"

namespace wumple::platform {

void Component::Reflect(Reflector& r) {
    r.Field("enabled", enabled_);
}

void Component::SetEnabled(bool e) {
    if (enabled_ == e) return;
    enabled_ = e;
    // Without an owner, or while the scene is being built, only the flag changes and no hook runs.
    if (!owner_ || owner_->scene()->isBuilding() || destroyed_) return;
    if (e) {
        if (owner_->activeInHierarchy()) owner_->scene()->ActivateComponent(this);
    } else if (enableDelivered_) {
        // Cleared before the hook, so a SetEnabled call made inside OnDisable does not find the
        // old OnEnable still unmatched.
        enableDelivered_ = false;
        OnDisable();
    }
}

bool Component::IsActiveAndEnabled() const {
    return !destroyed_ && enabled_ && owner_ && owner_->activeInHierarchy();
}

Scene& Component::scene() const {
    assert(owner_);
    return *owner_->scene();
}

Services& Component::services() const { return scene().services(); }

SequenceId Component::StartSequence(Sequence seq) {
    // Tests the object's active state, not enabled_.
    if (!owner_ || destroyed_ || !owner_->activeInHierarchy()) return 0;
    Scene& s = scene();
    return s.sequences().Start(this, std::move(seq), s.frame());
}

void Component::StopSequence(SequenceId id) {
    if (owner_) scene().sequences().Stop(id);
}

void Component::StopAllSequences() {
    if (owner_) scene().sequences().StopAll(this);
}

bool Component::IsSequenceRunning(SequenceId id) const {
    return id != 0 && owner_ && scene().sequences().IsRunning(id);
}

}  // namespace wumple::platform
