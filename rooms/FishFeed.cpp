/*
 * Moves the object with the pointer and runs the feeding effects on contact with the aquarium.
 * Drag start and drag moves share newDrag; trigger contact, not the drag itself, starts the sound,
 * tilt, particles and fish circling. Start has to record the rest pose before a drag ends, because
 * endDrag puts the object back to it.
 */
#include "rooms/FishFeed.h"

#include "pet/GameSound.h"
#include "platform/anim/Animator.h"
#include "platform/ui/PointerEvent.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleEffect.h"
#include "platform/scene/GameObject.h"
#include "rooms/GubkaDragDrop.h"

namespace wumple {

void FishFeed::Start() {
    startPosition = gameObject()->transform().localPosition;
    startRotation = gameObject()->transform().localRotation;
}

void FishFeed::newDrag(platform::Vec2 screen) {
    platform::Transform& t = gameObject()->transform();
    platform::Vec3 p;
    // The point is worked out from the object's current position; when none is found the object
    // stays where it was.
    if (CameraPlanePoint(*this, mainCamera ? mainCamera : platform::Camera::Main(scene()), screen, t.position(), p))
        t.SetPosition(p);
}

void FishFeed::endDrag() {
    if (FeedFishAnim) FeedFishAnim->Stop();
    gameObject()->transform().localPosition = startPosition;
    gameObject()->transform().localRotation = startRotation;
    // The tipping part has a pose of its own, so putting the parent back would leave it tilted.
    if (FishFeedChild) {
        FishFeedChild->transform().localRotation = platform::Quat::Identity();
        FishFeedChild->transform().localPosition = {};
    }
}

void FishFeed::OnBeginDrag(const platform::PointerEvent& e) { newDrag(e.position); }
void FishFeed::OnDrag(const platform::PointerEvent& e) { newDrag(e.position); }
void FishFeed::OnEndDrag(const platform::PointerEvent&) { endDrag(); }

void FishFeed::OnTriggerEnter(platform::Collider& other) {
    if (!other.gameObject()->CompareTag("Aquarium")) return;
    if (GameSound) GameSound->CircleFish();
    // The circling runs on its own clock: StopFeeding does not touch AnimatorFish, so a can pulled
    // away early leaves the fish to finish.
    StartSequence(CircleSequence());
    if (FeedFishAnim) FeedFishAnim->Play("Tilt");
    if (FeedFishParticle) {
        FeedFishParticle->gameObject()->SetActive(true);
        FeedFishParticle->Play();
    }
}

platform::Sequence FishFeed::CircleSequence() {
    if (AnimatorFish) AnimatorFish->SetBool("CircleFish", true);
    // With the default clip length this waits 3 - 0.5 = 2.5 s. CircleFishClip has to stay above
    // kCircleLead for the wait to be positive.
    co_await platform::Wait(CircleFishClip - kCircleLead);
    if (AnimatorFish) AnimatorFish->SetBool("CircleFish", false);
}

void FishFeed::OnTriggerExit(platform::Collider&) { StopFeeding(); }

void FishFeed::StopFeeding() {
    if (FeedFishAnim) FeedFishAnim->Stop();
    if (FishFeedChild) FishFeedChild->transform().localRotation = platform::Quat::Identity();
    if (FeedFishParticle) FeedFishParticle->Stop();
    if (GameSound && GameSound->AudioSource) GameSound->AudioSource->Stop();
}

void FishFeed::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("startPosition", startPosition);
    r.Field("startRotation", startRotation);
    r.Field("FeedFishAnim", FeedFishAnim);
    r.Field("FishFeedChild", FishFeedChild);
    r.Field("AnimatorFish", AnimatorFish);
    r.Field("CircleFishClip", CircleFishClip);
    r.Field("FeedFishParticle", FeedFishParticle);
    r.Field("GameSound", GameSound);
    r.Op("endDrag", this, &FishFeed::endDrag);
}

}  // namespace wumple
