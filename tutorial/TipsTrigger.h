// Raises or lowers a fixed tip from a scene event (a button, a trigger).
#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace wumple {

class TipsTrigger : public platform::Component {
    WUMPLE_COMPONENT(TipsTrigger)
public:
    std::string message;

    void OnTips();
    void OfTips();

    void Reflect(platform::Reflector& r) override;
};

}  // namespace wumple
