/*
 * Plays the experience level-up and opens food menu entries to match the level. Start restores the
 * foods already unlocked from the saved expLev flags. NextExpLevel then runs a sequence during
 * play: the ring first, then the reward panel with the foods for the level ZB_Experience reports
 * at that moment. The panel stays until Claim hides it and sets experience back to zero.
 */
#include "creature/NextExperience.h"

#include "creature/ZB_Experience.h"
#include "pet/ReflectHelpers.h"
#include "pet/UI_Sounds.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/runtime/Services.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "services/AnalyticsEvents.h"

namespace wumple {

namespace {

void Show(platform::GameObject* o, bool shown) {
    if (o) o->SetActive(shown);
}

}  // namespace

void NextExperience::Start() {
    Show(ringExpObj, false);
    Show(GetExpReward, false);
    const platform::PrefsStore& prefs = *services().prefs;
    // The final experience state has the third level's foods too.
    const bool three = prefs.GetInt("expLev3") == 1 || prefs.GetInt("expLev4") == 1;
    // Unlocks add up: a stored level 3 or 4 opens the second level's foods even if the expLev2
    // flag is not set.
    if (prefs.GetInt("expLev2") == 1 || three) {
        Show(foodMenuObj1_2, true);
        Show(foodMenuObj2_2, true);
    }
    if (three) Show(foodMenuObj1_3, true);
}

void NextExperience::NextExpLevel() { StartSequence(NextExpLevelCorut()); }

platform::Sequence NextExperience::NextExpLevelCorut() {
    if (ui_sounds) ui_sounds->PlayOneShot(ui_sounds->nextExpLev);
    Show(ringExpObj, true);
    // Three turns of the ring: 1.8 seconds with the default ringAnim of 0.6.
    co_await platform::Wait(3 * ringAnim);
    Show(ringExpObj, false);
    if (ui_sounds) ui_sounds->DoneSound();
    Show(GetExpReward, true);
    // Read after the ring has finished, so the level must be raised by then. Any level other than
    // 2 or 3 opens the panel but changes no pictures and unlocks nothing.
    const int level = zb_experience ? zb_experience->curExpLevel : 0;
    if (level == 2) {
        if (unlockedItem1) unlockedItem1->sprite = image1_2exp;
        if (unlockedItem2) {
            unlockedItem2->sprite = image2_2exp;
            // The panel is shared between levels, so the second slot is switched on explicitly
            // here, as level 3 switches it off.
            unlockedItem2->gameObject()->SetActive(true);
        }
        Show(foodMenuObj1_2, true);
        Show(foodMenuObj2_2, true);
        if (analyticsEvents) analyticsEvents->SendEvents("WM_Experience_2");
    } else if (level == 3) {
        if (unlockedItem1) unlockedItem1->sprite = image1_3exp;
        // Level 3 brings one food, so the second slot is hidden rather than left with an old
        // picture.
        if (unlockedItem2) unlockedItem2->gameObject()->SetActive(false);
        Show(foodMenuObj1_3, true);
        if (analyticsEvents) analyticsEvents->SendEvents("WM_Experience_3");
    }
}

void NextExperience::Claim() {
    if (ui_sounds) ui_sounds->ClickSound();
    Show(GetExpReward, false);
    // Experience is reset only on the claim; the sequence itself leaves it alone.
    if (zb_experience) zb_experience->experience = 0;
}

void NextExperience::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("ringAnim", ringAnim);
    r.Field("ringExpObj", ringExpObj);
    r.Field("ui_sounds", ui_sounds);
    r.Field("unlockedItem1", unlockedItem1);
    r.Field("unlockedItem2", unlockedItem2);
    r.Field("GetExpReward", GetExpReward);
    r.Field("zb_experience", zb_experience);
    r.Field("analyticsEvents", analyticsEvents);
    ReflectAsset(r, "image1_2exp", image1_2exp);
    ReflectAsset(r, "image2_2exp", image2_2exp);
    ReflectAsset(r, "image1_3exp", image1_3exp);
    r.Field("foodMenuObj1_2", foodMenuObj1_2);
    r.Field("foodMenuObj2_2", foodMenuObj2_2);
    r.Field("foodMenuObj1_3", foodMenuObj1_3);
    r.Op("NextExpLevel", this, &NextExperience::NextExpLevel);
    r.Op("Claim", this, &NextExperience::Claim);
}

}  // namespace wumple
