/*
 * Counts each request and answers false before ShowRewarded returns, so done must cope with
 * running inside the call.
 */
#include "platform/services/NoAdNetwork.h"

#include "platform/runtime/Log.h"

namespace wumple::platform {

void NoAdNetwork::ShowRewarded(const std::string&, std::function<void(bool watched)> done) {
    ++requests_;
    if (log_) log_->Info("ads: no ad network in this build; the rewarded ad is not shown");
    if (done) done(false);
}

}  // namespace wumple::platform
