// The outside services a scene starts: the social SDK (once per run, surviving scene changes)
// and, in the main scene, the reminders scheduled while the player is away.
#pragma once

#include "scenes/MainSceneParts.h"

namespace wumple {

struct MainTuning;

void BuildSocialSdk(platform::Scene& s);
void BuildReminders(platform::Scene& s, main_scene::Core& c, const MainTuning& t);

}  // namespace wumple
