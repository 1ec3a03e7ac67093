/*
 * Runs timed changes of object properties and floats: a tween is queued with a closure that reads
 * the start value later, and Step turns elapsed time into eased progress for its setter. Handles
 * find their tween by id, so one kept past the end does no harm. Finishing or cancelling only
 * marks a tween done; the entry stays in the list until the end of a Step, which keeps indexes
 * valid while callbacks run. Setters hold raw object pointers, so the alive flag is tested before
 * one is called.
 */
#include "platform/services/Tweener.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/GameObject.h"

namespace wumple::platform {

// Clamping first keeps the curves within their domain, such as the square root in OutCirc, which
// would be NaN for a t far outside 0..1.
float EaseValue(Ease ease, float t) {
    t = Clamp01(t);
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1 - (1 - t) * (1 - t);
        // Two half curves that meet at 0.5: t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.0f) / 2;
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: return 1 - std::pow(1 - t, 3.0f);
        case Ease::InOutCubic: return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.0f) / 2;
        case Ease::InOutSine: return -(std::cos(kPi * t) - 1) / 2;
        // Passes the end and comes back: t = 0.5 already gives about 1.088.
        case Ease::OutBack: {
            constexpr float c1 = 1.70158f, c3 = c1 + 1;
            return 1 + c3 * std::pow(t - 1, 3.0f) + c1 * std::pow(t - 1, 2.0f);
        }
        // Four parabolas, each shifted to its own lowest or highest point. For t = 0.5 the second
        // applies: t becomes about -0.045 and the result is about 0.766.
        case Ease::OutBounce: {
            constexpr float n1 = 7.5625f, d1 = 2.75f;
            if (t < 1 / d1) return n1 * t * t;
            if (t < 2 / d1) {
                t -= 1.5f / d1;
                return n1 * t * t + 0.75f;
            }
            if (t < 2.5f / d1) {
                t -= 2.25f / d1;
                return n1 * t * t + 0.9375f;
            }
            t -= 2.625f / d1;
            return n1 * t * t + 0.984375f;
        }
        case Ease::OutElastic: {
            if (t <= 0) return 0;
            // The formula alone would give about 1.0005 at t = 1, so the end is returned exactly.
            if (t >= 1) return 1;
            constexpr float c4 = 2 * kPi / 3;
            return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * c4) + 1;
        }
        case Ease::OutCirc: return std::sqrt(1 - (t - 1) * (t - 1));
        // The cosine is zero at t = 0.2, 0.6 and 1, where the value is 1; between them it drops to
        // 0.4 at t = 0.4 and 0.8 at t = 0.8.
        case Ease::Flash: return 1 - (1 - t) * std::abs(std::cos(2.5f * kPi * t));
    }
    return t;
}

TweenHandle& TweenHandle::SetEase(Ease ease) {
    if (auto* t = tweener_ ? tweener_->Find(id_) : nullptr) t->ease = ease;
    return *this;
}

// The delay counts from the tween's first Step, not from this call, because elapsed time isn't
// reset here. Negative delays become 0.
TweenHandle& TweenHandle::SetDelay(float seconds) {
    if (auto* t = tweener_ ? tweener_->Find(id_) : nullptr) t->delay = std::max(0.0f, seconds);
    return *this;
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> fn) {
    if (auto* t = tweener_ ? tweener_->Find(id_) : nullptr) t->onComplete = std::move(fn);
    return *this;
}

bool TweenHandle::IsActive() const { return tweener_ && tweener_->IsActive(id_); }

// Only queues the tween: begin isn't called until the delay is over, so even a zero duration
// changes nothing before the next Step or a completing Cancel.
TweenHandle Tweener::Add(GameObject* owner, float duration, Ease ease, std::function<Apply()> begin) {
    Tween t;
    t.id = nextId_++;
    t.owner = owner;
    // Shares the flag rather than asking the object, which may be freed before the tween is next
    // looked at.
    if (owner) t.alive = owner->aliveFlag();
    t.duration = std::max(0.0f, duration);
    t.ease = ease;
    t.begin = std::move(begin);
    const TweenId id = t.id;
    tweens_.push_back(std::make_unique<Tween>(std::move(t)));
    return {this, id};
}

TweenHandle Tweener::Scale(GameObject* target, Vec3 to, float duration, Ease ease) {
    if (!target) return {};
    return Add(target, duration, ease, [target, to]() -> Apply {
        // Read when the tween starts to move, so changes made to the scale during the delay are
        // kept as the start.
        Vec3 from = target->transform().localScale;
        return [target, from, to](float e) { target->transform().localScale = Lerp(from, to, e); };
    });
}

TweenHandle Tweener::LocalRotation(GameObject* target, Vec3 eulerTo, float duration, Ease ease) {
    if (!target) return {};
    return Add(target, duration, ease, [target, eulerTo]() -> Apply {
        Vec3 from = target->transform().localEulerAngles();
        return [target, from, eulerTo](float e) { target->transform().SetLocalEulerAngles(Lerp(from, eulerTo, e)); };
    });
}

TweenHandle Tweener::LocalPosition(GameObject* target, Vec3 to, float duration, Ease ease) {
    if (!target) return {};
    return Add(target, duration, ease, [target, to]() -> Apply {
        Vec3 from = target->transform().localPosition;
        return [target, from, to](float e) { target->transform().localPosition = Lerp(from, to, e); };
    });
}

TweenHandle Tweener::Float(GameObject* owner, float from, float to, float duration,
                           std::function<void(float)> setter, Ease ease) {
    if (!setter) return {};
    return Add(owner, duration, ease, [from, to, setter = std::move(setter)]() -> Apply {
        return [from, to, setter](float e) { setter(Lerp(from, to, e)); };
    });
}

// Done tweens count as missing even while they are still in the list.
Tweener::Tween* Tweener::Find(TweenId id) {
    for (auto& t : tweens_)
        if (t->id == id && !t->done) return t.get();
    return nullptr;
}

const Tweener::Tween* Tweener::Find(TweenId id) const {
    for (auto& t : tweens_)
        if (t->id == id && !t->done) return t.get();
    return nullptr;
}

void Tweener::Finish(std::size_t index) {
    Tween& t = *tweens_[index];
    // A tween completed during its delay, or in its first moving Step, has no setter yet.
    if (!t.apply) t.apply = t.begin();
    t.apply(1.0f);
    // Marked before the callback runs, so there the tween is already inactive and cancelling it
    // does nothing.
    t.done = true;
    // Moved out first: the callback may cancel this very tween or start others.
    auto fn = std::move(t.onComplete);
    if (fn) fn();
}

void Tweener::Step(double dt) {
    if (dt < 0) dt = 0;
    // The count is fixed here because callbacks may append tweens during the loop.
    const std::size_t n = tweens_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Tween& t = *tweens_[i];
        if (t.done) continue;
        if (!Alive(t)) {
            t.done = true;
            continue;
        }
        t.elapsed += dt;
        if (t.elapsed < double(t.delay)) continue;
        // Time left over from the delay goes into the motion: a delay of 0.1 and a first dt of
        // 0.25 give a run of 0.15.
        const double run = t.elapsed - double(t.delay);
        if (t.duration <= 0 || run >= double(t.duration)) {
            Finish(i);
            continue;
        }
        if (!t.apply) t.apply = t.begin();
        t.apply(EaseValue(t.ease, float(run / double(t.duration))));
    }
    std::erase_if(tweens_, [](const std::unique_ptr<Tween>& t) { return t->done; });
}

void Tweener::Cancel(TweenId id, bool complete) {
    for (std::size_t i = 0; i < tweens_.size(); ++i) {
        if (tweens_[i]->id != id || tweens_[i]->done) continue;
        // A tween whose object is gone is stopped without completing, since its setter would use a
        // dead pointer.
        if (complete && Alive(*tweens_[i]))
            Finish(i);
        else
            tweens_[i]->done = true;
        return;
    }
}

void Tweener::Cancel(const GameObject* owner, bool complete) {
    if (!owner) return;
    // Ids first: completion callbacks may add tweens.
    std::vector<TweenId> ids;
    for (auto& t : tweens_)
        if (!t->done && t->owner == owner && Alive(*t)) ids.push_back(t->id);
    for (TweenId id : ids) Cancel(id, complete);
}

// No end values are applied and no callbacks run; the entries are removed at the next Step.
void Tweener::CancelAll() {
    for (auto& t : tweens_) t->done = true;
}

// A tween still waiting out its delay counts as active.
bool Tweener::IsActive(TweenId id) const {
    const Tween* t = Find(id);
    return t && Alive(*t);
}

bool Tweener::IsTweening(const GameObject* owner) const {
    return owner && std::any_of(tweens_.begin(), tweens_.end(),
                                [owner](const auto& t) { return !t->done && t->owner == owner && Alive(*t); });
}

std::size_t Tweener::activeCount() const {
    return std::size_t(
        std::count_if(tweens_.begin(), tweens_.end(), [](const auto& t) { return !t->done && Alive(*t); }));
}

}  // namespace wumple::platform
