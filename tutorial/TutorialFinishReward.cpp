/*
 * Runs the end of the tutorial in two parts. Once the touch step reports its touches, Update
 * starts a timed celebration that ends by opening the reward panel. The player's claim then pays
 * the coins, closes the panel, sets the finished flag and gives the pet new needs. The open panel
 * links the two parts, because a claim is refused without it.
 */
#include "tutorial/TutorialFinishReward.h"

#include "core/Wumple.h"
#include "creature/CloudMessages.h"
#include "pet/GameSound.h"
#include "pet/TouchWumpleEvents.h"
#include "pet/UI_Sounds.h"
#include "platform/render/ParticleEffect.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "store/ScoreCoinsMain.h"
#include "tutorial/TutorialNeedMission.h"
#include "tutorial/TutorialNeedTouch.h"
#include "tutorial/TutorialWumple.h"

namespace wumple {

void TutorialFinishReward::Update() {
    const TutorialNeedTouch* before = tutorialWumple ? tutorialWumple->tutorialNeedTouch : nullptr;
    // The latch is set before the sequence starts, so later frames cannot start a second one. A
    // non-null step also proves tutorialWumple is set, which Celebrate relies on when it begins.
    if (a || !Running() || !before || !before->isTouches) return;
    a = true;
    StartSequence(Celebrate());
}

// The panel opens about 4 seconds after the start: 0.5 before the dance, five gaps of 0.5 between
// six bursts, and 1 at the end.
platform::Sequence TutorialFinishReward::Celebrate() {
    GameSound* sound = tutorialWumple->gameSound;
    if (sound) sound->PlayOneShot(sound->triumfAudio);
    co_await platform::Wait(0.5f);
    if (tutorialWumple->touchWumpleEvents) tutorialWumple->touchWumpleEvents->HappyForTutorial();
    platform::ParticleEffect* const order[] = {fireworks1, fireworks2, fireworks3, fireworks1, fireworks2, fireworks3};
    for (std::size_t i = 0; i < std::size(order); ++i) {
        Fireworks(order[i]);
        // No gap follows the last burst, since the longer wait below takes its place.
        if (i + 1 < std::size(order)) co_await platform::Wait(0.5f);
    }
    co_await platform::Wait(1);
    if (tutorialWumple->uiSounds) tutorialWumple->uiSounds->OpenMenuSound();
    // The text is made from the same field that the claim pays out, so the two amounts agree.
    if (rewardText) rewardText->text = std::to_string(finalTutRewInt);
    Show(rewardPanel, true);
}

// A missing effect still plays its sound and keeps its place in the timing.
void TutorialFinishReward::Fireworks(platform::ParticleEffect* effect) {
    if (effect) {
        effect->gameObject()->SetActive(true);
        effect->Play();
    }
    GameSound* sound = tutorialWumple ? tutorialWumple->gameSound : nullptr;
    if (sound) sound->PlayOneShot(sound->salutAudio);
}

void TutorialFinishReward::ClaimFinalTutReward() {
    // The panel must be open and the reward unclaimed, so a second tap on the button pays nothing.
    if (!Running() || isRewarded || !rewardPanel || !rewardPanel->activeSelf()) return;
    isRewarded = true;
    if (scoreCoinsMain) scoreCoinsMain->Earn(finalTutRewInt, false);
    Show(rewardPanel, false);
    if (tutorialWumple->uiSounds) tutorialWumple->uiSounds->Kassa();
    tutorialWumple->ActivateAllIcons();
    // TutorialEnableDisable reads this flag and stops showing the chain at stage 2.
    tutorialWumple->FINISH_tutoial = true;
    if (const TutorialNeedMission* missions = tutorialWumple->tutorialNeedMission)
        if (missions->missionTextButton) missions->missionTextButton->interactable = true;
    // Back to a pet that needs looking after, with the need cloud to say so.
    if (::wumple::Wumple* pet = tutorialWumple->wumple) {
        // Fixed values replace whatever the pet had, so its needs after the claim do not depend on
        // how the earlier steps were played.
        pet->hunger = 50;
        pet->toilet = 40;
        pet->sick = 60;
        pet->sleep = 50;
        pet->happiness = 40;
    }
    if (cloudMessages) cloudMessages->isOn = true;
}

void TutorialFinishReward::Reflect(platform::Reflector& r) {
    ReflectStep(r);
    r.Field("isRewarded", isRewarded);
    r.Field("a", a);
    r.Field("finalTutRewInt", finalTutRewInt);
    r.Field("fireworks1", fireworks1);
    r.Field("fireworks2", fireworks2);
    r.Field("fireworks3", fireworks3);
    r.Field("rewardPanel", rewardPanel);
    r.Field("rewardText", rewardText);
    r.Field("scoreCoinsMain", scoreCoinsMain);
    r.Field("cloudMessages", cloudMessages);
    r.Op("ClaimFinalTutReward", this, &TutorialFinishReward::ClaimFinalTutReward);
}

}  // namespace wumple
