/*
 * Sends named analytics events and mirrors each one to the debug log, skipping whichever of the
 * two services is absent. Start sends one event chosen by the saved tutorial result; Update then
 * polls the tutorial's step flags every frame until it is finished.
 */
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

void AnalyticsEvents::Update() {
    const ZB_Tutorial* t = zb_tutorial;
    if (!t || t->isFinish) return;
    // Each row pairs a step flag with the field that remembers its event was sent. The pointer
    // lets the loop set that field on the component, so a flag that stays true is reported once,
    // not every frame.
    const struct {
        bool step;
        bool* sent;
        const char* name;
    } events[] = {{t->isDropFood, &eatTut, "WM_Eat_tut"},
                  {t->isWash, &washTut, "WM_Wash_tut"},
                  {t->isSleep, &startAttackTut, "WM_StartAttack_tut"},
                  {t->isAttack, &endAttackTut, "WM_EndAttack_tut"}};
    for (const auto& e : events)
        if (e.step && !*e.sent) {
            *e.sent = true;
            SendEvents(e.name);
        }
}

void AnalyticsEvents::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("zb_tutorial", zb_tutorial);
    r.Op("SendEvents", this, &AnalyticsEvents::SendEvents);
}

}  // namespace wumple
