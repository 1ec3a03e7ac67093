// Tweens of scale, local rotation and position, and of any float through a setter (the UI adds
// anchored moves that way), with delays, easing and completion callbacks, stepped in frame time.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/math/Math.h"

namespace wumple::platform {

class GameObject;
class Tweener;

enum class Ease {
    Linear, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InOutSine, OutBack, OutBounce, OutElastic,
    OutCirc, Flash
};

// Eased progress for t in 0..1; 0 at 0 and 1 at 1 for every curve (OutBack and OutElastic
// overshoot in between). Flash touches the end twice on the way and falls back from it, less
// each time, before it settles there.
float EaseValue(Ease ease, float t);

using TweenId = uint64_t;

// Settings of a tween just started, chained: tweener.Scale(o, {1,1,1}, 0.3f).SetEase(...).
// Setting anything on a tween that has finished does nothing.
class TweenHandle {
public:
    TweenHandle() = default;
    TweenHandle(Tweener* tweener, TweenId id) : tweener_(tweener), id_(id) {}
    TweenHandle& SetEase(Ease ease);
    TweenHandle& SetDelay(float seconds);
    TweenHandle& OnComplete(std::function<void()> fn);
    TweenId id() const { return id_; }
    bool IsActive() const;

private:
    Tweener* tweener_ = nullptr;
    TweenId id_ = 0;
};

// A tween starts from the property's value when its delay has run out, and ends exactly on the
// target value, then calls OnComplete. A tween belongs to an object (the target, or the owner
// given to Float): when that object is destroyed the tween is dropped without completing. The
// tween watches the object's alive flag, so this holds even after the object has been freed or
// across a scene change; Cancel(object) is there for stopping tweens early.
class Tweener {
public:
    Tweener() = default;
    Tweener(const Tweener&) = delete;
    Tweener& operator=(const Tweener&) = delete;

    TweenHandle Scale(GameObject* target, Vec3 to, float duration, Ease ease = Ease::Linear);
    // Interpolates the euler angles, so (0,0,0) -> (0,360,0) turns a full circle.
    TweenHandle LocalRotation(GameObject* target, Vec3 eulerTo, float duration, Ease ease = Ease::Linear);
    TweenHandle LocalPosition(GameObject* target, Vec3 to, float duration, Ease ease = Ease::Linear);
    // owner may be null for a tween that belongs to nobody; its setter must then stay valid.
    TweenHandle Float(GameObject* owner, float from, float to, float duration, std::function<void(float)> setter,
                      Ease ease = Ease::Linear);

    // Advances every tween by dt seconds of frame time. Tweens started by callbacks during a Step
    // begin counting at the next one.
    void Step(double dt);

    // complete: jump to the end value and call OnComplete; otherwise just stop where it is.
    void Cancel(TweenId id, bool complete = false);
    void Cancel(const GameObject* owner, bool complete = false);
    void CancelAll();
    bool IsActive(TweenId id) const;
    bool IsTweening(const GameObject* owner) const;
    std::size_t activeCount() const;

private:
    friend class TweenHandle;
    using Apply = std::function<void(float)>;
    struct Tween {
        TweenId id;
        const GameObject* owner;
        std::shared_ptr<const bool> alive;  // null: owned by nobody
        float duration, delay = 0;
        Ease ease;
        double elapsed = 0;
        std::function<Apply()> begin;  // reads the start value, gives the setter of eased progress
        Apply apply;                   // set once the delay is over
        std::function<void()> onComplete;
        bool done = false;
    };
    TweenHandle Add(GameObject* owner, float duration, Ease ease, std::function<Apply()> begin);
    Tween* Find(TweenId id);
    const Tween* Find(TweenId id) const;
    static bool Alive(const Tween& t) { return !t.alive || *t.alive; }
    void Finish(std::size_t index);  // apply the end value, mark done, call OnComplete

    // Boxed, so a setter or callback that starts tweens mid-Step cannot move the running one.
    std::vector<std::unique_ptr<Tween>> tweens_;
    TweenId nextId_ = 1;
};

}  // namespace wumple::platform
