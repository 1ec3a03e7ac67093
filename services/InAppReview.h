// The store's review prompt: a review flow is asked for and, once the store says it can start,
// launched. Where no flow can start (no store on the device) the control stays hidden.
#pragma once

#include <memory>

#include "platform/scene/Component.h"

namespace wumple {

class InAppReview : public platform::Component {
    WUMPLE_COMPONENT(InAppReview)
public:
    platform::GameObject* reviewButton = nullptr;  // shown only where a flow can start

    void Review();
    // A request is out or its flow is showing.
    bool busy() const { return state_ && !state_->finished; }
    bool hasReviewInfo() const { return state_ && state_->reviewInfo; }

    void Start() override;
    void Reflect(platform::Reflector& r) override;

private:
    // What the service's callbacks report; shared with them, so a late answer finds it alive.
    struct Flow {
        bool requested = false, requestOk = false, launched = false;
        bool reviewInfo = false;
        bool finished = false;
    };
    void Launch(const std::shared_ptr<Flow>& flow);
    platform::Sequence Run(std::shared_ptr<Flow> flow);

    std::shared_ptr<Flow> state_;
};

}  // namespace wumple
