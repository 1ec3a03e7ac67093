// Reminders while the player is away: when the game is left (pause, focus loss, quit) with a pet
// in its care stages, four local notifications are scheduled for when hunger, the toilet and
// health will need the player and when the stage will be over; the next frame the game runs
// withdraws them all.
#pragma once

#include <string>
#include <vector>

#include "platform/clock/Clock.h"
#include "platform/services/OutsideServices.h"
#include "platform/scene/Component.h"

namespace wumple {

class Wumple;
class AgePlayer;
class AgeIcon;
class SpeedValueParam;

class NotificationManager : public platform::Component {
    WUMPLE_COMPONENT(NotificationManager)
public:
    static constexpr float kSoonSeconds = 10;  // the delay of a need already near its threshold
    static constexpr float kNearPoints = 10;
    static constexpr int kReminders = 4;  // hungry, dirty, grown up, sick: their order of scheduling

    std::string retentionIconName = "icon_0";
    std::string retentionLargeIconName = "icon_1";
    Wumple* wumple = nullptr;
    AgePlayer* agePlayer = nullptr;
    AgeIcon* ageIcon = nullptr;
    SpeedValueParam* speedValueParam = nullptr;
    bool isNotification = false;
    float valueHungerNotification = 30, valueToiletNotification = 30, valueSickNotification = 30;
    float needTimeNotification = 0, needTimeNotificationToilet = 0, needTimeNotificationSick = 0;
    // Each reminder's title and body, in the order above; sent exactly as they are.
    std::vector<std::string> titles, bodies;

    // Seconds until a need at `value`, draining from 100 to 0 in `drainSeconds`, reaches
    // `threshold`; 10 when it is within 10 points of it already.
    static float Delay(float value, float threshold, float drainSeconds);

    // An empty channel means the game's own channel; badge < 0 means none.
    void SendNotification(const std::string& title, const std::string& body, const platform::DateTime& deliveryTime,
                          int badgeNumber = -1, bool reschedule = false, const std::string& channelId = "",
                          const std::string& smallIcon = "", const std::string& largeIcon = "");
    // The four reminders from the current needs and stage, unless the pet is outside its care
    // stages or they are scheduled already.
    void ScheduleReminders();

    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;
    void Reflect(platform::Reflector& r) override;

private:
    platform::ScheduledNotification Make(const std::string& title, const std::string& body,
                                         const platform::DateTime& deliveryTime, int badgeNumber, bool reschedule,
                                         const std::string& channelId, const std::string& smallIcon,
                                         const std::string& largeIcon) const;
};

}  // namespace wumple
