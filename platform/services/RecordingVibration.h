// Vibration that keeps every call, for tests.
#pragma once

#include "platform/services/OutsideServices.h"

namespace wumple::platform {

// Each recorder fills the fields its kind doesn't use with their defaults, so the memberwise ==
// works on whole calls: Vibrate(40) equals {Vibrate, 40, {}, -1}.
struct VibrationCall {
    enum class Kind { Vibrate, Pattern, Cancel };
    Kind kind = Kind::Vibrate;
    int milliseconds = 0;          // Vibrate
    std::vector<int64_t> pattern;  // Pattern
    int repeat = -1;               // Pattern
    bool operator==(const VibrationCall&) const = default;
};

class RecordingVibration : public Vibration {
public:
    void Vibrate(int milliseconds) override { calls.push_back({VibrationCall::Kind::Vibrate, milliseconds, {}, -1}); }
    // The pattern is copied, so the record keeps its value after the caller changes or frees its
    // own.
    void VibratePattern(const std::vector<int64_t>& pattern, int repeat) override {
        calls.push_back({VibrationCall::Kind::Pattern, 0, pattern, repeat});
    }
    void Cancel() override { calls.push_back({VibrationCall::Kind::Cancel, 0, {}, -1}); }

    // Calls since the previous Take.
    std::vector<VibrationCall> TakeCalls() {
        // Swapping with an empty vector hands over the record and clears it in one step.
        std::vector<VibrationCall> out;
        out.swap(calls);
        return out;
    }
    std::vector<VibrationCall> calls;
};

}  // namespace wumple::platform
