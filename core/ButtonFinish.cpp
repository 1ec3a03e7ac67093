/*
 * Runs the last choice of the game: the cloud opens the question, "no" returns to play, and "yes"
 * sets isExitPig. From then on that flag makes the three button handlers return at once, and the
 * next Update starts Leave, which saves, waits and loads the end story. Before that, FinishGame's
 * own active state tells whether the question is open.
 */
#include "core/ButtonFinish.h"

#include "core/Loading.h"
#include "core/SaveAllPrefs.h"
#include "platform/anim/Animator.h"
#include "platform/runtime/Services.h"
#include "platform/scene/GameObject.h"
#include "platform/services/OutsideServices.h"

namespace wumple {

namespace {

void Show(platform::GameObject* o, bool shown) {
    if (o) o->SetActive(shown);
}

}  // namespace

// The cloud comes and goes with the last-stage pig.
void ButtonFinish::OnEnable() { Show(endCloud, !isExitPig && !(FinishGame && FinishGame->activeSelf())); }
void ButtonFinish::OnDisable() { Show(endCloud, false); }

void ButtonFinish::PickEndCloud() {
    if (isExitPig) return;
    Show(bathCanvas, false);
    Show(MainButtons, false);
    Show(FinishGame, true);
    Show(endCloud, false);
    if (AnimatorPig8) {
        AnimatorPig8->SetBool("EndMenu", true);
        AnimatorPig8->SetBool("LookBack", false);
    }
}

void ButtonFinish::Button_No() {
    if (isExitPig) return;
    Show(MainButtons, true);
    Show(FinishGame, false);
    // The cloud returns only if this object is still active in the scene, in step with OnDisable,
    // which hides it.
    Show(endCloud, gameObject()->activeInHierarchy());
    if (AnimatorPig8) AnimatorPig8->SetBool("EndMenu", false);
}

void ButtonFinish::Button_Yes() {
    if (isExitPig) return;
    if (AnimatorPig8) AnimatorPig8->SetBool("Yes", true);
    for (platform::Component* eye : {LE, RE})
        if (eye) eye->SetEnabled(false);
    // Takes over from the open panel as LateUpdate's reason to keep the buttons hidden; a second
    // press now returns at the top.
    isExitPig = true;
    Show(FinishGame, false);
    if (auto* analytics = services().analytics) analytics->Event("game_finish");
}

void ButtonFinish::Update() {
    if (!isExitPig || a) return;
    // Set before the start, so Leave runs once although isExitPig stays set.
    a = true;
    StartSequence(Leave());
}

// The menus show the room buttons again every frame from the hatched stage on; while the end is
// asked or answered they stay hidden all the same.
void ButtonFinish::LateUpdate() {
    // LateUpdate follows the frame's Update calls, so this hide has the last word.
    if (isExitPig || (FinishGame && FinishGame->activeSelf())) Show(MainButtons, false);
}

platform::Sequence ButtonFinish::Leave() {
    // Saving comes before the wait, so quitting during those 3 seconds does not skip it.
    if (saveAllPrefs) saveAllPrefs->SaveAllPrefsAll();
    co_await platform::Wait(kLeaveDelay);
    if (loading) loading->LoadingFunction("EndGame");
}

void ButtonFinish::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("bathCanvas", bathCanvas);
    r.Field("MainButtons", MainButtons);
    r.Field("FinishGame", FinishGame);
    r.Field("endCloud", endCloud);
    r.Field("AnimatorPig8", AnimatorPig8);
    r.Field("LE", LE);
    r.Field("RE", RE);
    r.Field("isExitPig", isExitPig);
    r.Field("a", a);
    r.Field("saveAllPrefs", saveAllPrefs);
    r.Field("loading", loading);
    r.Op("PickEndCloud", this, &ButtonFinish::PickEndCloud);
    r.Op("Button_No", this, &ButtonFinish::Button_No);
    r.Op("Button_Yes", this, &ButtonFinish::Button_Yes);
}

}  // namespace wumple
