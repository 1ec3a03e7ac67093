/*
 * Asks the store for a review flow and launches it once the request succeeds. The service's
 * callbacks only set flags in a shared Flow, and the Run coroutine polls those flags frame by
 * frame to move on.
 */
#include "services/InAppReview.h"

#include "platform/runtime/Services.h"
#include "platform/scene/GameObject.h"
#include "platform/services/OutsideServices.h"

namespace wumple {

void InAppReview::Start() {
    platform::ReviewService* review = services().review;
    if (reviewButton) reviewButton->SetActive(review && review->CanStartFlow());
}

// A second press is ignored while a flow is unfinished. Each accepted press gets a fresh Flow, so
// a late callback from an earlier one cannot touch its flags. Run tests each flag before waiting,
// so an answer given inside the request call is not missed.
void InAppReview::Review() {
    platform::ReviewService* review = services().review;
    if (busy() || !review) return;
    auto flow = std::make_shared<Flow>();
    state_ = flow;
    review->RequestReview([flow](bool ok) {
        flow->requested = true;
        flow->requestOk = ok;
    });
    StartSequence(Run(flow));
}

void InAppReview::Launch(const std::shared_ptr<Flow>& flow) {
    flow->reviewInfo = true;
    services().review->LaunchReview([flow] { flow->launched = true; });
}

// The steps only wait; the calls with their callbacks stay outside the coroutine.
platform::Sequence InAppReview::Run(std::shared_ptr<Flow> flow) {
    while (!flow->requested) co_await platform::NextFrame();
    if (flow->requestOk) {
        Launch(flow);
        while (!flow->launched) co_await platform::NextFrame();
        flow->reviewInfo = false;
    }
    // An error ends the prompt without a word.
    flow->finished = true;
}

void InAppReview::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("reviewButton", reviewButton);
    r.Op("Review", this, &InAppReview::Review);
}

}  // namespace wumple
