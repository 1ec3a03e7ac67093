// The saucepan: dragged onto the stove it cooks for a few seconds, then the pet eats the dish
// and the pan goes back to its place. Dropped anywhere else it goes back at once.
#pragma once

#include "platform/math/Math.h"
#include "platform/scene/Component.h"

namespace wumple::platform {
class ClipPlayer;
}

namespace wumple {

class ManagerMissions;

class Wumple;
class MainEmocions;
class GameSound;
class CurrentFood;

class Saucepan : public platform::Component {
    WUMPLE_COMPONENT(Saucepan)
public:
    static constexpr const char* kStoveTag = "SausepanTrigger";
    static constexpr float kDishSeconds = 3;

    platform::Vec3 StartPoint{};
    platform::Vec3 CookingPoint{};
    float ZOffset = 0;  // world depth while dragged
    bool SausepanTrigger = false;
    bool NeedToStartPoint = false;
    bool isCooking = false;
    float Timer = 0;
    float timeForCooking = 3;
    platform::GameObject* food = nullptr;  // the dish template
    platform::GameObject* FoodPoint = nullptr;
    platform::ClipPlayer* lidAnimation = nullptr;
    platform::GameObject* TopSausapan = nullptr;
    float AddCountHunger = 15;
    platform::GameObject* currentFood = nullptr;
    ::wumple::CurrentFood* currentFoodScript = nullptr;
    ::wumple::Wumple* wumple = nullptr;
    ::wumple::ManagerMissions* managerMissions = nullptr;  // every meal served counts
    ::wumple::MainEmocions* MainEmocions = nullptr;
    ::wumple::GameSound* GameSound = nullptr;

    // Where the pointer's ray from the main camera meets the camera-facing plane through
    // `through`, with the depth forced to `depth`.
    static platform::Vec3 OnCameraPlane(platform::Vec3 origin, platform::Vec3 dir, platform::Vec3 forward,
                                        platform::Vec3 through, float depth);

    bool HandlesDrag() const override { return true; }
    void OnBeginDrag(const platform::PointerEvent& e) override;
    void OnDrag(const platform::PointerEvent& e) override;
    void OnEndDrag(const platform::PointerEvent& e) override;
    void OnTriggerEnter(platform::Collider& other) override;
    void OnTriggerExit(platform::Collider& other) override;
    void Start() override;
    void Update() override;
    void Reflect(platform::Reflector& r) override;
};

}  // namespace wumple
