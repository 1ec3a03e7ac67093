// The social SDK where there is none: remembers that it was initialised and how often the app
// was activated, and says so in the developer log.
#pragma once

#include "platform/services/OutsideServices.h"

namespace wumple::platform {

class Log;

class NullSocialSdk : public SocialSdk {
public:
    explicit NullSocialSdk(Log* log) : log_(log) {}
    void Initialize() override;
    bool IsInitialized() const override { return initialized_; }
    void ActivateApp() override;
    int activations() const { return activations_; }

private:
    Log* log_;
    bool initialized_ = false;
    int activations_ = 0;
};

}  // namespace wumple::platform
