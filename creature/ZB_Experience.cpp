/*
 * Keeps the experience count, moves the level flags on once the count is high enough, and shows
 * the progress on the bar and in the texts. Update handles one level at a time: it draws through
 * Show first and tests for a level-up after, so a new level first appears on the next Update.
 * LoadPrefs restores the count and leaves exactly one flag set, and SavePrefs depends on it having
 * run. ZB_GetExperience hands out a reference to experience, so the count can change without a
 * call into this class.
 */
#include "creature/ZB_Experience.h"

#include <algorithm>
#include <string>

#include "creature/Attack.h"
#include "creature/NextExperience.h"
#include "creature/StoredValue.h"
#include "platform/runtime/Services.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace wumple {

void ZB_Experience::Show(int level, int need) {
    // Whole-number percent; a need under 100 shows 0 rather than dividing by zero.
    const int hundredth = need / 100;
    // Both divisions are whole-number: 100 of 300 gives 100 / 3 = 33, so the bar stands at 0.33.
    // The clamp keeps the bar full when experience passes the need, as it can while an attack
    // holds back the level-up.
    procent = hundredth > 0 ? std::clamp(static_cast<float>(experience / hundredth), 0.0f, 100.0f) : 0.0f;
    if (slider) slider->SetValueWithoutNotify(procent / 100);
    const std::string percent = std::to_string(static_cast<int>(procent)) + "%";
    // Update calls this repeatedly, so each text is assigned only when its content differs.
    if (textProcent && textProcent->text != percent) textProcent->text = percent;
    const std::string count = std::to_string(experience) + "/" + std::to_string(need);
    if (textExp && textExp->text != count) textExp->text = count;
    const std::string number = std::to_string(level);
    if (levExpText && levExpText->text != number) levExpText->text = number;
    curExpLevel = level;
}

void ZB_Experience::Update() {
    const bool attacking = attack && attack->isAttack;
    if (expLev1) {
        Show(1, needExperience1lev);
        // Reaching the need exactly is enough here. Any surplus is dropped: both 100 and 130 of
        // 100 start level 2 at 0. During an attack nothing changes and the test repeats on the
        // next Update.
        if (experience >= needExperience1lev && !attacking) {
            expLev1 = false;
            expLev2 = true;
            experience = 0;
            if (nextExperience) nextExperience->NextExpLevel();
        }
    } else if (expLev2) {
        Show(2, needExperience2lev);
        if (experience >= needExperience2lev && !attacking) {
            expLev2 = false;
            expLev3 = true;
            if (nextExperience) nextExperience->NextExpLevel();
        }
    } else if (expLev3) {
        Show(3, needExperience3lev);
        // Strictly more than the need: equal stays at level 3.
        if (experience > needExperience3lev && !attacking) {
            // With only expLev4 set no branch of Update matches, so the display is no longer
            // redrawn and curExpLevel stays 3.
            expLev3 = false;
            expLev4 = true;
        }
    }
}

void ZB_Experience::LoadPrefs() {
    loaded_ = true;
    const platform::PrefsStore& prefs = *services().prefs;
    if (ReadStoredInt(prefs, "Experience", experience)) experience = std::max(0, experience);
    int v = 0;
    if (ReadStoredInt(prefs, "expLev1", v)) expLev1 = v == 1;
    if (ReadStoredInt(prefs, "expLev2", v)) expLev2 = v == 1;
    if (ReadStoredInt(prefs, "expLev3", v)) expLev3 = v == 1;
    // The final state comes back with the others off, as the last level shown.
    expLev4 = prefs.GetInt("expLev4") == 1;
    if (expLev4) {
        expLev1 = expLev2 = expLev3 = false;
        // Show supplies the count and level texts; the lines after it force a full bar whatever
        // the stored count, where 150 of 300 would otherwise read 50%.
        Show(3, needExperience3lev);
        procent = 100;
        if (slider) slider->SetValueWithoutNotify(1);
        if (textProcent) textProcent->text = "100%";
        return;
    }
    // Exactly one level: a damaged save with several keeps the highest.
    if (expLev3) expLev1 = expLev2 = false;
    if (expLev2) expLev1 = false;
    // With no flag set Update would have no branch to run, so level 1 is the fallback.
    if (!expLev1 && !expLev2 && !expLev3) expLev1 = true;
    curExpLevel = expLev3 ? 3 : expLev2 ? 2 : 1;
}

void ZB_Experience::SavePrefs() {
    // Saving before a load would overwrite the stored progress with the member defaults.
    if (!loaded_) return;
    platform::PrefsStore& prefs = *services().prefs;
    prefs.SetInt("Experience", experience);
    prefs.SetInt("expLev1", expLev1 ? 1 : 0);
    prefs.SetInt("expLev2", expLev2 ? 1 : 0);
    prefs.SetInt("expLev3", expLev3 ? 1 : 0);
    prefs.SetInt("expLev4", expLev4 ? 1 : 0);
}

void ZB_Experience::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("experience", experience);
    r.Field("needExperience1lev", needExperience1lev);
    r.Field("needExperience2lev", needExperience2lev);
    r.Field("needExperience3lev", needExperience3lev);
    r.Field("expLev1", expLev1);
    r.Field("expLev2", expLev2);
    r.Field("expLev3", expLev3);
    r.Field("expLev4", expLev4);
    r.Field("curExpLevel", curExpLevel);
    r.Field("slider", slider);
    r.Field("procent", procent);
    r.Field("textProcent", textProcent);
    r.Field("textExp", textExp);
    r.Field("levExpText", levExpText);
    r.Field("nextExperience", nextExperience);
    r.Field("attack", attack);
    r.Op("LoadPrefs", this, &ZB_Experience::LoadPrefs);
    r.Op("SavePrefs", this, &ZB_Experience::SavePrefs);
}

}  // namespace wumple
