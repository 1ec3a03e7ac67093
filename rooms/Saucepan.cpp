/*
 * Dragging moves the pan over a camera-facing plane, trigger contacts with the stove keep
 * SausepanTrigger current, and the drop chooses between cooking and going home. A drop on the
 * stove zeroes Timer and sets NeedToStartPoint. Update then runs Timer up to timeForCooking and,
 * once cooking is over, sends the pan back and serves the meal one time.
 */
#include "rooms/Saucepan.h"

#include <cmath>

#include "missions/ManagerMissions.h"
#include "core/Wumple.h"
#include "pet/GameSound.h"
#include "pet/MainEmocions.h"
#include "platform/anim/Animator.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/runtime/Services.h"
#include "platform/runtime/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/PointerEvent.h"
#include "rooms/CurrentFood.h"

namespace wumple {

using platform::Vec3;

namespace {
constexpr const char* kLidClip = "Cook";
}

Vec3 Saucepan::OnCameraPlane(Vec3 origin, Vec3 dir, Vec3 forward, Vec3 through, float depth) {
    const float facing = platform::Dot(dir, forward);
    // A ray almost parallel to the plane has no usable meeting point and would make the division
    // below blow up, so x and y stay as they were.
    if (std::fabs(facing) < 1e-6f) return {through.x, through.y, depth};
    // With origin at 0, forward (0, 0, 1), the plane at z 10 and dir (0.5, 0, 1), t is 10 and the
    // hit is x 5. dir need not be of unit length, since facing scales with it.
    const float t = platform::Dot(through - origin, forward) / facing;
    const Vec3 p = origin + dir * t;
    return {p.x, p.y, depth};
}

void Saucepan::Start() {
    StartPoint = gameObject()->transform().position();
    isCooking = false;
    // A full Timer means idle; starting from 0 would make Update run a cooking round as soon as
    // the scene starts.
    Timer = timeForCooking;
    NeedToStartPoint = false;
}

// Picking the pan up while it cooks cancels the meal: Timer still runs out, but Update then finds
// NeedToStartPoint cleared and serves nothing.
void Saucepan::OnBeginDrag(const platform::PointerEvent&) { NeedToStartPoint = false; }

void Saucepan::OnDrag(const platform::PointerEvent& e) {
    NeedToStartPoint = false;
    platform::Camera* cam = platform::Camera::Main(scene());
    const platform::Screen* screen = services().screen;
    if (!cam || !screen) return;
    const platform::Ray ray = cam->ScreenPointToRay(e.position, screen->width, screen->height);
    auto& t = gameObject()->transform();
    t.SetPosition(OnCameraPlane(ray.origin, ray.direction, cam->gameObject()->transform().forward(), t.position(), ZOffset));
}

void Saucepan::OnEndDrag(const platform::PointerEvent&) {
    auto& t = gameObject()->transform();
    if (!SausepanTrigger) {
        t.SetPosition(StartPoint);
        return;
    }
    t.SetPosition(CookingPoint);
    // Zeroing Timer is what starts the cooking; NeedToStartPoint marks that a meal is owed at the
    // end of it.
    Timer = 0;
    NeedToStartPoint = true;
    if (GameSound) GameSound->SaucepanStart(3);
}

void Saucepan::OnTriggerEnter(platform::Collider& other) {
    if (other.gameObject()->CompareTag(kStoveTag)) SausepanTrigger = true;
}

void Saucepan::OnTriggerExit(platform::Collider& other) {
    if (other.gameObject()->CompareTag(kStoveTag)) SausepanTrigger = false;
}

void Saucepan::Update() {
    // The frame that fills Timer still counts as cooking, and the meal comes on the next one. With
    // timeForCooking 3 and frames of 0.5 s, six frames cook and the seventh serves.
    if (Timer < timeForCooking) {
        isCooking = true;
        Timer += static_cast<float>(services().time->deltaTime);
        if (lidAnimation && !lidAnimation->IsPlaying(kLidClip)) lidAnimation->Play(kLidClip);
    } else {
        isCooking = false;
        Timer = timeForCooking;
        if (lidAnimation && lidAnimation->isPlaying()) lidAnimation->Stop();
        // Set on every idle frame, so a clip stopped half-way cannot leave the lid tilted.
        if (TopSausapan) TopSausapan->transform().localRotation = platform::Quat::Identity();
    }
    // If the pan is not in contact with the stove at this point the meal waits, because
    // NeedToStartPoint stays set.
    if (isCooking || !NeedToStartPoint || !SausepanTrigger) return;
    gameObject()->transform().SetPosition(StartPoint);
    // Cleared at once, or the next frame would serve the same meal again.
    NeedToStartPoint = false;
    if (food && currentFood) {
        platform::GameObject* dish = scene().Instantiate(*food, currentFood);
        dish->SetActive(true);
        if (FoodPoint) {
            dish->transform().SetPosition(FoodPoint->transform().position());
            dish->transform().SetRotation(FoodPoint->transform().rotation());
        }
        if (currentFoodScript)
            currentFoodScript->Place(dish, kDishSeconds);
        else
            scene().Destroy(dish, kDishSeconds);
    }
    if (MainEmocions) MainEmocions->Eat();
    // The meal feeds the pet and counts for the mission even when food or currentFood is unset and
    // no dish appeared.
    if (wumple) wumple->hunger += AddCountHunger;
    if (managerMissions) managerMissions->Raise(MissionGoal::Eat);
}

void Saucepan::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("StartPoint", StartPoint);
    r.Field("CookingPoint", CookingPoint);
    r.Field("ZOffset", ZOffset);
    r.Field("SausepanTrigger", SausepanTrigger);
    r.Field("NeedToStartPoint", NeedToStartPoint);
    r.Field("isCooking", isCooking);
    r.Field("Timer", Timer);
    r.Field("timeForCooking", timeForCooking);
    r.Field("food", food);
    r.Field("FoodPoint", FoodPoint);
    r.Field("lidAnimation", lidAnimation);
    r.Field("TopSausapan", TopSausapan);
    r.Field("AddCountHunger", AddCountHunger);
    r.Field("currentFood", currentFood);
    r.Field("currentFoodScript", currentFoodScript);
    r.Field("wumple", wumple);
    r.Field("managerMissions", managerMissions);
    r.Field("MainEmocions", MainEmocions);
    r.Field("GameSound", GameSound);
}

}  // namespace wumple
