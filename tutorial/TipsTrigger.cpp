/*
 * Passes two parameterless operations, registered by name in Reflect, on to the tip notifications;
 * boxes count tips, so pair each OnTips with an OfTips.
 */
#include "tutorial/TipsTrigger.h"

#include "tutorial/TipsManager.h"

namespace wumple {

void TipsTrigger::OnTips() { TipsManager::DisplayTip(*this, message); }

void TipsTrigger::OfTips() { TipsManager::DisableTip(*this); }

void TipsTrigger::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("message", message);
    r.Op("OnTips", this, &TipsTrigger::OnTips);
    r.Op("OfTips", this, &TipsTrigger::OfTips);
}

}  // namespace wumple
