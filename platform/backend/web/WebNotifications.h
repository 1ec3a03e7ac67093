// Reminders in the browser: the game's schedule is kept as on the desktop, and each reminder is
// shown through the Notification API at its time while the page is open, only if the player
// allowed notifications (the page's bell button asks); otherwise nothing is shown.
#pragma once

#include <vector>

#include "platform/services/FileNotifications.h"

namespace wumple::platform {

class WebNotifications : public Notifications {
public:
    explicit WebNotifications(const Clock* clock) : clock_(clock) {}

    void RegisterChannel(const NotificationChannel& channel) override;
    void CancelAll() override;
    void Schedule(const ScheduledNotification& n) override;
    std::vector<ScheduledNotification> Pending() const override { return pending_; }
    // Schedules and cancels since the last call, oldest first.
    std::vector<NotificationEvent> TakeEvents();

private:
    const Clock* clock_;
    std::vector<NotificationChannel> channels_;
    std::vector<ScheduledNotification> pending_;
    std::vector<NotificationEvent> events_;
};

}  // namespace wumple::platform
