/*
 * Moves the pointing hand in step with the animator. Each LateUpdate matches the current state to
 * an entry of kMotions, picks the side the hand comes from, and works out an offset from the
 * target for the current point of the loop. The target is the cursor's parent object, so moving
 * the cursor to another parent changes the side and the length of a drag. Without a hand, an
 * animator or a matching state, nothing moves.
 */
#include "tutorial/TutCursor.h"

#include <cmath>
#include <string_view>

#include "platform/anim/Animator.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace wumple {

using platform::Vec2;

// The names must equal the animator's state names, because LateUpdate compares them as text. A new
// cursor state needs an entry here, or the hand keeps its last place.
const TutCursor::Motion TutCursor::kMotions[9] = {
    {"CursorPick", 1.0f, Motion::Tap},      {"NeedToKitchen", 1.0f, Motion::Tap},
    {"NeedFeed", 1.8f, Motion::Drag},       {"NeedWash", 1.0f, Motion::Tap},
    {"NeedGubka", 1.8f, Motion::Drag},      {"NeedPickGardrobe", 1.0f, Motion::Tap},
    {"NeedAgeIcon", 1.0f, Motion::Tap},     {"NeedToHospital", 1.0f, Motion::Tap},
    {"NeedToTouch", 1.6f, Motion::Stroke},
};

void TutCursor::CircleEnable() {
    if (circle && !circle->activeSelf()) circle->SetActive(true);
}

void TutCursor::CircleDisable() {
    if (circle && circle->activeSelf()) circle->SetActive(false);
}

// Returns false, with both outputs untouched, when there is no parent, no RectTransform or no
// canvas; callers must then use a default.
bool TutCursor::TargetPlace(Vec2& centre, platform::Rect& canvasRect) const {
    const platform::GameObject* parent = gameObject()->parent();
    const auto* rt = gameObject()->GetComponent<platform::RectTransform>();
    const platform::Canvas* canvas = rt ? rt->canvas() : nullptr;
    if (!parent || !canvas) return false;
    const platform::Rect here = platform::RectTransform::PlacementOf(*parent).units;
    centre = {here.x + here.width * 0.5f, here.y + here.height * 0.5f};
    canvasRect = canvas->UnitRect();
    return true;
}

// Without a known target the drag goes 160 units straight up. Otherwise, a pet point 200 units
// right of and 100 above the target gives (160, 80).
Vec2 TutCursor::DragOffset() const {
    Vec2 from;
    platform::Rect all;
    if (!TargetPlace(from, all)) return {0, 160};
    const Vec2 to{all.x + all.width * 0.5f + petPoint.x, all.y + all.height * 0.5f + petPoint.y};
    // Most of the way: the finger stops on the pet's body, not past it.
    return (to - from) * 0.8f;
}

// Side targets are tested first and win over the height test. On a canvas 1000 units high starting
// at 0, a target centred at 250 lies below the 300 mark and gives Down.
TutCursor::Way TutCursor::WayTo() const {
    for (const platform::GameObject* side : sideTargets)
        if (side == gameObject()->parent()) return Way::Right;
    Vec2 centre;
    platform::Rect all;
    if (!TargetPlace(centre, all)) return Way::Up;
    return centre.y < all.y + all.height * 0.3f ? Way::Down : Way::Up;
}

void TutCursor::LateUpdate() {
    if (!hand || !animator) return;
    const std::string& state = animator->currentState();
    const Motion* motion = nullptr;
    for (const Motion& m : kMotions)
        if (state == m.name) motion = &m;
    if (!motion) return;
    const float t = animator->normalizedTime();
    // Keeps the fraction of the running loop count: 2.25 becomes 0.25, so the motion repeats with
    // the clip.
    const float phase = t - std::floor(t);
    const Way way = WayTo();
    if (handImage) {
        const platform::SpritePtr& want = way == Way::Down ? handDown : way == Way::Right ? handRight : handUp;
        // A missing picture leaves the current sprite in place, though the pivot below still
        // changes.
        if (want && handImage->sprite != want) handImage->sprite = want;
        hand->pivot = way == Way::Down ? tipDown : way == Way::Right ? tipRight : tipUp;
    }
    // The hand waits a little off the spot: below it, above it, or to its left.
    const Vec2 rest = way == Way::Down ? Vec2{16, 20} : way == Way::Right ? Vec2{-22, -10} : Vec2{16, -20};
    Vec2 at = rest;
    switch (motion->kind) {
        case Motion::Tap: {
            // Down over the first half, held a moment, then up.
            const float press = phase < 0.35f ? phase / 0.35f : phase < 0.7f ? 1.0f : 1.0f - (phase - 0.7f) / 0.3f;
            // A full press leaves a fifth of the resting offset: (16, -20) shrinks to (3.2, -4).
            at = rest * (1.0f - 0.8f * press);
            break;
        }
        case Motion::Drag: {
            // Press, carry the finger to the pet, lift and come back.
            const float carry = phase < 0.2f ? 0.0f : phase < 0.75f ? (phase - 0.2f) / 0.55f : 1.0f;
            // The approach ends at the same fifth of the offset that the carry uses, so the hand
            // does not jump at phase 0.2. Halfway there, at 0.1, the factor is 0.6.
            const Vec2 press = phase < 0.2f ? rest * (1.0f - phase / 0.2f * 0.8f) : rest * 0.2f;
            at = press + DragOffset() * carry;
            break;
        }
        case Motion::Stroke: {
            const float swing = std::sin(phase * 2.0f * 3.14159265f);
            // One full sine per loop: 70 units right, back through the middle, 70 left and back.
            at = rest * 0.2f + Vec2{70.0f * swing, 0};
            break;
        }
    }
    hand->anchoredPosition = at;
    // Taking off the pressed offset puts the circle at zero when a carry begins. Taps leave the
    // circle's position alone.
    if (circle)
        if (auto* c = circle->GetComponent<platform::RectTransform>(); c && motion->kind != Motion::Tap)
            c->anchoredPosition = at - rest * 0.2f;
}

void TutCursor::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("circle", circle);
    r.Field("hand", hand);
    r.Field("handImage", handImage);
    r.Field("tipUp", tipUp);
    r.Field("tipDown", tipDown);
    r.Field("animator", animator);
    r.Field("petPoint", petPoint);
    r.Field("sideTargets", sideTargets);
    r.Op("CircleEnable", this, &TutCursor::CircleEnable);
    r.Op("CircleDisable", this, &TutCursor::CircleDisable);
}

}  // namespace wumple
