/*
 * Steps through showing a reward: OpenAgeReward shows the panel, Claim swaps it for the opened
 * gift and CloseOpenGift ends it, while NO just closes the panel. The tutorial variants take the
 * same path but act only while tutorialObj is active, and the last of them reports the end to
 * tutorialNeedGetReward.
 */
#include "core/AgeReward.h"

#include "core/AgePlayer.h"
#include "pet/UI_Sounds.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "rewards/GardrobeHats.h"
#include "tutorial/TutorialNeedGetReward.h"

namespace wumple {

void AgeReward::Start() {
    if (ageRewardObj) ageRewardObj->SetActive(false);
}

bool AgeReward::TutorialShown() const { return tutorialObj && tutorialObj->activeSelf(); }

void AgeReward::OpenAgeReward() {
    if (uiSounds) uiSounds->OpenMenuSound();
    if (ageRewardObj) ageRewardObj->SetActive(true);
}

// The panels swap before the null check, so the gift still opens when there is no image to fill.
void AgeReward::Claim() {
    if (ageRewardObj) ageRewardObj->SetActive(false);
    if (openGiftObj) openGiftObj->SetActive(true);
    if (!imageForChangeHat || !gardrobeHats || !agePlayer) return;
    // Stage s unlocks hat s - 1; stage 2, the tutorial's, shows the crown.
    const int stage = agePlayer->age;
    // Keeps the index within 0 to kHats - 1; for other stages the image keeps the sprite it had.
    if (stage < 2 || stage > GardrobeHats::kHats) return;
    // Stage 5 gives hat 4, but stage 2 gives 0, not 1.
    const int hatIndex = stage == 2 ? 0 : stage - 1;
    imageForChangeHat->sprite = *gardrobeHats->Sprites()[static_cast<std::size_t>(hatIndex)];
}

void AgeReward::NO() {
    if (ageRewardObj) ageRewardObj->SetActive(false);
}

void AgeReward::CloseOpenGift() {
    if (openGiftObj) openGiftObj->SetActive(false);
}

void AgeReward::OpenAgeRewardTutorial() {
    if (TutorialShown()) OpenAgeReward();
}

void AgeReward::ClaimTutorial() {
    if (TutorialShown()) Claim();
}

// CloseOpenGift alone does not set the flag, so a close outside the tutorial cannot finish the
// tutorial's step.
void AgeReward::CloseOpenGiftTutorial() {
    if (!TutorialShown()) return;
    CloseOpenGift();
    if (tutorialNeedGetReward) tutorialNeedGetReward->isFinishShowReward = true;
}

void AgeReward::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("ageRewardObj", ageRewardObj);
    r.Field("openGiftObj", openGiftObj);
    r.Field("imageForChangeHat", imageForChangeHat);
    r.Field("tutorialObj", tutorialObj);
    r.Field("tutorialNeedGetReward", tutorialNeedGetReward);
    r.Field("agePlayer", agePlayer);
    r.Field("gardrobeHats", gardrobeHats);
    r.Field("uiSounds", uiSounds);
    r.Op("OpenAgeReward", this, &AgeReward::OpenAgeReward);
    r.Op("Claim", this, &AgeReward::Claim);
    r.Op("NO", this, &AgeReward::NO);
    r.Op("CloseOpenGift", this, &AgeReward::CloseOpenGift);
    r.Op("OpenAgeRewardTutorial", this, &AgeReward::OpenAgeRewardTutorial);
    r.Op("ClaimTutorial", this, &AgeReward::ClaimTutorial);
    r.Op("CloseOpenGiftTutorial", this, &AgeReward::CloseOpenGiftTutorial);
}

}  // namespace wumple
