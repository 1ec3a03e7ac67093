// A spawn point of the attackers; a walking point also holds the two ends of its walk.
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

namespace wumple {

class CM_Point : public platform::Component {
    WUMPLE_COMPONENT(CM_Point)
public:
    bool isPoint = false;  // taken
    platform::GameObject* leftTarget = nullptr;
    platform::GameObject* rightTarget = nullptr;

    void Reflect(platform::Reflector& r) override {
        Component::Reflect(r);
        r.Field("isPoint", isPoint);
        r.Field("leftTarget", leftTarget);
        r.Field("rightTarget", rightTarget);
    }
};

}  // namespace wumple
