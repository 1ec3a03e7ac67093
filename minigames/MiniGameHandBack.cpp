/*
 * Carries a mini-game's result through the prefs store from one scene to another. Finish follows a
 * table row: it writes the keys, flushes, restores the time scale and then changes scene.
 * TakeCarried is the reading side at the start of a game. The flag key joins them: a finish sets
 * it to 1, and taking the result sets it back to 0, so the same result is not taken twice.
 */
#include "minigames/MiniGameHandBack.h"

#include <algorithm>

#include "core/Loading.h"
#include "platform/math/Math.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Notices.h"
#include "platform/runtime/Services.h"
#include "platform/runtime/Time.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"

namespace wumple {

namespace {

// `current` matters only for Current. Finish passes the score for the score key and 1 for the flag
// and mission keys, so for those two Current and One write the same.
void Put(platform::PrefsStore& prefs, const std::string& key, HandBackWrite w, int current) {
    switch (w) {
        case HandBackWrite::Skip: return;
        case HandBackWrite::Current: prefs.SetInt(key, current); return;
        case HandBackWrite::Zero: prefs.SetInt(key, 0); return;
        case HandBackWrite::One: prefs.SetInt(key, 1); return;
    }
}

}  // namespace

const FinishRow* MiniGameHandBack::Row(std::span<const FinishRow> table, std::string_view operation) {
    auto it = std::find_if(table.begin(), table.end(), [operation](const FinishRow& r) { return r.operation == operation; });
    // The result points into the caller's table, so it lives as long as that table does.
    return it == table.end() ? nullptr : &*it;
}

void MiniGameHandBack::Finish(platform::Services& s, const MiniGameKeys& game, const FinishRow& row, int score,
                              int countCoinsForWin, Loading* loading) {
    if (platform::PrefsStore* prefs = s.prefs) {
        Put(*prefs, game.ScoreKey(), row.score, score);
        // The count goes only with a real score: a row that writes Zero or skips the score leaves
        // the stored count alone.
        if (row.countCoins && row.score == HandBackWrite::Current) prefs->SetInt(game.CountCoinsKey(), countCoinsForWin);
        Put(*prefs, game.FlagKey(), row.flag, 1);
        Put(*prefs, game.MissionKey(), row.mission, 1);
        if (row.happiness) prefs->SetInt(kHappinessKey, kHappiness);
        // Before the scene changes: the result survives the app closing at any moment after the press.
        prefs->Save();
    }
    // A panel may have stopped time, and the next scene must not start frozen.
    if (row.timeScaleOne && s.time) s.time->timeScale = 1;
    switch (row.next) {
        case HandBackNext::Stay: return;
        case HandBackNext::Main:
            if (loading) {
                loading->LoadingFunction(kMainScene);
                return;
            }
            [[fallthrough]];
        case HandBackNext::MainDirect:
            if (s.scenes) s.scenes->LoadAsync(kMainScene);
            return;
        case HandBackNext::Replay:
            if (s.scenes && s.scenes->active()) s.scenes->LoadAsync(s.scenes->active()->name());
            return;
    }
}

bool MiniGameHandBack::TakeCarried(platform::Services& s, const MiniGameKeys& game, int& score, int& countCoinsForWin) {
    platform::PrefsStore* prefs = s.prefs;
    const std::string flag = game.FlagKey();
    if (!prefs || !prefs->HasKey(flag) || prefs->GetInt(flag) != 1) return false;
    const int stored = prefs->GetInt(game.ScoreKey());
    if (stored < 0) {
        const std::string what = game.ScoreKey() + " is " + std::to_string(stored) + " in the save: nothing carried over";
        if (s.notices) s.notices->Post(what);
        else if (s.log) s.log->Warning(what);
    }
    // The score replaces the caller's, while the count is added to it: a stored score of 12 and
    // count of 3, with 2 already counted, give 12 and 5. A stored score of -4 gives 0.
    score = std::max(0, stored);
    prefs->SetInt(flag, 0);
    countCoinsForWin = platform::SaturatingAdd(countCoinsForWin, std::max(0, prefs->GetInt(game.CountCoinsKey())));
    return true;
}

}  // namespace wumple
