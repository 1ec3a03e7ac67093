// The developer's test panel: force a level-up, fill or empty each need, all at once, or start
// an attack.
#pragma once

#include "platform/scene/Component.h"

namespace wumple {

class ZB_Wumple;
class Attack;
class ZB_Development;

class IconsForTesting : public platform::Component {
    WUMPLE_COMPONENT(IconsForTesting)
public:
    ZB_Wumple* zb_wumple = nullptr;
    wumple::Attack* attack = nullptr;
    ZB_Development* zb_development = nullptr;

    void Development();
    void HungerMax();
    void ToiletMax();
    void HappyMax();
    void SleepMax();
    void SickMax();
    void HungerNull();
    void DirtNull();
    void HappyNull();
    void SleepNull();
    void SickNull();
    void MagicWand();
    void Attack();

    void Reflect(platform::Reflector& r) override;
};

}  // namespace wumple
