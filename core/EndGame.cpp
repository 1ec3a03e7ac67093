/*
 * Pages through the story with a single index, a: the arrow handlers only change it, and
 * ShowPages, run every frame, derives from it which page, arrows and button are visible.
 * PickNewGame leaves the scene by stamping the time, marking resetGame and then asking loading for
 * the main scene.
 */
#include "core/EndGame.h"

#include <algorithm>

#include "core/ElapsedSeconds.h"
#include "core/KeepFirstInstance.h"
#include "core/Loading.h"
#include "core/ResetGame.h"
#include "platform/runtime/Services.h"
#include "platform/scene/GameObject.h"
#include "platform/services/OutsideServices.h"

namespace wumple {

void EndGame::Start() {
    // An instance found in the scene wins over the wired reference, which stays in use only when
    // none is found.
    if (ResetGame* kept = KeptInstance<ResetGame>(scene())) resetGame = kept;
    a = 0;
    for (platform::GameObject* page : EndStoryList)
        if (page) page->SetActive(false);
    ShowPages();
}

void EndGame::Update() { ShowPages(); }

void EndGame::ShowPages() {
    // A page number set from the console stays within the story.
    a = std::clamp(a, 0, std::max(0, LastPage()));
    // With no pages LastPage is -1 and a is 0, so this is true: both arrows hide and the new game
    // button shows. With four pages it is true at a = 3.
    const bool last = a >= LastPage();
    if (ArrowRight) ArrowRight->SetActive(!last);
    if (ArrowLeft) ArrowLeft->SetActive(a > 0);
    for (std::size_t i = 0; i < EndStoryList.size(); ++i)
        if (EndStoryList[i]) EndStoryList[i]->SetActive(static_cast<int>(i) == a);
    if (StartNewGame) StartNewGame->SetActive(last);
}

void EndGame::PickNextArrow() {
    if (a < LastPage()) ++a;
}

void EndGame::PickBackArrow() {
    if (a > 0) --a;
}

void EndGame::PickNewGame() {
    auto& s = services();
    // The story's time is no time away: the main scene starts from now.
    if (s.prefs && s.clock) StampNow(*s.prefs, "LastTime", *s.clock, s.log);
    // Set before the load is requested, so the mark is already in place when the scenes change.
    if (resetGame) resetGame->IsEnd = true;
    if (s.analytics) {
        s.analytics->Event("end_final_story");
        s.analytics->Flush();
    }
    if (loading) loading->LoadingFunction("Wumple");
}

void EndGame::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("EndStoryList", EndStoryList);
    r.Field("a", a);
    r.Field("ArrowLeft", ArrowLeft);
    r.Field("ArrowRight", ArrowRight);
    r.Field("StartNewGame", StartNewGame);
    r.Field("resetGame", resetGame);
    r.Field("loading", loading);
    r.Op("PickNextArrow", this, &EndGame::PickNextArrow);
    r.Op("PickBackArrow", this, &EndGame::PickBackArrow);
    r.Op("PickNewGame", this, &EndGame::PickNewGame);
}

}  // namespace wumple
