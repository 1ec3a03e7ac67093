/*
 * Puts droppings on the bathroom floor when the game loads, from the saved count and the time
 * spent away. LoadKeys works out the number and Place makes the copies under KakaParent. From then
 * on the children of KakaParent are the record: Update shows or hides them with the bathroom, and
 * SavePrefsKaka stores how many there are.
 */
#include "rooms/Kaka.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/AgePlayer.h"
#include "core/TimeGame.h"
#include "core/Wumple.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/runtime/Services.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace wumple {

namespace {

// Before hatching and at stage 8 the floor stays clean, whatever was saved.
bool CleanStage(int age) { return age == 0 || age == 1 || age == 8; }

// Halves go to the even neighbour: 2.5 -> 2, 3.5 -> 4.
float RoundHalfEven(float x) {
    const float down = std::floor(x);
    const float frac = x - down;
    if (frac < 0.5f) return down;
    if (frac > 0.5f) return down + 1;
    return std::fmod(down, 2.0f) == 0 ? down : down + 1;
}

}  // namespace

void Kaka::Start() { EnsureLoaded(); }

void Kaka::LoadKeys() {
    float n = static_cast<float>(services().prefs->GetInt("KolvoKaka"));
    // Without an agePlayer the age is 0, a clean stage, so nothing is placed.
    const int age = agePlayer ? agePlayer->age : 0;
    const int spots = static_cast<int>(KakaPointsTransforms.size());
    // At kNeedsToGo or above, the time away adds nothing and the saved count stands.
    if (wumple && wumple->toilet < kNeedsToGo) {
        if (CleanStage(age)) {
            n = 0;
        } else {
            const float away = timeGame ? timeGame->exitTime : 0;
            // With 900 away, a timeToKaka of 600 and 1 saved, this is 1.5 + 1 = 2.5, which rounds
            // to 2 if there are enough spots.
            n = away / timeToKaka + n;
            if (n > static_cast<float>(spots)) n = static_cast<float>(spots);
            n = RoundHalfEven(n);
        }
    }
    kolvoKakaExitTime = n;
    // The stage is tested again because the branch above may have been skipped with a saved count
    // still in n.
    if (n > 0 && !CleanStage(age)) Place(static_cast<int>(std::min(n, static_cast<float>(kMaxOnFloor))));
}

void Kaka::Place(int n) {
    if (!kakaModel || !KakaParent) return;
    // Stored droppings may outnumber the spots of this scene; the extra ones have nowhere to lie.
    n = std::min(n, static_cast<int>(KakaPointsTransforms.size()));
    const bool shown = bathroomRoom && bathroomRoom->activeInHierarchy();
    for (int i = 0; i < n; ++i) {
        platform::GameObject* spot = KakaPointsTransforms[static_cast<std::size_t>(i)];
        // An empty spot is passed over without a substitute, so fewer than n may be placed.
        if (!spot) continue;
        platform::GameObject* kaka = scene().Instantiate(*kakaModel, KakaParent);
        kaka->transform().SetPosition(spot->transform().position());
        kaka->transform().SetRotation(spot->transform().rotation());
        // Set at once, so a new copy matches the room before the next Update.
        kaka->SetActive(shown);
    }
}

void Kaka::Update() {
    if (!KakaParent) return;
    const bool shown = bathroomRoom && bathroomRoom->activeInHierarchy();
    for (const auto& kaka : KakaParent->children()) kaka->SetActive(shown);
}

// Counts hidden droppings too, so saving outside the bathroom loses none.
int Kaka::Count() const {
    return KakaParent ? static_cast<int>(KakaParent->childCount()) : 0;
}

void Kaka::SavePrefsKaka() { services().prefs->SetInt("KolvoKaka", Count()); }

void Kaka::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("KakaPointsTransforms", KakaPointsTransforms);
    r.Field("kakaModel", kakaModel);
    r.Field("KakaParent", KakaParent);
    r.Field("timeToKaka", timeToKaka);
    r.Field("kolvoKakaExitTime", kolvoKakaExitTime);
    r.Field("wumple", wumple);
    r.Field("timeGame", timeGame);
    r.Field("agePlayer", agePlayer);
    r.Field("bathroomRoom", bathroomRoom);
    r.Op("SavePrefsKaka", this, &Kaka::SavePrefsKaka);
    r.Op("Count", 0, [this](const platform::OpArgs&, std::string&) { return std::to_string(Count()); });
}

}  // namespace wumple
