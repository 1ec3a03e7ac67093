/*
 * Checks the pet's stage every frame and sets menus, buttons, dropdowns and scripts to match. Menu
 * visibility is written anew each frame, while the scripts are switched only when the stage
 * crosses into or out of the last one, which the flags a and b remember.
 */
#include "core/EnableMenuAge.h"

#include "core/AgePlayer.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "tutorial/TutorialWumple.h"

namespace wumple {

namespace {

void ShowAll(const std::vector<platform::GameObject*>& objects, bool show) {
    for (platform::GameObject* o : objects)
        if (o) o->SetActive(show);
}

}  // namespace

void EnableMenuAge::UpdateMenu() { ShowAll(deactivateMenu, agePlayer->age > 1 && !hiddenByCloseUp); }

void EnableMenuAge::Start() { UpdateMenu(); }

void EnableMenuAge::Update() {
    const int age = agePlayer->age;
    const int last = agePlayer->LastStage();
    // One-way: nothing in this class disables these buttons again when the stage drops.
    if (age > 2)
        for (platform::Button* button : buttons)
            if (button) button->SetEnabled(true);
    // Returning here leaves a and b alone, so a pet sent back from the last stage to 0 keeps its
    // scripts off until it reaches a later stage.
    if (age == 0 || age == 1) {
        ShowAll(deactivateMenu, false);
        return;
    }
    ShowAll(deactivateMenu, !hiddenByCloseUp);
    if (tutorialWumple && tutorialWumple->FINISH_tutoial && age != last) {
        for (platform::Button* button : deactivateButtons)
            if (button) button->interactable = true;
        for (platform::Dropdown* dropdown : deactivateDropdowns)
            if (dropdown) dropdown->interactable = true;
    }
    // Each branch sets its own flag and clears the other, so a crossing in either direction runs
    // once. Without them the scripts' enabled state would be forced every frame.
    if (age == last && !a) {
        a = true;
        b = false;
        for (platform::Component* c : deactivateScripts)
            if (c) c->SetEnabled(false);
    } else if (age < last && !b) {
        b = true;
        a = false;
        for (platform::Component* c : deactivateScripts)
            if (c) c->SetEnabled(true);
    }
}

void EnableMenuAge::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("deactivateMenu", deactivateMenu);
    r.Field("deactivateButtons", deactivateButtons);
    r.Field("deactivateDropdowns", deactivateDropdowns);
    r.Field("deactivateScripts", deactivateScripts);
    r.Field("buttons", buttons);
    r.Field("a", a);
    r.Field("b", b);
    r.Field("hiddenByCloseUp", hiddenByCloseUp);
    r.Field("agePlayer", agePlayer);
    r.Field("tutorialWumple", tutorialWumple);
    r.Op("UpdateMenu", this, &EnableMenuAge::UpdateMenu);
}

}  // namespace wumple
