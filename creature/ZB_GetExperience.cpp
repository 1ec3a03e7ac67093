/*
 * Fills in the experience side of RewardPile. Level-ups are not handled here:
 * ZB_Experience::Update notices the raised count.
 */
#include "creature/ZB_GetExperience.h"

#include "creature/ZB_Experience.h"
#include "pet/UI_Sounds.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/runtime/Services.h"

namespace wumple {

int& ZB_GetExperience::Balance() { return zb_experience->experience; }

void ZB_GetExperience::SaveBalance() {
    // SavePrefs puts the values into the store and must precede the store's Save; it writes
    // nothing before ZB_Experience::LoadPrefs has run.
    zb_experience->SavePrefs();
    services().prefs->Save();
}

platform::AudioClipPtr ZB_GetExperience::RewardClip() const { return ui_sounds ? ui_sounds->experience : nullptr; }

void ZB_GetExperience::Reflect(platform::Reflector& r) {
    ReflectPile(r, "ExperienceParent", "expImage");
    r.Field("zb_experience", zb_experience);
    r.Op("RewardExperience", this, &ZB_GetExperience::RewardExperience);
    r.Op("AddExpToScore", this, &ZB_GetExperience::AddExpToScore);
}

}  // namespace wumple
