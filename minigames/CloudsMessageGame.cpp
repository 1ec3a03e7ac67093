/*
 * Decides each frame whether the cloud shows, once the tutorial is finished, and then moves it
 * along with the pet. While isGame is set the cloud is held back and timerCloud runs; passing
 * timeForOpenCloud clears isGame.
 */
#include "minigames/CloudsMessageGame.h"

#include "core/AgePlayer.h"
#include "core/Wumple.h"
#include "platform/runtime/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "tutorial/TutorialWumple.h"

namespace wumple {

void CloudsMessageGame::SavePrefs() {
    if (platform::PrefsStore* prefs = services().prefs; prefs && keysLoaded()) prefs->SetInt(kKey, isGame ? 1 : 0);
}

void CloudsMessageGame::LoadKeys() {
    platform::PrefsStore* prefs = services().prefs;
    if (prefs && prefs->HasKey(kKey)) isGame = prefs->GetInt(kKey) == 1;
}

// Acts for ages from 2 up to, but not including, the last stage: 2 to 5 if that is 6. The limits
// are strict, so a hunger of exactly 60 fails. A failed check leaves the cloud as it is.
void CloudsMessageGame::ShowWhenWellKept() {
    const int age = agePlayer->age;
    if (age < 2 || age >= agePlayer->LastStage()) return;
    const Wumple& w = *wumple;
    if (w.hunger > 60 && w.sleep > 60 && w.sick > 30 && w.toilet > 60 && cloudGame) cloudGame->SetActive(!isGame);
}

void CloudsMessageGame::FollowThePet() {
    if (!cloudGame || !cloudGame->activeSelf() || !follow || !toCanvas) return;
    platform::Vec2 at;
    // If the point cannot be mapped to the canvas, the cloud keeps its last position.
    if (!toCanvas(follow->transform().position() + followOffset, at)) return;
    if (auto* rt = cloudGame->GetComponent<platform::RectTransform>()) rt->anchoredPosition = at + canvasOffset;
}

void CloudsMessageGame::Update() {
    if (!agePlayer || !wumple || !tutorialWumple || !tutorialWumple->FINISH_tutoial) return;
    ShowWhenWellKept();
    if (isGame) {
        timerCloud += static_cast<float>(services().time->deltaTime);
        if (timerCloud > timeForOpenCloud) {
            isGame = false;
            // Checked again so the cloud can appear in this same frame.
            ShowWhenWellKept();
        }
    }
    const int age = agePlayer->age;
    if ((age < 2 || age == agePlayer->LastStage()) && cloudGame) cloudGame->SetActive(false);
    // Comes last, so a cloud just shown is placed before the frame ends.
    FollowThePet();
}

void CloudsMessageGame::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("cloudGame", cloudGame);
    r.Field("isGame", isGame);
    r.Field("timerCloud", timerCloud);
    r.Field("timeForOpenCloud", timeForOpenCloud);
    r.Field("wumple", wumple);
    r.Field("agePlayer", agePlayer);
    r.Field("tutorialWumple", tutorialWumple);
    r.Op("SavePrefs", this, &CloudsMessageGame::SavePrefs);
}

}  // namespace wumple
