/*
 * Turns dragging the shower head into a rinse. OnDrag moves the head and, once zb_gubkaDragDrop
 * has isReadyDush set, turns the water on and starts RemoveBubble, which takes one bubble per run;
 * a run that finds none starts Shine. ShineStart pays out cleanliness and development, and
 * ShineEnd clears up for the next wash. Update passes the water's state on to the creature and
 * brings a released head home.
 */
#include "creature/ZB_Dush.h"

#include <algorithm>

#include "creature/Levels.h"
#include "creature/NeedCountUp.h"
#include "creature/ZB_Animation_Toilet.h"
#include "creature/ZB_Development.h"
#include "creature/ZB_Gubka.h"
#include "creature/ZB_Gubka_Drag_Drop.h"
#include "creature/ZB_Sounds.h"
#include "creature/ZB_Tutorial.h"
#include "creature/ZB_Wumple.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleEffect.h"
#include "platform/runtime/Services.h"
#include "platform/runtime/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEvent.h"
#include "rooms/GubkaDragDrop.h"

namespace wumple {

void ZB_Dush::Start() {
    if (dushParticle) dushParticle->gameObject()->SetActive(false);
    // Taken before the head is first moved, because Update returns it to this spot after each
    // drag.
    restPoint = gameObject()->transform().localPosition;
}

void ZB_Dush::OnBeginDrag(const platform::PointerEvent&) {
    dragging_ = true;
    // Kinematic while held, so that physics does not pull against the position set by the drag;
    // OnEndDrag gives it back.
    if (rigidbod) rigidbod->isKinematic = true;
}

void ZB_Dush::OnDrag(const platform::PointerEvent& e) {
    platform::Transform& t = gameObject()->transform();
    platform::Vec3 p;
    // When the pointer gives no point, the head stays where it is and the rest of the event, water
    // included, is skipped.
    if (!CameraPlanePoint(*this, platform::Camera::Main(scene()), e.position, t.position(), p)) return;
    if (gvozd) {
        const platform::Vec3 hook = gvozd->transform().position();
        const platform::Vec3 reach = p - hook;
        // Scales the offset back to the edge of the reach: with radius 0.9 and a pull of 1.8 it is
        // halved. The length is above radius here, so the division never meets zero.
        if (reach.Length() > radius) p = hook + reach * (radius / reach.Length());
    }
    t.SetPosition(p);
    if (!zb_gubkaDragDrop || !zb_gubkaDragDrop->isReadyDush) return;
    if (audioSource && !audioSource->isPlaying()) audioSource->Play();
    // Started only when it is off, as otherwise every drag event would start the effect again.
    if (dushParticle && !dushParticle->gameObject()->activeSelf()) {
        dushParticle->gameObject()->SetActive(true);
        dushParticle->Play();
    }
    isWashingDush = true;
    // Drag events come far faster than bubbles should go. The flag allows one run at a time, so
    // each bubble takes at least timeDestroyBubble, and the next run waits for another drag event.
    if (!a) {
        a = true;
        StartSequence(RemoveBubble());
    }
}

void ZB_Dush::OnEndDrag(const platform::PointerEvent&) {
    dragging_ = false;
    if (rigidbod) rigidbod->isKinematic = false;
    WaterOff();
}

void ZB_Dush::WaterOff() {
    if (dushParticle) dushParticle->gameObject()->SetActive(false);
    isWashingDush = false;
    if (audioSource) audioSource->Stop();
}

void ZB_Dush::OnDisable() {
    WaterOff();
    dragging_ = false;
    // A rinse cut short by hiding never reaches its own reset, and a flag left true would block
    // every later one. A shine cut short is finished below for the same reason.
    a = false;
    if (isShine) ShineEnd();
}

platform::Sequence ZB_Dush::RemoveBubble() {
    co_await platform::Wait(timeDestroyBubble);
    // The shine comes from the run after the last bubble: with 3 bubbles the fourth run starts it,
    // about 1 s into a steady rinse at 0.25 s each. While it lasts, isShine keeps further runs
    // from starting a second one.
    if (parentBubble && parentBubble->childCount() > 0)
        scene().Destroy(parentBubble->child(0));
    else if (!isShine)
        StartSequence(Shine());
    a = false;
}

platform::Sequence ZB_Dush::Shine() {
    ShineStart();
    co_await platform::Wait(shineTime);
    ShineEnd();
}

void ZB_Dush::ShineStart() {
    if (zb_sounds) {
        zb_sounds->PlayOneShot(zb_sounds->wow);
        zb_sounds->PlayOneShot(zb_sounds->shine);
    }
    // One gain per shine: the flag stays set until ShineEnd clears it.
    if (!c && zb_wumple) {
        c = true;
        const bool tutorial = zb_tutorial && !zb_tutorial->isFinish && zb_tutorial->isGubka;
        // Cleanliness of 30 rises to 70, while 75 stops at 100. In the tutorial's sponge step it
        // goes to 100 from any value.
        const float target = tutorial ? 100.0f : std::clamp(zb_wumple->toilet + kShineGain, 0.0f, 100.0f);
        // Runs on the levels object when there is one, so that hiding the shower does not cut the
        // count-up short.
        platform::Component& owner = levels ? static_cast<platform::Component&>(*levels) : *this;
        StartNeedCountUp(owner, zb_wumple->toilet, toiletFillImage, target, kCountUpSpeed);
    }
    isShine = true;
    if (shineParticle) {
        if (shineEffectParent) {
            shineParticle->gameObject()->SetParent(shineEffectParent);
            // Zeroed after the change of parent, since the position is relative to the new one.
            shineParticle->gameObject()->transform().localPosition = {};
        }
        shineParticle->gameObject()->SetActive(true);
        shineParticle->Play();
    }
    if (zb_development) {
        // At speed 0.5 the points count up over 2 s.
        zb_development->DevelopmentAdd(zb_development->addDevWash, 0.5f);
        zb_development->RingAge();
    }
}

void ZB_Dush::ShineEnd() {
    if (shineParticle) shineParticle->gameObject()->SetActive(false);
    c = false;
    if (parentBubble)
        for (platform::ParticleEffect* fx : parentBubble->GetComponentsInChildren<platform::ParticleEffect>(true))
            scene().Destroy(fx->gameObject());
    if (zb_gubkaDragDrop) {
        zb_gubkaDragDrop->distance = 0;
        zb_gubkaDragDrop->IsSoundFinishGubka = false;
    }
    // OnDisable also comes through here, so hiding the shower in the middle of a shine still
    // completes the tutorial's wash step.
    if (zb_tutorial && !zb_tutorial->isFinish && zb_tutorial->isGubka) zb_tutorial->isWash = true;
    isShine = false;
}

void ZB_Dush::Update() {
    ZB_Animation_Toilet* creature = levels ? levels->cur_zb_animation_toilet : nullptr;
    if (isWashingDush) {
        timerDush += static_cast<float>(services().time->deltaTime);
        if (creature) creature->DushStart();
    } else if (creature && creature->wash) {
        creature->DushStop();
    }
    // Let go, it swings back under its hook.
    if (!dragging_) {
        platform::Transform& t = gameObject()->transform();
        // Covers a share of the remaining way each frame, so the swing slows as it nears home: at
        // 60 frames a second the share is 6 / 60 = 0.1. The cap of 1 keeps a frame longer than 1/6
        // s from overshooting.
        const float k = std::clamp(static_cast<float>(services().time->deltaTime) * kSwingBack, 0.0f, 1.0f);
        t.localPosition = platform::Lerp(t.localPosition, restPoint, k);
    }
}

void ZB_Dush::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("rigidbod", rigidbod);
    r.Field("dushParticle", dushParticle);
    r.Field("isWashingDush", isWashingDush);
    r.Field("timerDush", timerDush);
    r.Field("parentBubble", parentBubble);
    r.Field("timeDestroyBubble", timeDestroyBubble);
    r.Field("a", a);
    r.Field("b", b);
    r.Field("c", c);
    r.Field("shineParticle", shineParticle);
    r.Field("shineTime", shineTime);
    r.Field("isShine", isShine);
    r.Field("shineEffectParent", shineEffectParent);
    r.Field("gvozd", gvozd);
    r.Field("radius", radius);
    r.Field("maxY", maxY);
    r.Field("maxX", maxX);
    r.Field("zb_gubka", zb_gubka);
    r.Field("zb_gubkaDragDrop", zb_gubkaDragDrop);
    r.Field("zb_sounds", zb_sounds);
    r.Field("zb_wumple", zb_wumple);
    r.Field("zb_tutorial", zb_tutorial);
    r.Field("toiletFillImage", toiletFillImage);
    r.Field("zb_development", zb_development);
    r.Field("levels", levels);
    r.Field("audioSource", audioSource);
}

}  // namespace wumple
