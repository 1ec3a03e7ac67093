#include "creature/UiPulse.h"

#include <cmath>

#include "platform/anim/Animator.h"
#include "platform/runtime/Services.h"
#include "platform/runtime/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace wumple {

void UiPulse::Start() {
    if (auto* rt = gameObject()->GetComponent<platform::RectTransform>()) {
        rest_ = rt->sizeDelta;
        hasRest_ = true;
    }
}

bool UiPulse::Playing() const {
    if (player) return player->isPlaying();
    if (animator) return !animator->currentState().empty() && animator->currentState() != idleState;
    return true;
}

void UiPulse::LateUpdate() {
    auto* rt = gameObject()->GetComponent<platform::RectTransform>();
    if (!rt || !hasRest_) return;
    const bool playing = Playing();
    if (hiddenWhileIdle)
        if (auto* g = gameObject()->GetComponent<platform::Graphic>(); g && g->enabled() != playing) g->SetEnabled(playing);
    if (!playing) {
        t_ = 0;
        rt->sizeDelta = rest_;
        return;
    }
    t_ += static_cast<float>(services().time->deltaTime);
    const float swell = 1 + amount * std::sin(t_ / period * 2 * platform::kPi);
    rt->sizeDelta = rest_ * swell;
}

void UiPulse::OnDisable() {
    t_ = 0;
    if (auto* rt = gameObject()->GetComponent<platform::RectTransform>(); rt && hasRest_) rt->sizeDelta = rest_;
}

void UiPulse::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("player", player);
    r.Field("animator", animator);
    r.Field("idleState", idleState);
    r.Field("amount", amount);
    r.Field("period", period);
    r.Field("hiddenWhileIdle", hiddenWhileIdle);
}

}  // namespace wumple
