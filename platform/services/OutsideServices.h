// Interfaces of the outside services the game talks to. Desktop and headless implementations
// live beside them; tests use the recording ones.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/clock/Clock.h"

namespace wumple::platform {

class Vibration {
public:
    virtual ~Vibration() = default;
    virtual void Vibrate(int milliseconds) = 0;
    // pattern: alternating off/on durations in ms; repeat: index to loop from, -1 for once.
    virtual void VibratePattern(const std::vector<int64_t>& pattern, int repeat) = 0;
    virtual void Cancel() = 0;
};

class Analytics {
public:
    virtual ~Analytics() = default;
    virtual void Event(const std::string& name) = 0;
    virtual void Flush() = 0;
};

struct NotificationChannel {
    std::string id, name, description;
    bool operator==(const NotificationChannel&) const = default;
};

struct ScheduledNotification {
    std::string title, body, channel;
    DateTime deliveryTime;  // UTC
    std::string smallIcon, largeIcon;
    bool operator==(const ScheduledNotification&) const = default;
};

class Notifications {
public:
    virtual ~Notifications() = default;
    // Registering an id again replaces its name and description.
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    virtual void CancelAll() = 0;
    virtual void Schedule(const ScheduledNotification& n) = 0;
    // Several at once: a service that keeps them on disk writes once for the lot.
    virtual void ScheduleAll(const std::vector<ScheduledNotification>& all) {
        for (const auto& n : all) Schedule(n);
    }
    virtual std::vector<ScheduledNotification> Pending() const = 0;
};

class SocialSdk {
public:
    virtual ~SocialSdk() = default;
    // done reports whether the SDK is ready; shown is called with false when the SDK covers the
    // game (its own screens) and with true when the game shows again. Both on the game thread.
    virtual void Initialize(std::function<void(bool ok)> done, std::function<void(bool shown)> shown) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void ActivateApp() = 0;
};

class ReviewService {
public:
    virtual ~ReviewService() = default;
    // The flow is asynchronous on a phone; done reports on the game thread, never from inside
    // the call, whether it could start (request) or that the review screen closed (launch).
    virtual void RequestReview(std::function<void(bool started)> done = {}) = 0;
    virtual void LaunchReview(std::function<void()> done = {}) = 0;
    // Whether a review flow can start here at all (a device without the store app: never), so
    // the game shows no control that could only fail.
    virtual bool CanStartFlow() const = 0;
};

// A network of rewarded ads. done reports, on the game thread, whether the ad was watched to the
// end; an ad that failed, was skipped or could not be shown reports false.
class RewardedAdNetwork {
public:
    virtual ~RewardedAdNetwork() = default;
    virtual void ShowRewarded(const std::string& adUnit, std::function<void(bool watched)> done) = 0;
};

}  // namespace wumple::platform
