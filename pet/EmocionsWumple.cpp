/*
 * Drives a pet model's crying and its brief reactions. Update works out from hunger and sleep
 * whether the pet cries, then applies that one answer to the animator, the tears and the tint
 * before it looks for a tap. Happy and Eat are animator flags that BoolForSequence raises and
 * lowers again after a wait.
 */
#include "pet/EmocionsWumple.h"

#include "core/Wumple.h"
#include "pet/Bedroom.h"
#include "pet/MainEmocions.h"
#include "pet/ReflectHelpers.h"
#include "platform/input/Input.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"
#include "platform/runtime/Services.h"
#include "platform/runtime/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace wumple {

void EmocionsWumple::Update() {
    const bool awake = !(bedroom && bedroom->IsSleep);
    const bool cry = wumple && wumple->hunger < MainEmocions::kHungerCry && awake;
    if (animator) animator->SetBool("Cry", cry);
    isCry = cry;
    for (platform::ParticleEffect* fx : {TearsLeft, TearsRight}) {
        if (!fx) continue;
        // Stopped before its object is switched off below; when crying, the object is switched on
        // before Play is called further down.
        if (!cry) fx->Stop();
        fx->gameObject()->SetActive(cry);
    }
    // Written each frame, so white here also undoes the tint as soon as crying ends.
    if (material) material->color = cry ? MainEmocions::kCryTint : platform::Color::White();
    if (cry) {
        // The tears are moved each frame to follow their anchor points as the model animates.
        if (TearsLeft && pointTearsL) TearsLeft->gameObject()->transform().SetPosition(pointTearsL->transform().position());
        if (TearsRight && pointTearsR) TearsRight->gameObject()->transform().SetPosition(pointTearsR->transform().position());
        for (platform::ParticleEffect* fx : {TearsLeft, TearsRight})
            if (fx && !fx->isEmitting()) fx->Play();
    }

    // A tap counts only when the pet is not crying, eating or sleeping; the last two are read from
    // the animator's own flags.
    if (TappedPet() && !isCry && animator && !animator->GetBool("Eat") && !animator->GetBool("Sleep"))
        StartSequence(BoolForSequence("Happy", 1.0f));
}

bool EmocionsWumple::TappedPet() const {
    const platform::Input* input = services().input;
    if (!input || !input->GetPointerDown() || !petCollider) return false;
    const platform::Camera* cam = platform::Camera::Main(scene());
    if (!cam) return false;
    const platform::Screen* screen = services().screen;
    // Without a screen service, a 1280 by 720 view is assumed.
    const platform::Ray ray = cam->ScreenPointToRay(input->pointerPosition(), screen ? screen->width : 1280,
                                                    screen ? screen->height : 720);
    platform::RaycastHit hit;
    // A ray that hits some other collider is not a tap on the pet.
    return scene().physics().Raycast(ray, 1000.0f, hit) && hit.collider == petCollider;
}

void EmocionsWumple::SetEatTrigger() { StartSequence(BoolForSequence("Eat", 1.0f)); }

// The name is kept as a bare pointer across the wait, so it must outlive it; the callers here pass
// string literals.
platform::Sequence EmocionsWumple::BoolForSequence(const char* name, float seconds) {
    // The local copy makes sure the flag is cleared on the same animator that had it set.
    platform::Animator* anim = animator;
    if (anim) anim->SetBool(name, true);
    co_await platform::Wait(seconds);
    if (anim) anim->SetBool(name, false);
}

void EmocionsWumple::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("animator", animator);
    ReflectAsset(r, "material", material);
    r.Field("TearsLeft", TearsLeft);
    r.Field("TearsRight", TearsRight);
    r.Field("pointTearsL", pointTearsL);
    r.Field("pointTearsR", pointTearsR);
    r.Field("petCollider", petCollider);
    r.Field("isCry", isCry);
    r.Field("wumple", wumple);
    r.Field("bedroom", bedroom);
    r.Op("SetEatTrigger", this, &EmocionsWumple::SetEatTrigger);
}

}  // namespace wumple
