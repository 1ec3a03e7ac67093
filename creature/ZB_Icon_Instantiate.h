// The food icon being dragged: over the creature ("PlayerColliderFood") its mouth opens, or a
// full creature refuses.
#pragma once

#include "platform/scene/Component.h"

namespace wumple {

class Levels;
class ZB_Wumple;

class ZB_Icon_Instantiate : public platform::Component {
    WUMPLE_COMPONENT(ZB_Icon_Instantiate)
public:
    static constexpr const char* kCreatureTag = "PlayerColliderFood";

    bool isPlayerColl = false;
    Levels* levels = nullptr;
    ZB_Wumple* zb_wumple = nullptr;

    void OnTriggerEnter2D(platform::Collider2D& other) override;
    void OnTriggerExit2D(platform::Collider2D& other) override;
    void Reflect(platform::Reflector& r) override;
};

}  // namespace wumple
