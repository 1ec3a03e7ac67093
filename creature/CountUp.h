// A count-up that adds its own amount in whole steps over 1 / speed seconds: each frame it adds
// what floor(amount x t) has grown by since the last, so it ends at +amount on whatever the value
// is by then. Several at once add up, and a reset or a spend meanwhile stays.
#pragma once

#include <algorithm>
#include <cmath>

namespace wumple {

class CountUp {
public:
    CountUp(int amount, float speed) : amount_(amount), speed_(speed) {}

    // Advances by dt seconds of frame time; returns what to add now.
    int Step(float dt) {
        t_ = speed_ > 0 ? std::min(1.0f, t_ + dt * speed_) : 1.0f;
        const int magnitude = static_cast<int>(std::floor(static_cast<float>(std::abs(amount_)) * t_));
        const int total = t_ >= 1 ? amount_ : (amount_ < 0 ? -magnitude : magnitude);
        const int step = total - added_;
        added_ = total;
        return step;
    }
    bool done() const { return t_ >= 1; }
    float progress() const { return t_; }

private:
    int amount_;
    float speed_;
    float t_ = 0;
    int added_ = 0;
};

}  // namespace wumple
