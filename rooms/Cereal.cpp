/*
 * Turns a drag of the box into a served meal. OnDrag moves the box, and touching a collider tagged
 * kPlateTag starts the pouring clip and sound, then serves a portion unless the last one is still
 * under currentFood. Leaving the plate or ending the drag stops the pouring, and ending the drag
 * also returns the box to PO, the position saved in Start. CurrentFood, when set, removes the
 * portion after its time, which lets the next one be served.
 */
#include "rooms/Cereal.h"

#include "missions/ManagerMissions.h"
#include "core/ParametrsMain.h"
#include "core/Wumple.h"
#include "pet/GameSound.h"
#include "pet/MainEmocions.h"
#include "platform/anim/Animator.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleEffect.h"
#include "platform/runtime/Services.h"
#include "platform/runtime/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/PointerEvent.h"
#include "rooms/CurrentFood.h"
#include "rooms/Saucepan.h"

namespace wumple {

// Values from parametrsMain replace the field defaults; without it the defaults of 20 and 20 stay
// in force.
void Cereal::Start() {
    if (parametrsMain) {
        AddCountHungerCereal = parametrsMain->AddCountHungerCereal;
        AddHappyCereal = parametrsMain->AddHappyCereal;
    }
    PO = gameObject()->transform().position();
}

bool Cereal::PortionOnTable() const {
    // Compared by address only: a portion taken away is destroyed, so it is never touched.
    if (!newFood || !currentFood) return false;
    for (std::size_t k = 0; k < currentFood->childCount(); ++k)
        if (currentFood->child(k) == newFood) return true;
    return false;
}

// The box stays where it is when there is no main camera or screen, since the pointer ray needs
// both.
void Cereal::OnDrag(const platform::PointerEvent& e) {
    platform::Camera* cam = platform::Camera::Main(scene());
    const platform::Screen* screen = services().screen;
    if (!cam || !screen) return;
    const platform::Ray ray = cam->ScreenPointToRay(e.position, screen->width, screen->height);
    auto& t = gameObject()->transform();
    t.SetPosition(Saucepan::OnCameraPlane(ray.origin, ray.direction, cam->gameObject()->transform().forward(),
                                          t.position(), ZOffset));
}

// Stopping the clip partway can leave ChildCereal tilted, so its local rotation is put back by
// hand.
void Cereal::StopPouring() {
    if (pouring) pouring->Stop();
    if (ChildCereal) ChildCereal->transform().localRotation = platform::Quat::Identity();
}

void Cereal::OnEndDrag(const platform::PointerEvent&) {
    StopPouring();
    gameObject()->transform().SetPosition(PO);
}

// Starts the clip, waits out its length and stops it; the caller does not wait, so the serving
// happens in the same call that starts the pour.
platform::Sequence Cereal::Pour() {
    if (!pouring) co_return;
    pouring->Play(kPourClip);
    co_await platform::Wait(pouring->ClipLength(kPourClip));
    pouring->Stop();
}

void Cereal::OnTriggerEnter(platform::Collider& other) {
    if (!other.gameObject()->CompareTag(kPlateTag)) return;
    StartSequence(Pour());
    if (GameSound) GameSound->Cereal();
    if (!PortionOnTable()) {
        if (flakes) {
            flakes->gameObject()->SetActive(true);
            flakes->Play();
        }
        // Cleared first so that no stale address remains if the template or the holder is absent
        // and no new portion is made.
        newFood = nullptr;
        if (CornFlakes && currentFood) {
            platform::Scene& s = scene();
            if (currentFood->childCount() > 0) {
                // Detached before being destroyed, so the holder stops listing the old portion at
                // once, whenever the destruction takes effect.
                platform::GameObject* old = currentFood->child(0);
                old->SetParent(nullptr, true);
                s.Destroy(old);
            }
            platform::GameObject* portion = s.Instantiate(*CornFlakes, currentFood);
            portion->SetActive(true);
            if (PointFood) {
                portion->transform().SetPosition(PointFood->transform().position());
                portion->transform().SetRotation(PointFood->transform().rotation());
            }
            // Both routes give the portion kPortionSeconds, but Place leaves the countdown to
            // CurrentFood::Update.
            if (currentFoodScript)
                currentFoodScript->Place(portion, kPortionSeconds);
            else
                s.Destroy(portion, kPortionSeconds);
            newFood = portion;
        }
        // With the default values, hunger 50, toilet 60 and happiness 50 become 70, 35 and 70. No
        // limits are applied here.
        if (wumple) {
            wumple->hunger += AddCountHungerCereal;
            wumple->toilet -= kToiletCost;
            wumple->happiness += AddHappyCereal;
        }
        if (managerMissions) managerMissions->Raise(MissionGoal::Eat);
    }
    // Outside the portion check, so Eat is called on each plate contact, even when nothing new is
    // served.
    if (MainEmocions) MainEmocions->Eat();
}

void Cereal::OnTriggerExit(platform::Collider& other) {
    if (!other.gameObject()->CompareTag(kPlateTag)) return;
    if (flakes) flakes->Stop();
    StopPouring();
    if (GameSound) GameSound->StopCereal();
}

void Cereal::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("PO", PO);
    r.Field("ZOffset", ZOffset);
    r.Field("pouring", pouring);
    r.Field("ChildCereal", ChildCereal);
    r.Field("CornFlakes", CornFlakes);
    r.Field("PointFood", PointFood);
    r.Field("newFood", newFood);
    r.Field("flakes", flakes);
    r.Field("AddCountHungerCereal", AddCountHungerCereal);
    r.Field("AddHappyCereal", AddHappyCereal);
    r.Field("parametrsMain", parametrsMain);
    r.Field("currentFood", currentFood);
    r.Field("currentFoodScript", currentFoodScript);
    r.Field("wumple", wumple);
    r.Field("managerMissions", managerMissions);
    r.Field("MainEmocions", MainEmocions);
    r.Field("GameSound", GameSound);
}

}  // namespace wumple
