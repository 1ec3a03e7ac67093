/*
 * Makes the creature react while a food icon overlaps it: entering starts a refusal or an eager
 * pose, and leaving ends the eager one.
 */
#include "creature/ZB_Icon_Instantiate.h"

#include "creature/Levels.h"
#include "creature/ZB_Animation_Toilet.h"
#include "creature/ZB_DropFood.h"
#include "creature/ZB_Wumple.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Collider2D.h"

namespace wumple {

void ZB_Icon_Instantiate::OnTriggerEnter2D(platform::Collider2D& other) {
    if (!other.gameObject()->CompareTag(kCreatureTag)) return;
    // Set before the checks below, so the contact is recorded even when no creature can react.
    isPlayerColl = true;
    ZB_Animation_Toilet* creature = levels ? levels->cur_zb_animation_toilet : nullptr;
    if (!creature || !zb_wumple) return;
    // A higher hunger value means a fuller creature: from kFull up it refuses, and below that it
    // responds unless a meal is already under way.
    if (zb_wumple->hunger >= ZB_DropFood::kFull)
        creature->NoWant();
    else if (!creature->eat)
        creature->StartYesEat();
}

void ZB_Icon_Instantiate::OnTriggerExit2D(platform::Collider2D& other) {
    if (!other.gameObject()->CompareTag(kCreatureTag)) return;
    isPlayerColl = false;
    if (ZB_Animation_Toilet* creature = levels ? levels->cur_zb_animation_toilet : nullptr) creature->StopYesEat();
}

void ZB_Icon_Instantiate::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("isPlayerColl", isPlayerColl);
    r.Field("levels", levels);
    r.Field("zb_wumple", zb_wumple);
}

}  // namespace wumple
