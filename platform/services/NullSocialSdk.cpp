#include "platform/services/NullSocialSdk.h"

#include "platform/runtime/Log.h"

namespace wumple::platform {

void NullSocialSdk::Initialize() {
    if (initialized_) return;
    initialized_ = true;
    if (log_) log_->Debug("social: initialised");
}

void NullSocialSdk::ActivateApp() {
    ++activations_;
    // The real SDK drops an activation sent before it is ready; say so, it is a wiring mistake.
    if (log_) log_->Debug(initialized_ ? "social: app activated" : "social: app activated before Initialize");
}

}  // namespace wumple::platform
