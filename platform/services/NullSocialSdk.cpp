#include "platform/services/NullSocialSdk.h"

#include "platform/runtime/Log.h"

namespace wumple::platform {

void NullSocialSdk::Initialize(std::function<void(bool ok)> done, std::function<void(bool shown)> shown) {
    shown_ = std::move(shown);
    if (!initialized_ && log_) log_->Debug("social: initialised");
    initialized_ = true;
    if (done) done(true);
}

void NullSocialSdk::ActivateApp() {
    ++activations_;
    // The real SDK drops an activation sent before it is ready; say so, it is a wiring mistake.
    if (log_) log_->Debug(initialized_ ? "social: app activated" : "social: app activated before Initialize");
}

void NullSocialSdk::SetGameShown(bool shown) {
    if (shown_) shown_(shown);
}

}  // namespace wumple::platform
