/*
 * Adds each frame's time to a persisted total of seconds and keeps a flag true while that total is
 * strictly above a threshold.
 */
#include "missions/CloudMissions.h"

#include "platform/runtime/Time.h"

namespace wumple {

void CloudMissions::SavePrefs() {
    // Until the keys are loaded, missTime lacks the stored seconds, so writing it then would lose
    // them.
    if (platform::PrefsStore* prefs = services().prefs; prefs && keysLoaded()) prefs->SetFloat(kKey, missTime);
}

void CloudMissions::LoadKeys() {
    platform::PrefsStore* prefs = services().prefs;
    if (prefs && prefs->HasKey(kKey)) missTime = prefs->GetFloat(kKey);
}

void CloudMissions::Update() {
    missTime += services().time->deltaTime;
    needMissCloud = missTime > needMissCloudTime;
}

void CloudMissions::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("missTime", missTime);
    r.Field("needMissCloudTime", needMissCloudTime);
    r.Field("needMissCloud", needMissCloud);
    r.Op("SavePrefs", this, &CloudMissions::SavePrefs);
    r.Op("ResetMissTime", this, &CloudMissions::ResetMissTime);
}

}  // namespace wumple
