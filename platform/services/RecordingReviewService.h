// The in-app review flow where there is no store: requests and launches are recorded, and their
// results arrive on the game thread at the next Step, as the phone's would a moment later. The
// desktop and the page have no store: they set requestSucceeds to false, so no flow can start.
#pragma once

#include <functional>
#include <vector>

#include "platform/services/OutsideServices.h"

namespace wumple::platform {

class RecordingReviewService : public ReviewService {
public:
    // What a request reports; a phone without the store app reports false.
    bool requestSucceeds = true;

    void RequestReview(std::function<void(bool started)> done = {}) override;
    void LaunchReview(std::function<void()> done = {}) override;
    bool CanStartFlow() const override { return requestSucceeds; }
    // Delivers the results of calls made before this Step. The app calls it once a frame.
    void Step();

    int requests() const { return requests_; }
    int launches() const { return launches_; }
    bool hasPending() const { return !pending_.empty(); }

private:
    int requests_ = 0;
    int launches_ = 0;
    std::vector<std::function<void()>> pending_;
};

}  // namespace wumple::platform
