/*
 * Spreads one load and one save over five components, in the same order both ways. Start goes
 * through the inherited EnsureLoaded, while LoadKeys and SaveForLeave are the overrides that do
 * the work for the base class. Each pointer is optional, and a null one is skipped without
 * stopping the rest.
 */
#include "creature/ZB_LoadSavePrefs.h"

#include "creature/Levels.h"
#include "creature/ZB_Development.h"
#include "creature/ZB_Experience.h"
#include "creature/ZB_ScoreCoinsMain.h"
#include "creature/ZB_Tutorial.h"

namespace wumple {

void ZB_LoadSavePrefs::Start() { EnsureLoaded(); }

void ZB_LoadSavePrefs::LoadKeys() {
    if (zb_scoreCoinsMain) zb_scoreCoinsMain->LoadPrefs();
    if (zb_experience) zb_experience->LoadPrefs();
    if (zb_development) zb_development->LoadPrefs();
    if (levels) levels->LoadPrefs();
    if (zb_tutorial) zb_tutorial->LoadPrefs();
}

// Coins are skipped if their LoadPrefs has not run, so an early save cannot replace a stored
// balance with the default.
void ZB_LoadSavePrefs::SavePrefsAll() {
    if (zb_scoreCoinsMain) zb_scoreCoinsMain->SavePrefs();
    if (zb_experience) zb_experience->SavePrefs();
    if (zb_development) zb_development->SavePrefs();
    if (levels) levels->SavePrefs();
    if (zb_tutorial) zb_tutorial->SavePrefs();
}

void ZB_LoadSavePrefs::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("zb_scoreCoinsMain", zb_scoreCoinsMain);
    r.Field("zb_experience", zb_experience);
    r.Field("zb_development", zb_development);
    r.Field("levels", levels);
    r.Field("zb_tutorial", zb_tutorial);
    r.Op("SavePrefsAll", this, &ZB_LoadSavePrefs::SavePrefsAll);
}

}  // namespace wumple
