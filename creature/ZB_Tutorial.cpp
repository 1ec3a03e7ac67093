#include "creature/ZB_Tutorial.h"

#include "platform/prefs/PrefsStore.h"
#include "platform/runtime/Services.h"

namespace wumple {

void ZB_Tutorial::LoadPrefs() {
    loaded_ = true;
    isFinish = services().prefs->GetInt(kFinishKey) == 1;
}

void ZB_Tutorial::SavePrefs() {
    if (loaded_) services().prefs->SetInt(kFinishKey, isFinish ? 1 : 0);
}

void ZB_Tutorial::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("isClickFood", isClickFood);
    r.Field("isDropFood", isDropFood);
    r.Field("isClickShop", isClickShop);
    r.Field("isClickShopProduct", isClickShopProduct);
    r.Field("isBuy", isBuy);
    r.Field("isClickButtonNoShop", isClickButtonNoShop);
    r.Field("isCloseShop", isCloseShop);
    r.Field("isClickToilet", isClickToilet);
    r.Field("isGubka", isGubka);
    r.Field("isWash", isWash);
    r.Field("isClickHappy", isClickHappy);
    r.Field("isHappy", isHappy);
    r.Field("isClickHospital", isClickHospital);
    r.Field("isHospital", isHospital);
    r.Field("isClickSleep", isClickSleep);
    r.Field("isSleep", isSleep);
    r.Field("isAttack", isAttack);
    r.Field("isClickAge", isClickAge);
    r.Field("isOpenAge", isOpenAge);
    r.Field("isClickButtonNoAge", isClickButtonNoAge);
    r.Field("isCloseAge", isCloseAge);
    r.Field("isFinish", isFinish);
    r.Op("LoadPrefs", this, &ZB_Tutorial::LoadPrefs);
    r.Op("SavePrefs", this, &ZB_Tutorial::SavePrefs);
}

}  // namespace wumple
