/*
 * Takes a heart from the row per hit and, when LoseHeart returns true, calls YouLose; hits on an
 * empty row are ignored.
 */
#include "minigames/hp/HP_Hearts.h"

#include "minigames/hp/HP_FinishGame.h"

namespace wumple {

void HP_Hearts::DamageHealt() {
    if (hearts.heartsList.empty()) return;
    if (hearts.LoseHeart() && hp_FinishGame) hp_FinishGame->YouLose();
}

void HP_Hearts::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    hearts.Reflect(r);
    r.Field("hp_FinishGame", hp_FinishGame);
    r.Op("DamageHealt", this, &HP_Hearts::DamageHealt);
}

}  // namespace wumple
