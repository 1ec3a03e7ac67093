/*
 * Keeps the reminder list in memory, hands each reminder to the browser as a delay in
 * milliseconds, and logs schedules and cancels as events until they are collected.
 */
#include "platform/backend/web/WebNotifications.h"

#include "platform/backend/web/WebBrowser.h"

namespace wumple::platform {

void WebNotifications::RegisterChannel(const NotificationChannel& channel) {
    for (auto& c : channels_)
        if (c.id == channel.id) {
            c = channel;
            return;
        }
    channels_.push_back(channel);
}

void WebNotifications::CancelAll() {
    pending_.clear();
    wumple_notify_cancel_all();
    events_.push_back({NotificationEvent::Kind::CancelledAll, {}});
}

void WebNotifications::Schedule(const ScheduledNotification& n) {
    pending_.push_back(n);
    events_.push_back({NotificationEvent::Kind::Scheduled, n});
    // Both times are in UTC, so a delivery 90 seconds ahead becomes 90000 ms; without a clock the
    // delay is 0.
    const int64_t in = clock_ ? SecondsBetween(clock_->UtcNow(), n.deliveryTime) : 0;
    wumple_notify_at(double(in) * 1000.0, n.title.c_str(), n.body.c_str());
}

std::vector<NotificationEvent> WebNotifications::TakeEvents() {
    std::vector<NotificationEvent> out;
    // The swap leaves events_ empty, so each event is handed out once.
    out.swap(events_);
    return out;
}

}  // namespace wumple::platform
