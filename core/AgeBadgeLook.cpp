/*
 * Switches the badge between the stage number and, at ages 0 and 1, a picture with a hint. Each
 * Update derives everything from the player's current age, so no state needs resetting when the
 * age changes.
 */
#include "core/AgeBadgeLook.h"

#include "core/AgePlayer.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"

namespace wumple {

namespace {

void Show(platform::GameObject* o, bool on) {
    // Accepts null, so unassigned objects are skipped, and calls SetActive only on a real change.
    if (o && o->activeSelf() != on) o->SetActive(on);
}

}  // namespace

void AgeBadgeLook::Update() {
    if (!agePlayer) return;
    const int age = agePlayer->age;
    const bool unhatched = age == 0 || age == 1;
    Show(number, !unhatched);
    for (std::size_t k = 0; k < pictures.size(); ++k) Show(pictures[k], static_cast<int>(k) == age);
    if (hint) {
        Show(hint->gameObject(), unhatched);
        if (unhatched && static_cast<std::size_t>(age) < hints.size() && hint->text != hints[static_cast<std::size_t>(age)])
            hint->text = hints[static_cast<std::size_t>(age)];
    }
}

void AgeBadgeLook::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("agePlayer", agePlayer);
    r.Field("number", number);
    r.Field("pictures", pictures);
    r.Field("hint", hint);
}

}  // namespace wumple
