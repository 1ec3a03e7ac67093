/*
 * Compares the pet's age with each entry's index on every update and switches that entry's two
 * children to match.
 */
#include "rewards/HatsProgress.h"

#include "core/AgePlayer.h"
#include "platform/scene/GameObject.h"

namespace wumple {

void HatsProgress::Update() {
    if (!agePlayer) return;
    for (std::size_t i = 0; i < hatsList.size(); ++i) {
        platform::GameObject* entry = hatsList[i];
        if (!entry || entry->childCount() < 2) continue;
        // Hat 0 needs age 1; at age 3, hats 0 to 2 are obtained.
        const bool obtained = static_cast<int>(i) <= agePlayer->age - 1;
        entry->child(0)->SetActive(obtained);
        entry->child(1)->SetActive(!obtained);
    }
}

void HatsProgress::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("agePlayer", agePlayer);
    r.Field("hatsList", hatsList);
}

}  // namespace wumple
