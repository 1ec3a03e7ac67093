// The droppings on the bathroom floor: worked out at scene start from the time away and the
// number left at the last save, shown only with the bathroom, and saved as that number.
#pragma once

#include <vector>

#include "core/SavesOnLeave.h"

namespace wumple {

class Wumple;
class TimeGame;
class AgePlayer;

class Kaka : public SavesOnLeave {
    WUMPLE_COMPONENT(Kaka)
public:
    static constexpr int kMaxOnFloor = 4;
    static constexpr float kNeedsToGo = 20;  // toilet below this: droppings pile up while away

    std::vector<platform::GameObject*> KakaPointsTransforms;  // the spots, first spot first
    platform::GameObject* kakaModel = nullptr;  // the dropping copied onto each spot, with a KakaRemove
    platform::GameObject* KakaParent = nullptr;  // its children are the droppings on the floor
    float timeToKaka = 5;  // seconds away per dropping
    float kolvoKakaExitTime = 0;

    ::wumple::Wumple* wumple = nullptr;
    TimeGame* timeGame = nullptr;
    AgePlayer* agePlayer = nullptr;
    platform::GameObject* bathroomRoom = nullptr;

    void SavePrefsKaka();
    // The droppings on the floor now.
    int Count() const;

    // Reads the pet's toilet need: the needs must have caught up on the time away before this
    // starts (the scene creates it after them).
    void Start() override;
    void Update() override;
    void Reflect(platform::Reflector& r) override;

protected:
    void SaveForLeave() override { SavePrefsKaka(); }
    void LoadKeys() override;

private:
    void Place(int n);
};

}  // namespace wumple
