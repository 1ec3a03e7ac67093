// The attack controller of the creature's room. For now the flag the others read: while it is
// set, taps pay nothing and the experience level waits.
#pragma once

#include "platform/scene/Component.h"

namespace wumple {

class Attack : public platform::Component {
    WUMPLE_COMPONENT(Attack)
public:
    bool isAttack = false;

    void Reflect(platform::Reflector& r) override;
};

}  // namespace wumple
