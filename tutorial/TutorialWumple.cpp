#include "tutorial/TutorialWumple.h"

#include "core/AgePlayer.h"

namespace wumple {

void TutorialWumple::Start() {
    // A pet that is already older never runs the tutorial.
    if (agePlayer && agePlayer->age > 2) FINISH_tutoial = true;
}

void TutorialWumple::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("FINISH_tutoial", FINISH_tutoial);
    r.Field("isNeedToKitchen", isNeedToKitchen);
    r.Field("agePlayer", agePlayer);
}

}  // namespace wumple
