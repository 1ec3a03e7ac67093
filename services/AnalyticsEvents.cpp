#include "services/AnalyticsEvents.h"

#include "creature/ZB_Tutorial.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Services.h"
#include "platform/services/OutsideServices.h"

namespace wumple {

void AnalyticsEvents::SendEvents(std::string stringTextEvent) {
    platform::Services& s = services();
    if (s.analytics) s.analytics->Event(stringTextEvent);
    if (s.log) s.log->Debug("analytics: " + stringTextEvent);
}

void AnalyticsEvents::Start() {
    const bool finished = services().prefs->GetInt(ZB_Tutorial::kFinishKey) == 1;
    SendEvents(finished ? "WM_game_start" : "WM_tutorial_start");
}

void AnalyticsEvents::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("zb_tutorial", zb_tutorial);
    r.Op("SendEvents", this, &AnalyticsEvents::SendEvents);
}

}  // namespace wumple
