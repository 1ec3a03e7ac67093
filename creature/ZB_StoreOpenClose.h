// The food store's panel: hidden when the scene starts, opened and closed by its buttons.
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

namespace wumple {

class ZB_StoreOpenClose : public platform::Component {
    WUMPLE_COMPONENT(ZB_StoreOpenClose)
public:
    platform::GameObject* storeMenu = nullptr;

    void StoreOpen() {
        if (storeMenu) storeMenu->SetActive(true);
    }
    void StoreClose() {
        if (storeMenu) storeMenu->SetActive(false);
    }
    void Start() override { StoreClose(); }
    void Reflect(platform::Reflector& r) override {
        Component::Reflect(r);
        r.Field("storeMenu", storeMenu);
        r.Op("StoreOpen", this, &ZB_StoreOpenClose::StoreOpen);
        r.Op("StoreClose", this, &ZB_StoreOpenClose::StoreClose);
    }
};

}  // namespace wumple
