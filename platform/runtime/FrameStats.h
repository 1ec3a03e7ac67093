// What the frames of a window cost: the time between frames (the rate the player sees) and the
// time spent drawing each one (what the frame rate could be), smoothed for a readout, the last
// couple of seconds for a graph, and the whole run as a histogram for a report at the end.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace wumple::platform {

class FrameStats {
public:
    static constexpr int kRecent = 120;

    // intervalMs <= 0: the first frame, which has no interval yet.
    void Add(double intervalMs, double drawMs);

    double intervalMs() const { return interval_; }
    double drawMs() const { return draw_; }
    double fps() const { return interval_ > 0 ? 1000.0 / interval_ : 0.0; }
    // The draw costs of the last kRecent frames, oldest first.
    const std::array<float, kRecent>& recentDraws() const { return recent_; }
    int recentOffset() const { return next_; }

    int64_t frames() const { return frames_; }
    // p in 0..1 over the whole run, to the histogram's 0.1 ms.
    double DrawPercentile(double p) const { return Percentile(drawHist_, drawCount_, p); }
    double IntervalPercentile(double p) const { return Percentile(intervalHist_, intervalCount_, p); }

private:
    static constexpr int kBuckets = 4000;  // 0.1 ms each; longer frames go in the last
    static void Put(std::vector<uint32_t>& hist, int64_t& count, double ms);
    static double Percentile(const std::vector<uint32_t>& hist, int64_t count, double p);

    double interval_ = 0, draw_ = 0;
    std::array<float, kRecent> recent_{};
    int next_ = 0;
    int64_t frames_ = 0, drawCount_ = 0, intervalCount_ = 0;
    std::vector<uint32_t> drawHist_ = std::vector<uint32_t>(kBuckets), intervalHist_ = std::vector<uint32_t>(kBuckets);
};

}  // namespace wumple::platform
