/*
 * Creates the objects that carry the social SDK start-up and the reminders, and fills the reminder
 * component from the shared parts and the tuning.
 */
#include "scenes/ServicesBuilder.h"

#include "core/AgeIcon.h"
#include "core/AgePlayer.h"
#include "platform/scene/Scene.h"
#include "scenes/MainTuning.h"
#include "services/NotificationManager.h"
#include "services/SocialSdkInitialize.h"

namespace wumple {

using namespace platform;
using namespace main_scene;

void BuildSocialSdk(Scene& s) { s.CreateObject("SocialSdk")->AddComponent<SocialSdkInitialize>(); }

void BuildReminders(Scene& s, Core& c, const MainTuning& t) {
    auto* n = s.CreateObject("NotificationManager")->AddComponent<NotificationManager>();
    n->wumple = c.wumple;
    n->agePlayer = c.agePlayer;
    // The age icon is looked up in the scene instead of taken from Core, so it has to exist before
    // this runs to be found.
    n->ageIcon = s.FindComponent<AgeIcon>();
    n->speedValueParam = c.speed;
    // Thresholds go by position in the tuning: hunger, toilet, sickness. Reordering that list
    // would swap the reminders' limits.
    n->valueHungerNotification = t.reminderThresholds[0];
    n->valueToiletNotification = t.reminderThresholds[1];
    n->valueSickNotification = t.reminderThresholds[2];
    n->titles.assign(t.reminderTitles.begin(), t.reminderTitles.end());
    n->bodies.assign(t.reminderBodies.begin(), t.reminderBodies.end());
}

}  // namespace wumple
