#include "pet/Bedroom.h"

#include "platform/prefs/PrefsStore.h"
#include "platform/runtime/Services.h"

namespace wumple {

void Bedroom::SavePrefsBedroom() {
    if (auto* prefs = services().prefs) prefs->SetInt("IsSleepBedroom", IsSleep ? 1 : 0);
}

void Bedroom::LoadPrefsBedroom() {
    auto* prefs = services().prefs;
    if (prefs && prefs->HasKey("IsSleepBedroom")) IsSleep = prefs->GetInt("IsSleepBedroom") == 1;
}

void Bedroom::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("IsSleep", IsSleep);
    r.Field("SpeedSleep", SpeedSleep);
    r.Op("SavePrefsBedroom", this, &Bedroom::SavePrefsBedroom);
    r.Op("LoadPrefsBedroom", this, &Bedroom::LoadPrefsBedroom);
}

}  // namespace wumple
