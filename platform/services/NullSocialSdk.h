// The social SDK where there is none: initialises at once and reports itself ready, counts the
// app's activations, and says so in the developer log. SetGameShown plays the SDK covering the
// game and handing it back.
#pragma once

#include <functional>

#include "platform/services/OutsideServices.h"

namespace wumple::platform {

class Log;

class NullSocialSdk : public SocialSdk {
public:
    explicit NullSocialSdk(Log* log) : log_(log) {}
    void Initialize(std::function<void(bool ok)> done, std::function<void(bool shown)> shown) override;
    bool IsInitialized() const override { return initialized_; }
    void ActivateApp() override;
    int activations() const { return activations_; }
    // Calls the game's hide/show callback, as the SDK does when its own screens come and go.
    void SetGameShown(bool shown);

private:
    Log* log_;
    bool initialized_ = false;
    int activations_ = 0;
    std::function<void(bool)> shown_;
};

}  // namespace wumple::platform
