// The creature mode's tutorial state: one flag per step, in step order, and whether the tutorial
// is finished (saved as "isFinish" through the save hub). The steps themselves come later; until
// then a first run keeps the tutorial's needs.
#pragma once

#include "platform/scene/Component.h"

namespace wumple {

class ZB_Tutorial : public platform::Component {
    WUMPLE_COMPONENT(ZB_Tutorial)
public:
    static constexpr const char* kFinishKey = "isFinish";

    bool isClickFood = false, isDropFood = false, isClickShop = false, isClickShopProduct = false, isBuy = false,
         isClickButtonNoShop = false, isCloseShop = false, isClickToilet = false, isGubka = false, isWash = false,
         isClickHappy = false, isHappy = false, isClickHospital = false, isHospital = false, isClickSleep = false,
         isSleep = false, isAttack = false, isClickAge = false, isOpenAge = false, isClickButtonNoAge = false,
         isCloseAge = false;
    bool isFinish = false;

    void LoadPrefs();
    // Writes nothing before LoadPrefs has run.
    void SavePrefs();
    bool loaded() const { return loaded_; }

    void Reflect(platform::Reflector& r) override;

private:
    bool loaded_ = false;
};

}  // namespace wumple
