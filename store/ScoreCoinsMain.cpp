/*
 * Keeps the coin balance in memory and moves it to and from the saved preferences. Loading
 * restores the balance first and then adds each finished mini-game's winnings through Earn, which
 * also feeds the mission's count. Spending goes through one private check, and the two public
 * forms differ only in the sound bank that answers.
 */
#include "store/ScoreCoinsMain.h"

#include <algorithm>
#include <string>

#include "missions/MissionCoin.h"
#include "pet/GameSound.h"
#include "pet/UI_Sounds.h"
#include "platform/math/Math.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Notices.h"
#include "platform/runtime/Services.h"

namespace wumple {

void ScoreCoinsMain::Start() { EnsureLoaded(); }

void ScoreCoinsMain::LoadPrefsScore() {
    MarkLoaded();
    platform::PrefsStore* prefs = services().prefs;
    // First run: no balance yet, and any waiting winnings stay for a later start.
    if (!prefs || !prefs->HasKey(kScoreKey)) {
        scoreMainInt = 0;
        return;
    }
    // The mission's own count has to be loaded before the pay-outs below, since Earn adds to it.
    if (missionCoin) missionCoin->LoadPrefs();
    // A balance or winnings below 0 can only come from a damaged save: they count as none.
    scoreMainInt = std::max(0, prefs->GetInt(kScoreKey));
    for (const Payout& game : kPayouts) {
        if (prefs->GetInt(game.flagKey) != 1) continue;
        // Clearing the flag makes each win pay once. A balance of 50 with 20 won becomes 70, and
        // the next load finds the flag at 0 and skips the game.
        prefs->SetInt(game.flagKey, 0);
        const int won = prefs->GetInt(game.scoreKey);
        if (won < 0) {
            const std::string what = std::string(game.scoreKey) + " is " + std::to_string(won) + " in the save: nothing paid";
            // The log is used only when there is no notice service.
            if (services().notices) services().notices->Post(what);
            else if (services().log) services().log->Warning(what);
        }
        Earn(std::max(0, won), true);
    }
}

void ScoreCoinsMain::Update() {
    if (scoreMainMenu) scoreMainMenu->text = std::to_string(scoreMainInt);
}

void ScoreCoinsMain::SavePrefsScore() {
    if (platform::PrefsStore* prefs = services().prefs) prefs->SetInt(kScoreKey, scoreMainInt);
    if (missionCoin) missionCoin->SavePrefs();
}

void ScoreCoinsMain::Earn(int amount, bool countsAsEarned) {
    scoreMainInt = platform::SaturatingAdd(scoreMainInt, amount);
    if (countsAsEarned && missionCoin) missionCoin->Add(amount);
}

bool ScoreCoinsMain::Spend(int price) {
    // The balance is compared before it is reduced, so a price of zero or more cannot push it
    // below zero.
    if (scoreMainInt < price) return false;
    scoreMainInt -= price;
    return true;
}

bool ScoreCoinsMain::TrySpend(int price, UI_Sounds* sounds) {
    const bool paid = Spend(price);
    // A null sound bank only silences the answer; the payment has already been decided.
    if (sounds) paid ? sounds->Kassa() : sounds->Cancel();
    return paid;
}

bool ScoreCoinsMain::TrySpend(int price, GameSound* sounds) {
    const bool paid = Spend(price);
    if (sounds) sounds->PlayOneShot(paid ? sounds->kassa : sounds->cancel);
    return paid;
}

void ScoreCoinsMain::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("scoreMainMenu", scoreMainMenu);
    r.Field("scoreMainInt", scoreMainInt);
    r.Field("missionCoin", missionCoin);
    r.Op("SavePrefsScore", this, &ScoreCoinsMain::SavePrefsScore);
}

}  // namespace wumple
