/*
 * Asks PressedCollider on each update what a fresh press hit, and closes the doors only when the
 * hit collider sits on this very object.
 */
#include "rooms/KitchenMainCupboard.h"

#include "platform/anim/Animator.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"
#include "rooms/PointerHit.h"

namespace wumple {

void KitchenMainCupboard::Update() {
    platform::Collider* pressed = PressedCollider(*this);
    if (!pressed || pressed->gameObject() != gameObject()) return;
    // A door that is unset or has no Animator is skipped, and the other still closes.
    for (platform::Collider* door : {Door1Collider, Door2Collider})
        if (auto* anim = door ? door->gameObject()->GetComponent<platform::Animator>() : nullptr)
            anim->SetBool("DoorOpen", false);
}

void KitchenMainCupboard::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("Door1Collider", Door1Collider);
    r.Field("Door2Collider", Door2Collider);
}

}  // namespace wumple
