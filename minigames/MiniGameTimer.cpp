/*
 * Runs a countdown from gameTime by each frame's delta and rewrites the text only when the whole
 * second changes.
 */
#include "minigames/MiniGameTimer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/runtime/Services.h"
#include "platform/runtime/Time.h"
#include "platform/ui/Text.h"

namespace wumple {

std::string MiniGameTimer::Caption(float secondsLeft) {
    return std::to_string(static_cast<long long>(std::floor(std::max(0.0f, secondsLeft)))) + " sec";
}

void MiniGameTimer::Start() { timer = gameTime; }

void MiniGameTimer::Update() {
    if (timer > 0) timer -= static_cast<float>(services().time->deltaTime);
    // The last frame can overshoot: 0.01 left less a 0.02 frame is -0.01, which floor would turn
    // into -1.
    if (timer <= 0) timer = 0;
    const int whole = static_cast<int>(std::floor(timer));
    // shown_ starts at -1, which no clamped time can equal, so the first update writes the text.
    if (timeText && whole != shown_) {
        shown_ = whole;
        timeText->text = Caption(timer);
    }
}

void MiniGameTimer::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("gameTime", gameTime);
    r.Field("timer", timer);
    r.Field("timeText", timeText);
}

}  // namespace wumple
