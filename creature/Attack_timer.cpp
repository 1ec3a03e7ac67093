/*
 * Counts the attack's seconds while Attack::isAttack holds and turns them into the text on screen.
 * Once the count passes timeAttack, finishTimer goes up and stays up until the attack is over;
 * Attack::Update reads it to begin the end.
 */
#include "creature/Attack_timer.h"

#include <algorithm>
#include <cmath>

#include "creature/Attack.h"
#include "platform/runtime/Services.h"
#include "platform/runtime/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"

namespace wumple {

namespace {

// Expects v of 0 or more, which Format makes sure of by clamping.
std::string TwoDigits(int v) { return (v < 10 ? "0" : "") + std::to_string(v); }

}  // namespace

std::string Attack_timer::Format(float timeAttack, float elapsed) {
    // With 60 and 12.5 the floor of 47.5 gives "00:47". With 60 and 60.4 it gives -1, and both
    // clamps turn that into "00:00".
    const int remaining = static_cast<int>(std::floor(timeAttack - elapsed));
    const int minutes = std::max(0, static_cast<int>(std::floor(remaining / 60.0f)));
    const int seconds = std::max(0, remaining - minutes * 60);
    return TwoDigits(minutes) + ":" + TwoDigits(seconds);
}

void Attack_timer::Update() {
    timerOn = attack && attack->isAttack;
    if (timerObj && timerObj->activeSelf() != timerOn) timerObj->SetActive(timerOn);
    if (!timerOn) {
        timer = 0;
        finishTimer = false;
        return;
    }
    // Built before this frame's time is added, so the first frame shows the whole time, "01:00"
    // for 60. The last second reads "00:00" before the time is really up.
    const std::string text = Format(timeAttack, timer);
    if (timerText && timerText->text != text) timerText->text = text;
    const float remaining = std::floor(timeAttack - timer);
    minutes = std::max(0.0f, std::floor(remaining / 60));
    seconds = std::max(0.0f, remaining - minutes * 60);
    timer += static_cast<float>(services().time->deltaTime);
    if (timer > timeAttack) finishTimer = true;
}

void Attack_timer::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("timer", timer);
    r.Field("timeAttack", timeAttack);
    r.Field("timerObj", timerObj);
    r.Field("timerText", timerText);
    r.Field("attack", attack);
    r.Field("timerOn", timerOn);
    r.Field("finishTimer", finishTimer);
    r.Field("seconds", seconds);
    r.Field("minutes", minutes);
}

}  // namespace wumple
