// The oven: opening its door cooks a dish from its list, which the pet eats at the table a
// moment later; one dish per TimeForNewFood seconds.
#pragma once

#include <vector>

#include "platform/runtime/Random.h"
#include "platform/scene/Component.h"

namespace wumple {

class ManagerMissions;

class Wumple;
class MainEmocions;
class TimerForEat;
class CurrentFood;
class DoorsTransform;
class ParametrsMain;

class FoodCook : public platform::Component {
    WUMPLE_COMPONENT(FoodCook)
public:
    static constexpr float kToiletCost = 25;
    static constexpr float kDishSeconds = 3;

    std::vector<platform::GameObject*> Foods;  // dish templates; never empty in a scene
    platform::GameObject* PointInDuhovka = nullptr;
    platform::GameObject* FoodPoint = nullptr;
    float TimerFood = 0;
    bool FoodIsReady = false;
    float DestroyFood = 1;
    float TimeForNewFood = 20;
    ::wumple::DoorsTransform* DoorsTransform = nullptr;
    platform::GameObject* currentFood = nullptr;  // the dish holder
    ::wumple::CurrentFood* currentFoodScript = nullptr;
    float AddCountHungerFoodCook = 25;
    float AddHappyFoodCook = 25;
    ParametrsMain* parametrsMain = nullptr;
    ::wumple::Wumple* wumple = nullptr;
    ::wumple::ManagerMissions* managerMissions = nullptr;  // every meal served counts
    ::wumple::MainEmocions* MainEmocions = nullptr;
    ::wumple::TimerForEat* TimerForEat = nullptr;

    // The template index: 0 to count - 2 (the draw's upper bound count - 1 is exclusive, so
    // the last template is never drawn); 0 with one template.
    int DrawIndex();
    platform::Sequence Cook();

    void Start() override;
    void Update() override;
    void Reflect(platform::Reflector& r) override;

private:
    platform::Random ownRandom_;  // when the services have no random source
};

}  // namespace wumple
