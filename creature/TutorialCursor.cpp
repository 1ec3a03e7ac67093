/*
 * Moves the tutorial's arrow by code, using the animator only as a set of bools that name the
 * current hint. Update advances its own clock, takes the first hint that is up, works out a
 * position and a direction from it, and writes both to the arrow.
 */
#include "creature/TutorialCursor.h"

#include <cmath>

#include "platform/anim/Animator.h"
#include "platform/runtime/Services.h"
#include "platform/runtime/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace wumple {

void TutorialCursor::Update() {
    if (!animator || !arrow) return;
    auto* rt = arrow->GetComponent<platform::RectTransform>();
    if (!rt) return;
    t_ += static_cast<float>(services().time->deltaTime);
    // Swings between 0 and 12 about once a second; the pointing hints below add it to their
    // offset.
    const float nod = 12 * (0.5f + 0.5f * std::sin(t_ * 6));
    platform::Vec2 at{0, -60};
    float angle = 90;  // pointing up
    // The order of the tests matters if several bools are up, as the first one wins. This hint
    // drags from the origin to (420, 260) in 1.6 s, then jumps back; at 0.8 s it is at (210, 130).
    if (animator->GetBool("DropFood")) {
        const float k = std::fmod(t_, 1.6f) / 1.6f;
        at = {k * 420, k * 260};
        angle = 45;
    } else if (animator->GetBool("Gubka")) {
        // A scrubbing motion: x runs from -210 to -70 while y bobs by 10 at twice the rate.
        at = {-140 + 70 * std::sin(t_ * 5), 10 * std::cos(t_ * 10)};
        angle = 135;
    } else if (animator->GetBool("Dush")) {
        at = {40 * std::sin(t_ * 3), 20 + 10 * std::cos(t_ * 6)};
        angle = 90;
    } else if (animator->GetBool("UpLeft")) {
        at = {50 + nod, -50 - nod};
        angle = 135;
    } else if (animator->GetBool("RightUp")) {
        at = {-50 - nod, -50 - nod};
        angle = 45;
    } else if (animator->GetBool("DownRight")) {
        at = {-50 - nod, 50 + nod};
        angle = -45;
    } else {
        at = {0, -60 - nod};
    }
    rt->anchoredPosition = at;
    // The angle only chooses between two sprites: 135 gives pointLeft, while 90, 45 and -45 give
    // pointRight.
    if (auto* image = arrow->GetComponent<platform::Image>()) image->sprite = angle > 90 ? pointLeft : pointRight;
}

void TutorialCursor::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("animator", animator);
    r.Field("arrow", arrow);
}

}  // namespace wumple
