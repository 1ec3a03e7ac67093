#include "platform/services/RecordingReviewService.h"

namespace wumple::platform {

void RecordingReviewService::RequestReview(std::function<void(bool started)> done) {
    ++requests_;
    if (done) pending_.push_back([done = std::move(done), ok = requestSucceeds] { done(ok); });
}

void RecordingReviewService::LaunchReview(std::function<void()> done) {
    ++launches_;
    if (done) pending_.push_back(std::move(done));
}

void RecordingReviewService::Step() {
    // Results of calls made by these callbacks wait for the next Step.
    std::vector<std::function<void()>> due;
    due.swap(pending_);
    for (auto& fn : due) fn();
}

}  // namespace wumple::platform
