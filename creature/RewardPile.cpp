/*
 * Start records each icon's size, place and tilt and shrinks it to nothing. Fly puts the icons
 * back to that record, sends the first few to the counter one after another, and starts two
 * sequences beside the tweens: one for the sounds, one for the money. The amount does not depend
 * on the icons, so it is paid in full even if none fly. Subclasses supply the balance, its saving,
 * the clip and the sound delay.
 */
#include "creature/RewardPile.h"

#include "creature/Attack.h"
#include "creature/CountUp.h"
#include "pet/UI_Sounds.h"
#include "platform/runtime/Services.h"
#include "platform/runtime/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/services/Tweener.h"
#include "platform/ui/RectTransform.h"

namespace wumple {

using platform::Ease;
using platform::GameObject;
using platform::RectTransform;
using platform::Vec2;

namespace {

void SetSize(GameObject* icon, Vec2 size) {
    if (auto* rt = icon->GetComponent<RectTransform>()) rt->sizeDelta = size;
}

}  // namespace

void RewardPile::Start() {
    icons_.clear();
    sizes_.clear();
    InitialPos.clear();
    InitialRotation.clear();
    if (!pile) return;
    for (std::size_t i = 0; i < pile->childCount(); ++i) {
        GameObject* icon = pile->child(i);
        auto* rt = icon->GetComponent<RectTransform>();
        // Icons without a RectTransform are left out of all the lists, which keeps the indices in
        // step and lets Fly use the component unchecked. InitialPos holds two floats per icon:
        // icon 2 has its x at index 4 and its y at 5.
        if (!rt) continue;
        icons_.push_back(icon);
        sizes_.push_back(rt->sizeDelta);
        InitialPos.push_back(rt->anchoredPosition.x);
        InitialPos.push_back(rt->anchoredPosition.y);
        InitialRotation.push_back(icon->transform().localEulerAngles().z);
        SetSize(icon, {0, 0});  // unseen until it flies
    }
}

// Refreshed every frame, but Fly reads it once at launch, so an attack that begins mid-flight does
// not shift icons already on their way.
void RewardPile::Update() { attackOffset = attack && attack->isAttack ? offsetY : 0; }

void RewardPile::Fly(int icons, int amount) {
    platform::Tweener* tweener = services().tweener;
    if (pile) pile->SetActive(true);
    // Where the counter is, in the pile's own units.
    Vec2 target{};
    if (anchor && pile) {
        const platform::Rect to = RectTransform::PlacementOf(*anchor).units;
        const platform::Rect from = RectTransform::PlacementOf(*pile).units;
        // The counter's centre, measured from the pile's corner: a counter at x 800 and 100 wide,
        // with the pile at x 300, gives 800 + 50 - 300 = 550.
        target = Vec2{to.x + to.width * 0.5f - from.x, to.y + to.height * 0.5f - from.y};
    }
    const int n = std::min<int>(icons, static_cast<int>(icons_.size()));
    for (std::size_t i = 0; i < icons_.size(); ++i) {
        GameObject* icon = icons_[i];
        auto* rt = icon->GetComponent<RectTransform>();
        // A flight may start while the last one still runs; its tweens have to go first, or they
        // would keep writing the size and position reset below.
        if (tweener) tweener->Cancel(icon);
        const Vec2 start{InitialPos[2 * i], InitialPos[2 * i + 1] - attackOffset};
        rt->anchoredPosition = start;
        icon->transform().SetLocalEulerAngles({0, 0, InitialRotation[i]});
        SetSize(icon, {0, 0});
        // The reset above covers all icons, so those beyond n stay at size zero for this flight.
        if (static_cast<int>(i) >= n || !tweener) continue;
        const float d = 0.1f * static_cast<float>(i);
        const Vec2 size = sizes_[i];
        // The lambdas capture by value because they run long after Fly has returned.
        tweener->Float(icon, 0, 1, 0.1f, [icon, size](float v) { SetSize(icon, size * v); }, Ease::OutBack).SetDelay(d);
        tweener->Float(icon, 0, 1, 1.0f, [rt, start, target](float t) { rt->anchoredPosition = start + (target - start) * t; },
                       Ease::OutCirc)
            .SetDelay(d);
        tweener->LocalRotation(icon, {0, 0, 0}, 0.5f, Ease::Flash);
        // Icon 3, for example, waits 0.3 s, flies until 1.3 s and shrinks away from 1.6 to 1.9 s.
        tweener->Float(icon, 1, 0, 0.3f, [icon, size](float v) { SetSize(icon, size * v); }, Ease::OutBack)
            .SetDelay(d + 1.3f);
    }
    StartSequence(SoundsCorut(n));
    Pay(amount);
}

void RewardPile::Pay(int amount) { StartSequence(CountUpCorut(amount)); }

platform::Sequence RewardPile::SoundsCorut(int icons) {
    co_await platform::Wait(SoundDelay());
    for (int i = 0; i < icons; ++i) {
        if (ui_sounds) ui_sounds->PlayOneShot(RewardClip());
        // The same 0.1 s step as between the icons' launches, so the sounds keep pace with them.
        co_await platform::Wait(0.1f);
    }
}

platform::Sequence RewardPile::CountUpCorut(int amount) {
    CountUp count(amount, 0.5f);
    while (true) {
        // Adds only this frame's share to the live balance, so other changes made during the count
        // survive. The step comes before the done check, otherwise the last share would be lost.
        Balance() += count.Step(static_cast<float>(services().time->deltaTime));
        if (count.done()) break;
        co_await platform::NextFrame();
    }
    SaveBalance();
}

void RewardPile::ReflectPile(platform::Reflector& r, const char* pileName, const char* anchorName) {
    Component::Reflect(r);
    r.Field(pileName, pile);
    r.Field("coinNo", coinNo);
    r.Field("InitialPos", InitialPos);
    r.Field("InitialRotation", InitialRotation);
    r.Field("offsetY", offsetY);
    r.Field("attackOffset", attackOffset);
    r.Field("attack", attack);
    r.Field(anchorName, anchor);
    r.Field("ui_sounds", ui_sounds);
}

}  // namespace wumple
