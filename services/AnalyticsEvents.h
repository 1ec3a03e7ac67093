// The creature mode's analytics: whether a scene start begins the tutorial or free play, and
// the sender the mode's other events go through.
#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace wumple {

class ZB_Tutorial;

class AnalyticsEvents : public platform::Component {
    WUMPLE_COMPONENT(AnalyticsEvents)
public:
    ZB_Tutorial* zb_tutorial = nullptr;
    bool eatTut = false, washTut = false, startAttackTut = false, endAttackTut = false;  // sent

    // Sends one named event (and writes it to the debug log).
    void SendEvents(std::string stringTextEvent);

    void Start() override;
    // The tutorial's steps, each once, while it runs.
    void Update() override;
    void Reflect(platform::Reflector& r) override;
};

}  // namespace wumple
