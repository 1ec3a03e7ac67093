/*
 * Every frame both interactable flags are worked out afresh from the pet's stage and the tutorial
 * flag, so a value set on either button elsewhere lasts only until the next Update.
 */
#include "rooms/SickButtonsEnable.h"

#include "core/AgePlayer.h"
#include "platform/ui/Button.h"
#include "tutorial/TutorialWumple.h"

namespace wumple {

void SickButtonsEnable::Update() {
    if (agePlayer && agePlayer->age == agePlayer->LastStage()) {
        Enable(false, false);
        return;
    }
    // A missing tutorialWumple counts as an unfinished tutorial, which leaves ButtonForTutorial as
    // the one that answers.
    const bool finished = tutorialWumple && tutorialWumple->FINISH_tutoial;
    Enable(finished, !finished);
}

void SickButtonsEnable::Enable(bool sick, bool tutorial) {
    if (ButtonSick) ButtonSick->interactable = sick;
    if (ButtonForTutorial) ButtonForTutorial->interactable = tutorial;
}

void SickButtonsEnable::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("ButtonSick", ButtonSick);
    r.Field("ButtonForTutorial", ButtonForTutorial);
    r.Field("tutorialWumple", tutorialWumple);
    r.Field("agePlayer", agePlayer);
}

}  // namespace wumple
