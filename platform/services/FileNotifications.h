// Local notifications for a machine without a notification tray: channels and pending
// notifications are kept in notifications.json in the app's data directory, so a later run (or a
// person) can see what the game asked for; delivery times are UTC. Delivery itself is not simulated.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/services/OutsideServices.h"

namespace wumple::platform {

class Log;
class Notices;

// What the game did to its notifications, for the script runner's `notifications` command.
struct NotificationEvent {
    enum class Kind { Scheduled, CancelledAll };
    Kind kind = Kind::Scheduled;
    ScheduledNotification notification;  // Scheduled only

    // "schedule 2024-05-01 09:00:00 [pet] Hungry!: Your pet misses you" or "cancel all".
    std::string ToString() const;
};

class FileNotifications : public Notifications {
public:
    // Reads what an earlier run left. A damaged file is moved aside to notifications.json.damaged
    // with one warning (a card in the window too, given notices) and the state starts empty.
    FileNotifications(std::filesystem::path directory, Log* log, Notices* notices = nullptr);

    void RegisterChannel(const NotificationChannel& channel) override;
    void CancelAll() override;
    void Schedule(const ScheduledNotification& n) override;
    // The lot in one write of the file.
    void ScheduleAll(const std::vector<ScheduledNotification>& all) override;
    std::vector<ScheduledNotification> Pending() const override { return pending_; }

    const std::vector<NotificationChannel>& channels() const { return channels_; }
    const std::filesystem::path& path() const { return path_; }
    // Schedules and cancels since the previous call, oldest first.
    std::vector<NotificationEvent> TakeEvents();

private:
    void Load();
    void Save();
    void Add(const ScheduledNotification& n);
    std::string ToJson() const;

    std::filesystem::path directory_;
    std::filesystem::path path_;
    Log* log_;
    Notices* notices_;
    std::vector<NotificationChannel> channels_;
    std::vector<ScheduledNotification> pending_;
    std::vector<NotificationEvent> events_;
    bool saveFailureLogged_ = false;
    bool written_ = false;  // the file matches what is in memory
};

}  // namespace wumple::platform
