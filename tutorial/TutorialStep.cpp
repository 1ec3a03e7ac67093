/*
 * Gives the steps small helpers that mostly forward to the TutorialWumple root and tolerate null
 * pointers: without a root the questions answer false and the acts do nothing.
 */
#include "tutorial/TutorialStep.h"

#include "pet/UI_Sounds.h"
#include "platform/scene/GameObject.h"
#include "tutorial/TutorialWumple.h"

namespace wumple {

bool TutorialObjectShown(const platform::GameObject* tutorialObject) {
    return tutorialObject && tutorialObject->activeInHierarchy();
}

bool TutorialStep::Running() const { return tutorialWumple && !tutorialWumple->FINISH_tutoial; }

bool TutorialStep::TutorialShown() const {
    return tutorialWumple && tutorialWumple->gameObject()->activeInHierarchy();
}

void TutorialStep::Show(platform::GameObject* o, bool shown) {
    // Tests the object's own switch, not its parents', so steps can call this each frame and
    // SetActive runs only on a real change.
    if (o && o->activeSelf() != shown) o->SetActive(shown);
}

void TutorialStep::Cursor(platform::GameObject* target, const std::string& animation) {
    if (tutorialWumple) tutorialWumple->MoveCursor(target, animation);
}

void TutorialStep::HideCursor() {
    if (tutorialWumple) tutorialWumple->HideCursor();
}

void TutorialStep::DoneSound() {
    if (tutorialWumple && tutorialWumple->uiSounds) tutorialWumple->uiSounds->DoneSound();
}

// Includes Component::Reflect, so a step's Reflect calls this in its place.
void TutorialStep::ReflectStep(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("tutorialWumple", tutorialWumple);
    r.Field("cloud", cloud);
}

}  // namespace wumple
