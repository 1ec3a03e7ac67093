// Step 2: into the bathroom and through a whole wash, sponge and shower.
#pragma once

#include <string>

#include "platform/sequence/Sequence.h"
#include "tutorial/TutorialStep.h"

namespace wumple {

class Bathroom;
class CameraBath;

class TutorialNeedToToilet : public TutorialStep {
    WUMPLE_COMPONENT(TutorialNeedToToilet)
public:
    bool isWashed = false;
    bool goWash = false;
    // Set by the sponge and the shower as the wash goes on.
    bool givedGubka = false;
    bool needGiveDush = false;
    bool giveDush = false;
    bool finishDush = false;
    bool a = false, b = false, c = false, d = false, e = false;  // each once
    platform::GameObject* bathroomButton = nullptr;
    platform::GameObject* bathroomButtonTarget = nullptr;
    platform::GameObject* toiletZone = nullptr;  // taps there make the pet refuse
    platform::GameObject* washTarget = nullptr;   // the wash button
    platform::GameObject* spongeTarget = nullptr;
    platform::GameObject* showerTarget = nullptr;
    Bathroom* bathroom = nullptr;
    CameraBath* cameraBath = nullptr;  // the bath's close-up, the other half of a wash

    void ButtonWashPick();
    void ToiletZonePick();

    void Update() override;
    void Reflect(platform::Reflector& r) override;
};

}  // namespace wumple
