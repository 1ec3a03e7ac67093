/*
 * Turns one accepted tap into three sequences running side by side: the acorn's flight, the eating
 * and the coins. While isClicked is up, HP_HoleMove keeps the pig in its hole; OneClicked stays up
 * until MoveToFreeHole clears it. Points are added by coins as they arrive, so the score follows
 * the tap with a delay.
 */
#include "minigames/hp/HP_ZeludMove.h"

#include <cmath>

#include "minigames/UiCoinFlight.h"
#include "minigames/hp/HP_GameSound.h"
#include "minigames/hp/HP_PlayerChangeMove.h"
#include "minigames/hp/HP_Score.h"
#include "platform/anim/Animator.h"
#include "platform/runtime/Services.h"
#include "platform/runtime/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace wumple {

platform::Vec3 HP_ZeludMove::AcornAt(platform::Vec3 from, platform::Vec3 to, float t) {
    // The cosine is 1 at both ends, -1 halfway and 0 at t = 0.25 and 0.75, where the acorn crosses
    // the line. Flying from y 0 to y 4, it is at 2 + 1 = 3 halfway.
    return from + (to - from) * t + platform::Vec3{0, -1, 0} * std::cos(2 * platform::kPi * t);
}

void HP_ZeludMove::Start() {
    // Captures the sound component as set at Start; a later change of hp_GameSound does not reach
    // the ring.
    if (hp_GameSound) coins.ring = [s = hp_GameSound] { s->CoinDzin(); };
}

// The shared flag is tested before newZelud is touched, since the acorn may have been destroyed
// elsewhere and the pointer left dangling.
bool HP_ZeludMove::AcornFlying() const { return acornAlive_ && *acornAlive_ && newZelud && !newZelud->isDestroyed(); }

void HP_ZeludMove::ClickPlayer() {
    if (OneClicked) return;
    isClicked = true;
    OneClicked = true;
    // An acorn still in flight is left to finish. A second one would overwrite newZelud, and both
    // sequences would then move the same object.
    if (!AcornFlying()) StartSequence(Acorn());
    StartSequence(Eat());
    StartSequence(Coins());
}

// Places the acorn, then advances t, which lives in the calling sequence; false ends the flight.
// At speed 1 the flight takes about a second.
bool HP_ZeludMove::StepAcorn(platform::Vec3 from, platform::Vec3 to, float& t) {
    if (!AcornFlying()) return false;
    // A long frame can carry t past 1, say to 1.03; the clamp still ends the flight at t = 1.
    newZelud->transform().SetPosition(AcornAt(from, to, std::min(t, 1.0f)));
    if (t >= 1) {
        scene().Destroy(newZelud);
        newZelud = nullptr;
        // Dropped together with the pointer, so AcornFlying is false at once and the next tap can
        // launch a new acorn.
        acornAlive_.reset();
        return false;
    }
    t += static_cast<float>(services().time->deltaTime) * speedZelud;
    return true;
}

platform::Sequence HP_ZeludMove::Acorn() {
    if (!zeludTemplate || !pointDownCamera || !mouth_Player) co_return;
    newZelud = scene().Instantiate(*zeludTemplate);
    newZelud->transform().SetPosition(pointDownCamera->transform().position());
    newZelud->SetActive(true);
    acornAlive_ = newZelud->aliveFlag();
    const platform::Vec3 from = pointDownCamera->transform().position();
    float t = 0;
    // The mouth is read at every step: the pig may still be rising out of its hole.
    while (StepAcorn(from, mouth_Player->transform().position(), t)) co_await platform::NextFrame();
}

// Releases the hole cycle: isClicked down lets it start again, and b down lets a later tap stop it
// again.
void HP_ZeludMove::DoneEating() {
    if (animator) animator->SetBool("Eat", false);
    isClicked = false;
    if (hp_PlayerChangeMove) hp_PlayerChangeMove->b = false;
}

platform::Sequence HP_ZeludMove::Eat() {
    if (hp_GameSound) hp_GameSound->PlayerEat();
    if (animator) animator->SetBool("Eat", true);
    co_await platform::Wait(EatAnimClip);
    DoneEating();
}

void HP_ZeludMove::LaunchCoin() {
    UiCoinFlight* flight = coins.Launch();
    if (!flight) return;
    // The callback holds the score and not the pig; a coin that lands after the score component is
    // destroyed adds nothing.
    HP_Score* score = hp_Score;
    flight->arrived = [score] {
        if (score && !score->isDestroyed()) score->AddPoint();
    };
}

platform::Sequence HP_ZeludMove::OneCoin() {
    co_await platform::Wait(kCoinDelay);
    LaunchCoin();
}

platform::Sequence HP_ZeludMove::Coins() {
    for (int i = 0; i < clickScoreAdd; ++i) {
        // Each coin waits in a sequence of its own, so the delays overlap: three coins set off at
        // about 0.7, 0.75 and 0.8 seconds, and the ring follows at 0.15 + 1.5 = 1.65.
        StartSequence(OneCoin());
        co_await platform::Wait(0.05f);
    }
    co_await platform::Wait(kRingDelay);
    co_await coins.Ring();
}

void HP_ZeludMove::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("isClicked", isClicked);
    r.Field("OneClicked", OneClicked);
    r.Field("pointDownCamera", pointDownCamera);
    r.Field("zeludTemplate", zeludTemplate);
    r.Field("newZelud", newZelud);
    r.Field("mouth_Player", mouth_Player);
    r.Field("speedZelud", speedZelud);
    r.Field("EatAnimClip", EatAnimClip);
    r.Field("clickScoreAdd", clickScoreAdd);
    coins.Reflect(r);
    r.Field("animator", animator);
    r.Field("hp_PlayerChangeMove", hp_PlayerChangeMove);
    r.Field("hp_GameSound", hp_GameSound);
    r.Field("hp_Score", hp_Score);
    r.Op("ClickPlayer", this, &HP_ZeludMove::ClickPlayer);
}

}  // namespace wumple
