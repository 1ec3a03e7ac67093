// Analytics kept in the browser: the same JSON lines as analytics.jsonl on the desktop, in one
// local-storage key, the newest kMaxBytes of them.
#pragma once

#include <string>
#include <vector>

#include "platform/services/OutsideServices.h"

namespace wumple::platform {

class Log;

class WebAnalytics : public Analytics {
public:
    static constexpr std::size_t kMaxBytes = 64 * 1024;
    static constexpr const char* kKey = "wumple.analytics";

    WebAnalytics(const Clock* clock, Log* log) : clock_(clock), log_(log) {}
    ~WebAnalytics() override { Flush(); }

    void Event(const std::string& name) override;
    void Flush() override;

private:
    const Clock* clock_;
    Log* log_;
    std::vector<std::string> lines_;
    bool failureLogged_ = false;
};

}  // namespace wumple::platform
