/*
 * Schedules four reminders when the player leaves and withdraws them on the next frame that runs.
 * Pause, focus loss and quit all lead to ScheduleReminders, which turns the pet's needs into
 * delays with Delay, builds the notifications with Make and hands them over in one batch.
 * isNotification ties the two halves together: while it is true nothing more is scheduled, and
 * Update cancels and clears it.
 */
#include "services/NotificationManager.h"

#include <cmath>

#include "core/AgeIcon.h"
#include "core/AgePlayer.h"
#include "core/SpeedValueParam.h"
#include "core/Wumple.h"
#include "platform/runtime/Services.h"

namespace wumple {

namespace {

const platform::NotificationChannel kChannels[] = {{"game_channel0", "Game Alerts", "Game notifications"},
                                                   {"news_channel2", "News", "News and Events"},
                                                   {"reminder_channel1", "Reminders", "Reminders"}};
// Both ids must match an entry of kChannels, since those are the channels Start registers.
constexpr const char* kGameChannel = "game_channel0";
constexpr const char* kReminderChannel = "reminder_channel1";

}  // namespace

// Works from a constant drain of 100 points per drainSeconds. With value 80, threshold 30 and a
// drain of 7200 seconds, the 50 points between them take 3600 seconds. With value 35 the need is
// under 30 + 10, so the answer is kSoonSeconds.
float NotificationManager::Delay(float value, float threshold, float drainSeconds) {
    // Written as a negation so that a NaN value also ends here; a plain value <= threshold +
    // kNearPoints would let it through.
    if (!(value > threshold + kNearPoints)) return kSoonSeconds;
    const float rate = 100.0f / drainSeconds;
    const float delay = (value - threshold) / rate;
    // No drain time empties the need at once: due now. A negative one is a wiring fault: soon.
    return std::isfinite(delay) && delay >= 0 ? delay : kSoonSeconds;
}

// Cancelling here clears reminders left from an earlier run. Setting isNotification makes the
// first Update cancel once more, and until then ScheduleReminders does nothing.
void NotificationManager::Start() {
    platform::Notifications* n = services().notifications;
    if (n) {
        for (const auto& c : kChannels) n->RegisterChannel(c);
        n->CancelAll();
    }
    isNotification = true;
}

void NotificationManager::Update() {
    if (!isNotification) return;
    if (platform::Notifications* n = services().notifications) n->CancelAll();
    isNotification = false;
}

// Leaving the game can raise pause, focus loss and quit one after another. The first that
// schedules sets isNotification, and the others then return early, so the reminders are not
// doubled.
void NotificationManager::OnApplicationPause(bool paused) {
    if (paused) ScheduleReminders();
}

void NotificationManager::OnApplicationFocus(bool focused) {
    if (!focused) ScheduleReminders();
}

void NotificationManager::OnApplicationQuit() { ScheduleReminders(); }

platform::ScheduledNotification NotificationManager::Make(const std::string& title, const std::string& body,
                                                          const platform::DateTime& deliveryTime, int badgeNumber,
                                                          bool reschedule, const std::string& channelId,
                                                          const std::string& smallIcon,
                                                          const std::string& largeIcon) const {
    platform::ScheduledNotification n;
    n.title = title;
    n.body = body;
    n.channel = channelId.empty() ? kGameChannel : channelId;
    n.deliveryTime = deliveryTime;
    n.smallIcon = smallIcon;
    n.largeIcon = largeIcon;
    // No tray of ours shows badges, and nothing is rescheduled: both stay the phone's business.
    (void)badgeNumber;
    (void)reschedule;
    return n;
}

// Does not touch isNotification, so sending one notification neither blocks the reminders nor
// makes Update cancel.
void NotificationManager::SendNotification(const std::string& title, const std::string& body,
                                           const platform::DateTime& deliveryTime, int badgeNumber, bool reschedule,
                                           const std::string& channelId, const std::string& smallIcon,
                                           const std::string& largeIcon) {
    if (platform::Notifications* n = services().notifications)
        n->Schedule(Make(title, body, deliveryTime, badgeNumber, reschedule, channelId, smallIcon, largeIcon));
}

// An early return leaves isNotification as it was, so a later leave event can still schedule if
// the conditions are met by then.
void NotificationManager::ScheduleReminders() {
    platform::Services& s = services();
    if (!s.notifications || !s.clock || !agePlayer || !wumple || isNotification) return;
    // Ages from 2 up to the one before LastStage() pass; if LastStage() were 5, that would be 2, 3
    // and 4.
    if (agePlayer->age < 2 || agePlayer->age >= agePlayer->LastStage()) return;
    // Without speedValueParam the drain time is 0, and Delay then gives 0 for a need well above
    // its threshold, so that reminder is due at once.
    const float hungerDrain = speedValueParam ? speedValueParam->timeNullHunger : 0;
    const float toiletDrain = speedValueParam ? speedValueParam->timeNullToilet : 0;
    const float sickDrain = speedValueParam ? speedValueParam->timeNullSick : 0;
    needTimeNotification = Delay(wumple->hunger, valueHungerNotification, hungerDrain);
    needTimeNotificationToilet = Delay(wumple->toilet, valueToiletNotification, toiletDrain);
    needTimeNotificationSick = Delay(wumple->sick, valueSickNotification, sickDrain);
    const float grown = ageIcon ? ageIcon->secForNotification : 0;
    // The order must match titles and bodies, which are looked up by the same index: the stage's
    // end is third and sickness fourth, although the sickness delay is worked out before it.
    const float delays[kReminders] = {needTimeNotification, needTimeNotificationToilet, grown, needTimeNotificationSick};

    // The clock is read once, so the four delivery times count from the same moment.
    const platform::DateTime now = s.clock->UtcNow();
    std::vector<platform::ScheduledNotification> all;
    for (int i = 0; i < kReminders; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const std::string title = k < titles.size() ? titles[k] : "";
        const std::string body = k < bodies.size() ? bodies[k] : "";
        // AddSeconds is given whole seconds, so the delay is rounded to the nearest: 3599.6
        // becomes 3600.
        const auto after = static_cast<int64_t>(std::llround(static_cast<double>(delays[i])));
        all.push_back(Make(title, body, now.AddSeconds(after), -1, false, kReminderChannel, retentionIconName,
                           retentionLargeIconName));
    }
    s.notifications->ScheduleAll(all);
    isNotification = true;
}

void NotificationManager::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("retentionIconName", retentionIconName);
    r.Field("retentionLargeIconName", retentionLargeIconName);
    r.Field("wumple", wumple);
    r.Field("agePlayer", agePlayer);
    r.Field("ageIcon", ageIcon);
    r.Field("speedValueParam", speedValueParam);
    r.Field("isNotification", isNotification);
    r.Field("valueHungerNotification", valueHungerNotification);
    r.Field("valueToiletNotification", valueToiletNotification);
    r.Field("valueSickNotification", valueSickNotification);
    r.Field("needTimeNotification", needTimeNotification);
    r.Field("needTimeNotificationToilet", needTimeNotificationToilet);
    r.Field("needTimeNotificationSick", needTimeNotificationSick);
    r.Field("titles", titles);
    r.Field("bodies", bodies);
    r.Op("ScheduleReminders", this, &NotificationManager::ScheduleReminders);
}

}  // namespace wumple
