/*
 * Moves its icon along a line as t grows from 0 to 1, then destroys its own object.
 */
#include "minigames/UiCoinFlight.h"

#include <utility>

#include "platform/runtime/Services.h"
#include "platform/runtime/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/RectTransform.h"

namespace wumple {

void UiCoinFlight::Update() {
    t += static_cast<float>(services().time->deltaTime) * kSpeed;
    // Capped at 1, so a frame that takes t to 1.01 still lands exactly on `to`.
    if (auto* rt = gameObject()->GetComponent<platform::RectTransform>())
        rt->anchoredPosition = from + (to - from) * std::min(t, 1.0f);
    if (t < 1) return;
    // Emptied before it is called, so it cannot run twice.
    if (arrived) std::exchange(arrived, nullptr)();
    scene().Destroy(gameObject());
}

void UiCoinFlight::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("from", from);
    r.Field("to", to);
    r.Field("t", t);
}

}  // namespace wumple
