#include "rooms/Gubka.h"

#include "core/AgePlayer.h"
#include "platform/audio/AudioSource.h"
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

void Gubka::GubkaWash() {
    if (a) return;
    a = true;
    bubbleSeq_ = StartSequence(PlaceBubble());
    if (!bubbleSeq_) a = false;
}

void Gubka::GubkaStopWash() {
    if (bubbleSeq_) StopSequence(bubbleSeq_);
    bubbleSeq_ = 0;
    a = false;
}

platform::Sequence Gubka::PlaceBubble() {
    co_await platform::Wait(kBubbleDelay);
    if (parentBubble && bubbleObj && gubkaDragDrop && parentBubble->childCount() < kMaxBubbles) {
        platform::GameObject* bubble = scene().Instantiate(*bubbleObj, parentBubble);
        // The contact point lies inside the pet's round body: lift the foam out towards the
        // camera so that it sits on the skin the player sees.
        platform::Vec3 at = gubkaDragDrop->pointCollision;
        if (platform::Camera* cam = platform::Camera::Main(scene()))
            at += (cam->gameObject()->transform().position() - at).Normalized() * kBubbleLift;
        bubble->transform().SetPosition(at);
        bubble->transform().SetRotation(platform::Quat::Identity());
        bubble->SetActive(true);
        scene().Destroy(bubble, kBubbleLife);
    }
    a = false;
    bubbleSeq_ = 0;
}

void Gubka::DestroyBubbles() {
    if (!parentBubble) return;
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
