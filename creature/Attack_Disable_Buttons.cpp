/*
 * Polls Attack::isAttack and forces the care controls to match it on every frame, so a change made
 * to them elsewhere lasts until the next Update at most. Without an attack set, it counts as
 * peace.
 */
#include "creature/Attack_Disable_Buttons.h"

#include "creature/Attack.h"
#include "creature/ZB_Dush_UpDown.h"
#include "creature/ZB_FoodButton.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"

namespace wumple {

void Attack_Disable_Buttons::Update() {
    const bool fighting = attack && attack->isAttack;
    for (platform::Button* b : buttons)
        if (b) b->interactable = !fighting;
    // Equal values mean the cloud is in the wrong state, shown in a fight or hidden in peace, so
    // SetActive is called only on a change.
    if (cloud && cloud->activeSelf() == fighting) cloud->SetActive(!fighting);
    if (!fighting) return;
    // An arm still moving is left alone and looked at again on the next frame.
    if (zb_dush_upDown && !zb_dush_upDown->isUp && !zb_dush_upDown->isMoving()) zb_dush_upDown->DushUp();
    if (foodMenu && foodMenu->activeSelf()) foodMenu->SetActive(false);
    if (zb_foodButton) zb_foodButton->isOpen = false;
}

void Attack_Disable_Buttons::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("attack", attack);
    r.Field("buttons", buttons);
    r.Field("zb_dush_upDown", zb_dush_upDown);
    r.Field("foodMenu", foodMenu);
    r.Field("cloud", cloud);
    r.Field("zb_foodButton", zb_foodButton);
}

}  // namespace wumple
