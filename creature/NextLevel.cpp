/*
 * Watches development and, once it reaches the threshold at level 1 or 2, starts the level-up
 * sequence. The sequence plays the ring, burst and sounds, then AgeOpen opens the panel and moves
 * the flags in Levels on by one. Closing the panel raises isNeedReward, and the next Update asks
 * ZB_GetReward for the reward. isLoading marks the time from the sequence's start to that close.
 */
#include "creature/NextLevel.h"

#include "creature/Levels.h"
#include "creature/ZB_Development.h"
#include "creature/ZB_GetReward.h"
#include "pet/UI_Sounds.h"
#include "platform/anim/Animator.h"
#include "platform/render/ParticleEffect.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "services/AnalyticsEvents.h"

namespace wumple {

void NextLevel::Update() {
    if (isNeedReward) {
        // Cleared before the call, so each close asks for one reward. This comes ahead of the
        // threshold test because development has been reset by then and the test would return
        // first.
        isNeedReward = false;
        if (zb_getReward) zb_getReward->GetAgeReward();
    }
    if (!zb_development || !levels || zb_development->development < zb_development->curNeedDevelopment) return;
    const int level = levels->CurrentLevel();
    // Development stays at the threshold while the sequence plays, so this point is reached on
    // every frame; a for level 1 and b for level 2 keep the sequence from starting again.
    if (level == 1 && !a) {
        a = true;
        NextLevelVoid();
    } else if (level == 2 && !b) {
        b = true;
        NextLevelVoid();
    }
}

void NextLevel::NextLevelVoid() { StartSequence(NextLevelCorut()); }

platform::Sequence NextLevel::NextLevelCorut() {
    isLoading = true;
    if (animationRing) animationRing->Stop();
    // The button stays locked until CloseOpenAgeNextLevel frees it.
    if (ageButton) ageButton->interactable = false;
    if (ageRing) ageRing->SetActive(true);
    if (animator) animator->SetBool("NextLevel", true);
    if (ui_sounds) ui_sounds->PlayOneShot(ui_sounds->startExperience);
    // Ends 0.1 s short of ageAnimation, so the burst and its sound come just ahead of that moment.
    co_await platform::Wait(ageAnimation - 0.1f);
    if (salutNextLevel) {
        salutNextLevel->gameObject()->SetActive(true);
        salutNextLevel->Play();
    }
    if (ui_sounds) ui_sounds->PlayOneShot(ui_sounds->bomb);
    co_await platform::Wait(2.0f);
    if (animator) {
        animator->SetBool("NextLevel", false);
        animator->SetBool("NextLevelEnd", true);
    }
    if (ageRing) ageRing->SetActive(false);
    if (ui_sounds) ui_sounds->PlayOneShot(ui_sounds->nextLevel);
    AgeOpen();
}

void NextLevel::AgeOpen() {
    if (!levels) return;
    // Kept from before the flags change, so the event below still knows the old level: coming from
    // 1 it sends WM_Age_2. Levels 0 and 3 have no next age here.
    const int level = levels->CurrentLevel();
    if (level != 1 && level != 2) return;
    if (OpenAgeNextLevel) OpenAgeNextLevel->SetActive(true);
    if (level == 1) {
        // One flag goes down as the next goes up; Levels swaps the model and pointers at its own
        // next update.
        levels->level1 = false;
        levels->level2 = true;
    } else {
        levels->level2 = false;
        levels->level3 = true;
    }
    if (zb_development) zb_development->development = 0;
    if (analyticsEvents) analyticsEvents->SendEvents(level == 1 ? "WM_Age_2" : "WM_Age_3");
}

void NextLevel::CloseOpenAgeNextLevel() {
    if (OpenAgeNextLevel) OpenAgeNextLevel->SetActive(false);
    // AgeOpenMoveToilet can open the panel without a level-up. Closing it then only hides it, with
    // no reward and no change to the button or ring.
    if (!isLoading) return;
    isNeedReward = true;
    if (animator) animator->SetBool("NextLevelEnd", false);
    if (ageButton) ageButton->interactable = true;
    if (animationRing) animationRing->Play("Pulse");
    isLoading = false;
}

void NextLevel::SetPanelBool(const char* name) {
    if (!OpenAgeNextLevel) return;
    OpenAgeNextLevel->SetActive(true);
    // This is the animator on the panel's own object, not the animator member that plays the
    // level-up.
    if (auto* panel = OpenAgeNextLevel->GetComponent<platform::Animator>()) panel->SetBool(name, true);
}

void NextLevel::AgeOpenMoveToilet() {
    if (!levels) return;
    const int level = levels->CurrentLevel();
    if (level != 1 && level != 2) return;
    // Only picks the panel's animation, Level1_2 from level 1 and Level2_3 from level 2; the level
    // flags are not changed here.
    SetPanelBool(level == 1 ? "Level1_2" : "Level2_3");
    if (zb_development) zb_development->development = 0;
}

void NextLevel::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("animator", animator);
    r.Field("ageAnimation", ageAnimation);
    r.Field("salutNextLevel", salutNextLevel);
    r.Field("ageRing", ageRing);
    r.Field("ui_sounds", ui_sounds);
    r.Field("isLoading", isLoading);
    r.Field("OpenAgeNextLevel", OpenAgeNextLevel);
    r.Field("levels", levels);
    r.Field("isNeedReward", isNeedReward);
    r.Field("zb_getReward", zb_getReward);
    r.Field("zb_development", zb_development);
    r.Field("a", a);
    r.Field("b", b);
    r.Field("ageButton", ageButton);
    r.Field("animationRing", animationRing);
    r.Field("analyticsEvents", analyticsEvents);
    r.Op("NextLevelVoid", this, &NextLevel::NextLevelVoid);
    r.Op("CloseOpenAgeNextLevel", this, &NextLevel::CloseOpenAgeNextLevel);
    r.Op("AgeOpenMoveToilet", this, &NextLevel::AgeOpenMoveToilet);
}

}  // namespace wumple
