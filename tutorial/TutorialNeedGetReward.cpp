/*
 * Waits for the toilet step's isWashed, then asks for the age reward panel one second later
 * through OpenLater. When isFinishShowReward turns true, Update plays the pet's reaction and sets
 * isFinishGetReward, which the wardrobe step waits for.
 */
#include "tutorial/TutorialNeedGetReward.h"

#include "core/AgeReward.h"
#include "pet/TouchWumpleEvents.h"
#include "tutorial/TutorialNeedToToilet.h"
#include "tutorial/TutorialWumple.h"

namespace wumple {

void TutorialNeedGetReward::Update() {
    const TutorialNeedToToilet* before = tutorialWumple ? tutorialWumple->tutorialNeedToToilet : nullptr;
    if (!Running() || !before || !before->isWashed) return;
    if (!a && !isFinishShowReward) {
        a = true;
        StartSequence(OpenLater());
    }
    if (isFinishShowReward && !isFinishGetReward && !b) {
        b = true;
        if (tutorialWumple->touchWumpleEvents) tutorialWumple->touchWumpleEvents->HappyForTutorial();
        isFinishGetReward = true;
        DoneSound();
    }
}

platform::Sequence TutorialNeedGetReward::OpenLater() {
    co_await platform::Wait(1);
    // Checked again after the wait, because the reward may have been finished during that second.
    if (tutorialWumple && tutorialWumple->ageReward && !isFinishShowReward) tutorialWumple->ageReward->OpenAgeRewardTutorial();
}

void TutorialNeedGetReward::Reflect(platform::Reflector& r) {
    ReflectStep(r);
    r.Field("isFinishShowReward", isFinishShowReward);
    r.Field("isFinishGetReward", isFinishGetReward);
    r.Field("a", a);
    r.Field("b", b);
}

}  // namespace wumple
