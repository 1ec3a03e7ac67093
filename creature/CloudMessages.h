// The pet's need cloud: the thought bubble over its head. For now only its on switch, which the
// emotion cloud and the tutorial turn off and on; its pictures join it later.
#pragma once

#include "platform/scene/Component.h"

namespace wumple {

class CloudMessages : public platform::Component {
    WUMPLE_COMPONENT(CloudMessages)
public:
    bool isOn = true;
    platform::GameObject* cloudObj = nullptr;

    void Update() override;
    void Reflect(platform::Reflector& r) override;
};

}  // namespace wumple
