// Vibration for a machine without a motor: every call becomes a developer log line.
#pragma once

#include "platform/services/OutsideServices.h"

namespace wumple::platform {

class Log;

class LogVibration : public Vibration {
public:
    explicit LogVibration(Log* log) : log_(log) {}
    void Vibrate(int milliseconds) override;
    void VibratePattern(const std::vector<int64_t>& pattern, int repeat) override;
    void Cancel() override;

private:
    Log* log_;
};

}  // namespace wumple::platform
