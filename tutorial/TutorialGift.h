// Before the chain: the cursor on the gift box until its first tap, then on the egg while it
// still needs many taps.
#pragma once

#include <string>

#include "platform/sequence/Sequence.h"
#include "tutorial/TutorialStep.h"

namespace wumple {

class Gift;
class Stage01;

class TutorialGift : public TutorialStep {
    WUMPLE_COMPONENT(TutorialGift)
public:
    platform::GameObject* target = nullptr;  // over the gift box and the egg
    Gift* gift = nullptr;
    Stage01* egg = nullptr;  // the stage 1 egg
    bool a = false;  // the first tap on the gift was seen
    bool b = false;  // the egg hint was started
    bool c = false;  // the cursor was put on the gift

    // The egg hides the cursor on its taps.
    void DisableCursor();

    void Update() override;

private:
    platform::Sequence EggHint();
    void Reflect(platform::Reflector& r) override;
};

}  // namespace wumple
