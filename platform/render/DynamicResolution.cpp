#include "platform/render/DynamicResolution.h"

#include <algorithm>
#include <cmath>

namespace wumple::platform {

void DynamicResolution::Fix(float scale) {
    fixed_ = scale > 0;
    scale_ = fixed_ ? scale : kMax;
    smooth_ = 0;
    wait_ = roomy_ = blocked_ = fitting_ = probeBlocked_ = 0;
    trial_ = probe_ = false;
}

float DynamicResolution::Update(double drawMs, double budgetMs) {
    if (fixed_ || !std::isfinite(drawMs) || budgetMs <= 0) return scale_;
    // A frame counts for at most half again what frames have been costing: a few very long ones
    // in a row (the driver building what a room shows for the first time) barely move it, while
    // frames that stay long still lift it past the budget within ten or so.
    smooth_ = smooth_ > 0 ? smooth_ + (std::min(drawMs, smooth_ * 1.5) - smooth_) * 0.15 : drawMs;
    if (blocked_ > 0) --blocked_;
    if (probeBlocked_ > 0) --probeBlocked_;
    if (wait_ > 0) {
        --wait_;
        return scale_;
    }
    // A step up on probation that ran long, or a step down that did not pay, goes back.
    if (probe_) {
        probe_ = false;
        if (smooth_ > budgetMs * 0.9) {
            probeBlocked_ = kBlockFrames;
            return MoveTo(previous_);
        }
    }
    if (trial_) {
        trial_ = false;
        if (smooth_ > beforeMs_ * 0.95) {
            blocked_ = kBlockFrames;
            return MoveTo(previous_);
        }
    }
    // Past nine tenths of the budget the next hiccup drops a frame.
    if (smooth_ > budgetMs * 0.9 && scale_ > kMin && blocked_ == 0) {
        trial_ = true;
        previous_ = scale_;
        beforeMs_ = smooth_;
        return MoveTo(std::max(kMin, std::round((scale_ - kStep) * 10.0f) / 10.0f));
    }
    // Room enough that the step up (about a fifth more pixels) still fits.
    roomy_ = smooth_ < budgetMs * 0.55 ? roomy_ + 1 : 0;
    fitting_ = scale_ < kMax && smooth_ <= budgetMs * 0.9 ? fitting_ + 1 : 0;
    const bool probe = fitting_ >= kProbeFrames && probeBlocked_ == 0;
    if ((roomy_ >= kRaiseFrames || probe) && scale_ < kMax) {
        probe_ = roomy_ < kRaiseFrames;  // kept only if frames still fit
        previous_ = scale_;
        return MoveTo(std::min(kMax, std::round((scale_ + kStep) * 10.0f) / 10.0f));
    }
    return scale_;
}

float DynamicResolution::MoveTo(float scale) {
    // What frames cost, and how long they fitted, is measured afresh at the new scale after it
    // has settled.
    scale_ = scale;
    smooth_ = 0;
    wait_ = kSettleFrames;
    roomy_ = fitting_ = 0;
    return scale_;
}

}  // namespace wumple::platform
