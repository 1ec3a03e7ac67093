// Rewarded ads where no ad network is linked: nothing is shown, a line in the log says so, and
// the answer is "not watched", so nothing is granted. The ad unit is not logged.
#pragma once

#include "platform/services/OutsideServices.h"

namespace wumple::platform {

class Log;

class NoAdNetwork : public RewardedAdNetwork {
public:
    explicit NoAdNetwork(Log* log) : log_(log) {}
    void ShowRewarded(const std::string& adUnit, std::function<void(bool watched)> done) override;
    int requests() const { return requests_; }

private:
    Log* log_;
    int requests_ = 0;
};

}  // namespace wumple::platform
