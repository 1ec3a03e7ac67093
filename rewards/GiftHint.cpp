/*
 * Shows the hint while the gift is active and untapped, and bobs it around the position recorded
 * in Start. Update switches the object only when its state differs from the wanted one.
 */
#include "rewards/GiftHint.h"

#include <cmath>

#include "platform/runtime/Services.h"
#include "platform/runtime/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "rewards/Gift.h"

namespace wumple {

void GiftHint::Start() {
    if (auto* rt = hint ? hint->GetComponent<platform::RectTransform>() : nullptr) rest_ = rt->anchoredPosition;
}

void GiftHint::Update() {
    if (!hint) return;
    const bool shown = gift && gift->pickCount == 0 && gift->gameObject()->activeInHierarchy();
    if (hint->activeSelf() != shown) hint->SetActive(shown);
    if (!shown) return;
    time_ += static_cast<float>(services().time->deltaTime);
    // Computed from rest_ each frame rather than added to the current position, so the hint cannot
    // drift. At 5 radians a second one bob takes about 1.26 seconds.
    if (auto* rt = hint->GetComponent<platform::RectTransform>())
        rt->anchoredPosition = rest_ + platform::Vec2{0, bob * std::sin(time_ * 5.0f)};
}

void GiftHint::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("gift", gift);
    r.Field("hint", hint);
    r.Field("bob", bob);
}

}  // namespace wumple
