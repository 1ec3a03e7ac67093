// Analytics kept in memory: for tests and the script runner's `analytics` command.
#pragma once

#include <string>
#include <vector>

#include "platform/services/OutsideServices.h"

namespace wumple::platform {

class RecordingAnalytics : public Analytics {
public:
    void Event(const std::string& name) override {
        events_.push_back(name);
        ++total_;
    }
    void Flush() override { ++flushes_; }

    // Event names since the previous call, oldest first.
    std::vector<std::string> TakeEvents() {
        std::vector<std::string> out;
        out.swap(events_);
        return out;
    }
    const std::vector<std::string>& pending() const { return events_; }
    std::size_t totalCount() const { return total_; }
    int flushCount() const { return flushes_; }

private:
    std::vector<std::string> events_;
    std::size_t total_ = 0;
    int flushes_ = 0;
};

}  // namespace wumple::platform
