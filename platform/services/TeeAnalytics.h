// Analytics sent to several sinks at once (the file and the script runner's record).
#pragma once

#include <string>
#include <vector>

#include "platform/services/OutsideServices.h"

namespace wumple::platform {

class TeeAnalytics : public Analytics {
public:
    TeeAnalytics() = default;
    explicit TeeAnalytics(std::vector<Analytics*> sinks) : sinks_(std::move(sinks)) {}
    void Add(Analytics* sink) {
        if (sink) sinks_.push_back(sink);
    }
    void Event(const std::string& name) override {
        for (Analytics* s : sinks_)
            if (s) s->Event(name);
    }
    void Flush() override {
        for (Analytics* s : sinks_)
            if (s) s->Flush();
    }

private:
    std::vector<Analytics*> sinks_;
};

}  // namespace wumple::platform
