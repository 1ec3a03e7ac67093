/*
 * Shows foam on the sponge and leaves bubbles on the pet as it is scrubbed. GubkaDragDrop drives
 * the bubbles from its own Update: GubkaWash starts a delayed sequence that places one bubble,
 * GubkaStopWash cancels it, and the flag a keeps a second sequence from starting meanwhile. A
 * bubble's place and size come from GubkaDragDrop's pointCollision, distance and needDistance.
 * Update here decides only whether the sponge's own foam is visible.
 */
#include "rooms/Gubka.h"

#include <algorithm>

#include "core/AgePlayer.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleEffect.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "rooms/GubkaDragDrop.h"
#include "rooms/MoveBath.h"

namespace wumple {

void Gubka::Start() {
    if (!gubkaDragDrop) gubkaDragDrop = gameObject()->GetComponent<GubkaDragDrop>();
    if (!audioSource) audioSource = gameObject()->GetComponent<platform::AudioSource>();
}

void Gubka::Update() {
    if (agePlayer && agePlayer->IsCareStage()) {
        // Cleared first, so a model hidden since the last frame is not kept; if several are
        // active, the last one in PlayerStages wins.
        currentAge = nullptr;
        for (platform::GameObject* model : agePlayer->PlayerStages)
            if (model && model->activeSelf()) currentAge = model;
        MoveBath* bath = currentAge ? currentAge->GetComponentInChildren<MoveBath>(true) : nullptr;
        if (!bath) return;
        if (bath->inBath && gubkaDragDrop && !gubkaDragDrop->isReadyDush) {
            if (bubbleObj) bubbleObj->SetActive(true);
            return;
        }
    }
    if (bubbleObj) bubbleObj->SetActive(false);
}

// Called on every frame the sponge moves in contact, so the flag limits this to one bubble per
// kBubbleDelay. A zero id means no sequence runs to clear the flag later, so it is released at
// once.
void Gubka::GubkaWash() {
    if (a) return;
    a = true;
    bubbleSeq_ = StartSequence(PlaceBubble());
    if (!bubbleSeq_) a = false;
}

// A sequence stopped during its wait never reaches its own last lines, so the id and the flag are
// cleared here; otherwise GubkaWash would keep returning early.
void Gubka::GubkaStopWash() {
    if (bubbleSeq_) StopSequence(bubbleSeq_);
    bubbleSeq_ = 0;
    a = false;
}

platform::Sequence Gubka::PlaceBubble() {
    co_await platform::Wait(kBubbleDelay);
    // Tested after the wait, since the number of bubbles may have changed during it.
    if (parentBubble && bubbleObj && gubkaDragDrop && parentBubble->childCount() < kMaxBubbles) {
        platform::GameObject* bubble = scene().Instantiate(*bubbleObj, parentBubble);
        bubble->transform().SetPosition(FoamPoint(gubkaDragDrop->pointCollision, gameObject()->transform().position()));
        bubble->transform().SetRotation(platform::Quat::Identity());
        // The lather thickens as the scrubbing goes on: later bubbles come out bigger.
        const float done = gubkaDragDrop->needDistance > 0
                               ? std::clamp(gubkaDragDrop->distance / gubkaDragDrop->needDistance, 0.0f, 1.0f)
                               : 1.0f;
        // With distance 3 of 6, done is 0.5 and the size 0.7 + 0.6 * 0.5 = 1.0; a needDistance of
        // zero gives full size.
        const float size = kFoamStart + (kFoamFull - kFoamStart) * done;
        bubble->transform().localScale = {size, size, size};
        bubble->SetActive(true);
        scene().Destroy(bubble, kBubbleLife);
    }
    // Reached even when no bubble was placed, so a full parentBubble does not block later tries.
    a = false;
    bubbleSeq_ = 0;
}

platform::Vec3 Gubka::FoamPoint(platform::Vec3 contact, platform::Vec3 sponge) {
    platform::Camera* cam = platform::Camera::Main(scene());
    if (!cam) return contact;
    // The contact lies inside the pet's round body, wherever the sponge's deep reach happens to
    // meet it. The foam goes where the player sees the sponge rub: where the line of sight
    // through the sponge meets the pet's skin.
    const platform::Vec3 eye = cam->gameObject()->transform().position();
    const platform::Vec3 look = sponge - eye;
    const float reach = look.Length();
    platform::RaycastHit hit;
    // The ray goes 2 units past the sponge to find skin behind it; the lower limit on reach avoids
    // dividing by zero.
    if (reach > 1e-4f && scene().physics().Raycast({eye, look / reach}, reach + 2, hit, kPetTag, false))
        return hit.point - look / reach * kBubbleSink;
    return contact + (eye - contact).Normalized() * kBubbleLift;
}

void Gubka::DestroyBubbles() {
    if (!parentBubble) return;
    // Children without a particle effect stay, though they count towards kMaxBubbles.
    for (std::size_t k = 0; k < parentBubble->childCount(); ++k)
        if (platform::GameObject* c = parentBubble->child(k); c->GetComponentInChildren<platform::ParticleEffect>(true))
            scene().Destroy(c);
}

void Gubka::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("bubbleObj", bubbleObj);
    r.Field("parentBubble", parentBubble);
    r.Field("a", a);
    r.Field("currentAge", currentAge);
    r.Field("gubkaDragDrop", gubkaDragDrop);
    r.Field("audioSource", audioSource);
    r.Field("agePlayer", agePlayer);
    r.Op("GubkaWash", this, &Gubka::GubkaWash);
    r.Op("GubkaStopWash", this, &Gubka::GubkaStopWash);
}

}  // namespace wumple
