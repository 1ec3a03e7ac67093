/*
 * Folds each frame's timings into running averages, histograms and a ring of recent draw costs.
 */
#include "platform/runtime/FrameStats.h"

#include <algorithm>
#include <cmath>

namespace wumple::platform {

void FrameStats::Add(double intervalMs, double drawMs) {
    ++frames_;
    constexpr double kSmooth = 0.1;
    if (intervalMs > 0) {
        // The first sample sets the average outright, so it need not climb from 0; after that 10
        // followed by 20 gives 11.
        interval_ = interval_ > 0 ? interval_ + (intervalMs - interval_) * kSmooth : intervalMs;
        Put(intervalHist_, intervalCount_, intervalMs);
    }
    draw_ = draw_ > 0 ? draw_ + (drawMs - draw_) * kSmooth : drawMs;
    Put(drawHist_, drawCount_, drawMs);
    recent_[std::size_t(next_)] = float(drawMs);
    // Now the slot of the oldest entry, where a reader of the ring starts.
    next_ = (next_ + 1) % kRecent;
}

void FrameStats::Put(std::vector<uint32_t>& hist, int64_t& count, double ms) {
    if (!std::isfinite(ms) || ms < 0) return;
    hist[std::size_t(std::min<double>(kBuckets - 1, ms * 10.0))] += 1;
    ++count;
}

double FrameStats::Percentile(const std::vector<uint32_t>& hist, int64_t count, double p) {
    if (count == 0) return 0;
    // The rank of the wanted sample: 200 samples at p 0.5 ask for the 100th smallest, and if that
    // falls in bucket 166 the answer is its middle, 16.65 ms.
    const int64_t want = std::max<int64_t>(1, int64_t(std::ceil(std::clamp(p, 0.0, 1.0) * double(count))));
    int64_t seen = 0;
    for (std::size_t i = 0; i < hist.size(); ++i) {
        seen += hist[i];
        if (seen >= want) return (double(i) + 0.5) / 10.0;
    }
    return double(kBuckets) / 10.0;
}

}  // namespace wumple::platform
