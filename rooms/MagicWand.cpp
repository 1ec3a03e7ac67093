/*
 * Fills the pet's needs or adds coins at once. Both actions ask Allowed first, and a refusal
 * changes nothing and leaves a warning in the log.
 */
#include "rooms/MagicWand.h"

#include "core/AgePlayer.h"
#include "core/Wumple.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Services.h"
#include "store/ScoreCoinsMain.h"

namespace wumple {

// A player's game has no wand: the console could still reach one left in a scene.
bool MagicWand::Allowed() const {
    if (services().devMode) return true;
    if (auto* log = services().log) log->Warning("MagicWand: developer mode only");
    return false;
}

void MagicWand::MaxAll() {
    if (!Allowed() || !wumple) return;
    // The five share one scale on which 100 is full, sick included.
    wumple->hunger = wumple->happiness = wumple->toilet = wumple->sleep = wumple->sick = 100;
}

void MagicWand::PlusCoins() {
    // Allowed is asked first, so a refused call warns even when no coin counter is set.
    if (!Allowed() || !ScoreCoinsMain) return;
    ScoreCoinsMain->Earn(kCoins, true);
}

void MagicWand::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("wumple", wumple);
    r.Field("agePlayer", agePlayer);
    r.Field("ScoreCoinsMain", ScoreCoinsMain);
    r.Op("MaxAll", this, &MagicWand::MaxAll);
    r.Op("PlusCoins", this, &MagicWand::PlusCoins);
}

}  // namespace wumple
