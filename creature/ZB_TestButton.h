// The developer's test panel button (only in developer mode): shows and hides the panel.
#pragma once

#include "platform/scene/Component.h"
#include "platform/runtime/Services.h"
#include "platform/scene/GameObject.h"

namespace wumple {

class ZB_TestButton : public platform::Component {
    WUMPLE_COMPONENT(ZB_TestButton)
public:
    bool isOn = false;
    platform::GameObject* testIcons = nullptr;

    void OpenTestIcon() {
        if (testIcons) testIcons->SetActive(isOn);
        isOn = !isOn;
    }
    // Only the developer sees it; the panel starts hidden.
    void Start() override {
        if (testIcons) testIcons->SetActive(false);
        if (!services().devMode) gameObject()->SetActive(false);
    }
    void Reflect(platform::Reflector& r) override {
        Component::Reflect(r);
        r.Field("isOn", isOn);
        r.Field("testIcons", testIcons);
        r.Op("OpenTestIcon", this, &ZB_TestButton::OpenTestIcon);
    }
};

}  // namespace wumple
