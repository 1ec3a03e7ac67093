// The cereal box: dragged over the plate it pours a portion of cereal that the pet eats; one
// portion at a time.
#pragma once

#include "platform/math/Math.h"
#include "platform/scene/Component.h"

namespace wumple::platform {
class ClipPlayer;
class ParticleEffect;
}  // namespace wumple::platform

namespace wumple {

class ManagerMissions;

class Wumple;
class MainEmocions;
class GameSound;
class CurrentFood;
class ParametrsMain;

class Cereal : public platform::Component {
    WUMPLE_COMPONENT(Cereal)
public:
    static constexpr const char* kPlateTag = "Tarelka";
    static constexpr float kPortionSeconds = 2;
    static constexpr float kToiletCost = 25;
    static constexpr const char* kPourClip = "Pour";

    platform::Vec3 PO{};
    float ZOffset = 0;
    platform::ClipPlayer* pouring = nullptr;
    platform::GameObject* ChildCereal = nullptr;
    platform::GameObject* CornFlakes = nullptr;  // the portion template
    platform::GameObject* PointFood = nullptr;
    platform::GameObject* newFood = nullptr;     // the last portion while it is on the table
    platform::ParticleEffect* flakes = nullptr;
    float AddCountHungerCereal = 20;
    float AddHappyCereal = 20;
    ParametrsMain* parametrsMain = nullptr;
    platform::GameObject* currentFood = nullptr;
    ::wumple::CurrentFood* currentFoodScript = nullptr;
    ::wumple::Wumple* wumple = nullptr;
    ::wumple::ManagerMissions* managerMissions = nullptr;  // every meal served counts
    ::wumple::MainEmocions* MainEmocions = nullptr;
    ::wumple::GameSound* GameSound = nullptr;

    bool PortionOnTable() const;
    platform::Sequence Pour();

    bool HandlesDrag() const override { return true; }
    void OnDrag(const platform::PointerEvent& e) override;
    void OnEndDrag(const platform::PointerEvent& e) override;
    void OnTriggerEnter(platform::Collider& other) override;
    void OnTriggerExit(platform::Collider& other) override;
    void Start() override;
    void Reflect(platform::Reflector& r) override;

private:
    void StopPouring();
};

}  // namespace wumple
