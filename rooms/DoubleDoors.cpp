/*
 * Start gathers the colliders of the direct children in child order, and Update compares the
 * pressed collider with the first two. Either one flips the same flag, which is then handed to the
 * animator.
 */
#include "rooms/DoubleDoors.h"

#include "platform/anim/Animator.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"
#include "rooms/PointerHit.h"

namespace wumple {

void DoubleDoors::Start() {
    animator = gameObject()->GetComponent<platform::Animator>();
    DoorsColliders.clear();
    for (const auto& child : gameObject()->children())
        if (auto* c = child->GetComponent<platform::Collider>()) DoorsColliders.push_back(c);
}

void DoubleDoors::Update() {
    // Elements 0 and 1 are read below, so a shorter list has to leave here.
    if (!gameObject()->activeInHierarchy() || DoorsColliders.size() < 2) return;
    platform::Collider* pressed = PressedCollider(*this);
    if (!pressed || (pressed != DoorsColliders[0] && pressed != DoorsColliders[1])) return;
    DoorsIsopen = !DoorsIsopen;
    if (animator) animator->SetBool("DoubleDoorsOpen", DoorsIsopen);
}

void DoubleDoors::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("animator", animator);
    r.Field("DoorsColliders", DoorsColliders);
    r.Field("DoorsIsopen", DoorsIsopen);
}

}  // namespace wumple
