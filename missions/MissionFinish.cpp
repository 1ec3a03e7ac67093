/*
 * Runs the end of a mission as two timed sequences. The first plays the sounds, the pet's reaction
 * and the fireworks, then opens the reward panel; the second, started by Claim, closes the panel,
 * pays the coins and marks the mission rewarded, which lets ManagerMissions move on. Both find the
 * mission through the manager's numberFinishMission, and endSalut stays true from the start of the
 * first to the end of the second.
 */
#include "missions/MissionFinish.h"

#include <string>

#include "missions/ManagerMissions.h"
#include "missions/MissionCoin.h"
#include "missions/MissoinMain.h"
#include "pet/GameSound.h"
#include "pet/MainEmocions.h"
#include "pet/TouchWumple.h"
#include "pet/TouchWumpleEvents.h"
#include "platform/anim/Animator.h"
#include "platform/render/ParticleEffect.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"
#include "store/ScoreCoinsMain.h"

namespace wumple {

namespace {

constexpr float kStep = 0.5f;         // seconds between the fanfare and each firework
constexpr float kCoinBumpSeconds = 2.0f;

// The pet's happy reaction, on whichever touch component the shown model carries.
platform::Component* TouchOf(platform::GameObject* model) {
    if (!model) return nullptr;
    // TouchWumpleEvents wins when a model carries both kinds.
    if (auto* events = model->GetComponentInChildren<TouchWumpleEvents>(true)) return events;
    return model->GetComponentInChildren<TouchWumple>(true);
}

void Happy(platform::Component* touch) {
    // Casting a null pointer gives null, so a model without a touch component simply gets no
    // reaction.
    if (auto* events = dynamic_cast<TouchWumpleEvents*>(touch)) events->HappyForTutorial();
    else if (auto* pet = dynamic_cast<TouchWumple*>(touch)) pet->HappyForTutorial();
}

}  // namespace

MissoinMain* MissionFinish::Celebrated() const {
    if (!managerMissions) return nullptr;
    // A negative index becomes a huge unsigned value and fails the same bound check as one past
    // the end.
    const auto k = static_cast<std::size_t>(managerMissions->numberFinishMission);
    return k < managerMissions->missions.size() ? managerMissions->missions[k] : nullptr;
}

void MissionFinish::FinishMissSalut() {
    // ManagerMissions asks again every frame until the claim; without this test the repeats would
    // start further celebrations.
    if (endSalut) return;
    StartSequence(Celebration());
}

platform::Sequence MissionFinish::Celebration() {
    endSalut = true;
    const MissoinMain* m = Celebrated();
    if (coinsText) coinsText->text = std::to_string(m ? m->rewardCoins : 0);
    if (missionComplText && managerMissions)
        missionComplText->text = "Mission " + std::to_string(managerMissions->numberCurrentMission) + " complete!";
    touchWumpleEvents = TouchOf(mainEmocions ? mainEmocions->CurrentAgeStage : nullptr);
    if (gameSound) gameSound->PlayOneShot(gameSound->triumfAudio);
    co_await platform::Wait(kStep);
    Happy(touchWumpleEvents);
    // Counted from the fanfare, the reaction and first firework come at 0.5 s, the sixth firework
    // at 3.0 s and the panel at 3.5 s. Each effect plays twice, 1.5 s apart.
    platform::ParticleEffect* const order[] = {salut1, salut2, salut3, salut1, salut2, salut3};
    for (platform::ParticleEffect* effect : order) {
        Firework(effect);
        co_await platform::Wait(kStep);
    }
    if (finishMissionCanvas) finishMissionCanvas->SetActive(true);
}

void MissionFinish::Firework(platform::ParticleEffect* effect) {
    if (effect) {
        effect->gameObject()->SetActive(true);
        effect->Play();
    }
    // The sound plays even when the effect is missing, so the rhythm is kept.
    if (gameSound) gameSound->PlayOneShot(gameSound->salutAudio);
}

void MissionFinish::Claim() {
    // One pay-out per finished mission, however often the button is pressed.
    MissoinMain* m = Celebrated();
    if (!m || !m->currentMission || !m->finishMission || m->rewardedMission) return;
    StartSequence(ClaimSequence());
    if (!managerMissions) return;
    for (MissoinMain* mission : managerMissions->missions)
        if (mission) mission->SavePrefs();
    if (platform::PrefsStore* prefs = services().prefs) prefs->Save();
}

platform::Sequence MissionFinish::ClaimSequence() {
    if (finishMissionCanvas) finishMissionCanvas->SetActive(false);
    MissoinMain* m = Celebrated();
    if (scoreCoinsMain && m) scoreCoinsMain->Earn(m->rewardCoins, false);
    // Cleared after the pay-out, so the next mission's coin goal starts from 0 whatever Earn did
    // to the counter.
    if (managerMissions && managerMissions->missionCoin) managerMissions->missionCoin->earnedMoney = 0;
    if (m) m->rewardedMission = true;
    if (gameSound) gameSound->PlayOneShot(gameSound->kassa);
    if (coinAnimator) coinAnimator->SetBool("Coins_Anim", true);
    co_await platform::Wait(kCoinBumpSeconds);
    if (coinAnimator) coinAnimator->SetBool("Coins_Anim", false);
    // A mission finished during the two-second bump does not lose its celebration: the manager
    // keeps asking, and it starts once this is cleared.
    endSalut = false;
}

void MissionFinish::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("managerMissions", managerMissions);
    r.Field("gameSound", gameSound);
    r.Field("salut1", salut1);
    r.Field("salut2", salut2);
    r.Field("salut3", salut3);
    r.Field("mainEmocions", mainEmocions);
    r.Field("touchWumpleEvents", touchWumpleEvents);
    r.Field("finishMissionCanvas", finishMissionCanvas);
    r.Field("coinsText", coinsText);
    r.Field("missionComplText", missionComplText);
    r.Field("scoreCoinsMain", scoreCoinsMain);
    r.Field("coinAnimator", coinAnimator);
    r.Field("endSalut", endSalut);
    r.Op("FinishMissSalut", this, &MissionFinish::FinishMissSalut);
    r.Op("Claim", this, &MissionFinish::Claim);
}

}  // namespace wumple
