/*
 * Turns a drag of the shower head into the rinse. OnDrag keeps the head within radius of its hook
 * and, once the pet is in the bath and the sponge reports ready, runs the water and starts
 * RemoveBubble, which takes off one piece of foam per wait. When no piece is left, RemoveBubble
 * starts Shine, which shows the sparkle, resets the wash and raises the mission goal. The flags a,
 * b and c stop the stream of drag events from repeating the removal, the sound and the toilet
 * bonus.
 */
#include "rooms/Dush.h"

#include <algorithm>

#include "core/AgePlayer.h"
#include "core/Wumple.h"
#include "missions/ManagerMissions.h"
#include "pet/GameSound.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleEffect.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/PointerEvent.h"
#include "rooms/CameraBath.h"
#include "rooms/Gubka.h"
#include "rooms/GubkaDragDrop.h"
#include "rooms/MoveBath.h"
#include "rooms/ReflectCalls.h"
#include "tutorial/TutorialNeedToToilet.h"

namespace wumple {

namespace {
void Show(platform::GameObject* o, bool on) {
    if (o) o->SetActive(on);
}
}  // namespace

bool Dush::PetInBath() const { return agePlayer && agePlayer->inBath; }

void Dush::Start() {
    if (!body) body = gameObject()->GetComponent<platform::Rigidbody>();
    if (!audioSource) audioSource = gameObject()->GetComponent<platform::AudioSource>();
    if (dushParticle) dushParticle->gameObject()->SetActive(false);
    // Where PutBack returns the head, and the centre of its reach when gvozd is unset.
    restPosition_ = gameObject()->transform().position();
}

void Dush::OnBeginDrag(const platform::PointerEvent&) {
    // Remembered from the start of the drag, so that only a drag begun in the bath is cut short
    // when the bath ends.
    rinsing_ = PetInBath();
    letGo_ = false;
    if (body) body->isKinematic = true;
    if (tutorialNeedToToilet && TutorialObjectShown(tutorialObject)) tutorialNeedToToilet->giveDush = true;
}

void Dush::OnDrag(const platform::PointerEvent& e) {
    if (letGo_) return;
    // The wash is over (the close-up ended) while the player still holds the head: it does not
    // stay in mid-air spraying, it goes back as if let go.
    if (rinsing_ && !PetInBath()) {
        PutBack();
        // Without this the next event of the same drag would pull the head off its hook again.
        letGo_ = true;
        return;
    }
    platform::Transform& t = gameObject()->transform();
    platform::Vec3 target;
    if (CameraPlanePoint(*this, mainCamera ? mainCamera : platform::Camera::Main(scene()), e.position, t.position(), target)) {
        target.z = t.position().z;
        const platform::Vec3 hook = gvozd ? gvozd->transform().position() : restPosition_;
        platform::Vec3 offset = target - hook;
        // Beyond its reach the head keeps the direction and loses the excess: with radius 0.6, an
        // offset of (0.9, 1.2, 0) is 1.5 long and becomes (0.36, 0.48, 0).
        if (offset.Length() > radius) offset = offset.Normalized() * radius;
        t.SetPosition(hook + offset);
    }
    if (PetInBath() && !b) {
        if (audioSource) audioSource->Play();
        b = true;
    }
    if (!PetInBath() || !gubkaDragDrop || !gubkaDragDrop->isReadyDush) return;
    if (dushParticle) {
        dushParticle->gameObject()->SetActive(true);
        if (!dushParticle->isPlaying()) dushParticle->Play();
    }
    isWashingDush = true;
    // Many drag events can fall within one wait, and a lets only one removal run at a time. It is
    // taken back when the sequence does not start, since nothing else would then clear it.
    if (!a) {
        a = true;
        if (!StartSequence(RemoveBubble())) a = false;
    }
    // Once per wash, and never leaving less than the floor: 10 becomes 40 and is lifted to 50,
    // while 45 becomes 75.
    if (!c && wumple) {
        wumple->toilet += kToiletBonus;
        if (wumple->toilet < kToiletFloor) wumple->toilet = kToiletFloor;
        c = true;
    }
}

void Dush::OnEndDrag(const platform::PointerEvent&) {
    // Let go, the head swings back onto its hook.
    PutBack();
    rinsing_ = letGo_ = false;
}

void Dush::OnDisable() {
    if (rinsing_ || isWashingDush) PutBack();
    rinsing_ = false;
}

void Dush::PutBack() {
    if (body) body->isKinematic = false;
    gameObject()->transform().SetPosition(restPosition_);
    if (dushParticle) {
        dushParticle->Stop();
        dushParticle->gameObject()->SetActive(false);
    }
    isWashingDush = false;
    if (audioSource) audioSource->Stop();
    // Lets the next drag in the bath start the sound again.
    b = false;
}

platform::Sequence Dush::RemoveBubble() {
    co_await platform::Wait(timeDestroyBubble);
    platform::GameObject* first = nullptr;
    // Takes the first child not yet destroyed; a destroyed one may still be in the list and must
    // not be picked twice.
    if (parentBubble)
        for (std::size_t k = 0; k < parentBubble->childCount() && !first; ++k)
            if (!parentBubble->child(k)->isDestroyed()) first = parentBubble->child(k);
    if (first) {
        scene().Destroy(first);
    } else if (!isShine) {
        // No foam is left. isShine keeps later removals, which also find none, from starting a
        // second sparkle.
        isShine = true;
        StartSequence(Shine());
    }
    // Cleared last, so the next drag event can start the next removal. At 0.3 s each, ten pieces
    // need at least 3 s of dragging, and one more wait leads to Shine.
    a = false;
}

platform::Sequence Dush::Shine() {
    if (GameSound && GameSound->audioSourceEmotion && happyAudio) GameSound->audioSourceEmotion->PlayOneShot(happyAudio);
    Show(cloudHappyWash, true);
    Show(cloudDush, false);
    Show(cloudGubka, false);
    isShine = true;
    MoveBath* bath = ShownStageBath(agePlayer);
    if (shineParticle) {
        platform::GameObject* fx = shineParticle->gameObject();
        if (bath && bath->BathPoint) fx->SetParent(bath->BathPoint);
        // Zero is relative to the parent, so after the move above the sparkle sits right on the
        // bath's point.
        fx->transform().localPosition = {};
        fx->SetActive(true);
        shineParticle->Play();
    }
    co_await platform::Wait(shineTime);
    HideShine();
    if (cameraBath) cameraBath->MoveMainPos();
    Show(cloudHappyWash, false);
    // The next wash can earn the toilet bonus again.
    c = false;
    if (gubka) gubka->DestroyBubbles();
    if (tutorialNeedToToilet && TutorialObjectShown(tutorialObject)) tutorialNeedToToilet->finishDush = true;
    if (managerMissions) managerMissions->Raise(MissionGoal::Wash);
}

void Dush::HideShine() {
    if (shineParticle) shineParticle->gameObject()->SetActive(false);
    isShine = false;
}

void Dush::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("gvozd", gvozd);
    r.Field("radius", radius);
    r.Field("dushParticle", dushParticle);
    r.Field("isWashingDush", isWashingDush);
    r.Field("parentBubble", parentBubble);
    r.Field("timeDestroyBubble", timeDestroyBubble);
    r.Field("shineParticle", shineParticle);
    r.Field("shineTime", shineTime);
    r.Field("isShine", isShine);
    r.Field("a", a);
    r.Field("b", b);
    r.Field("c", c);
    r.Field("cloudHappyWash", cloudHappyWash);
    r.Field("cloudDush", cloudDush);
    r.Field("cloudGubka", cloudGubka);
    r.Field("wumple", wumple);
    r.Field("agePlayer", agePlayer);
    r.Field("gubka", gubka);
    r.Field("gubkaDragDrop", gubkaDragDrop);
    r.Field("cameraBath", cameraBath);
    r.Field("GameSound", GameSound);
    r.Field("managerMissions", managerMissions);
    r.Field("tutorialObject", tutorialObject);
    r.Field("tutorialNeedToToilet", tutorialNeedToToilet);
    r.Field("body", body);
    r.Field("audioSource", audioSource);
    r.Field("mainCamera", mainCamera);
}

}  // namespace wumple
