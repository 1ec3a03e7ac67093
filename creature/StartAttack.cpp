/*
 * Counts time towards the next attack and starts it by raising the attack's isAttack. The early
 * returns come in two kinds: those above the timer stop the clock, those below let it run and only
 * hold the attack back.
 */
#include "creature/StartAttack.h"

#include "platform/scene/GameObject.h"

#include "creature/Attack.h"
#include "creature/Levels.h"
#include "creature/ZB_Animation_Toilet.h"
#include "creature/ZB_Gubka_Drag_Drop.h"
#include "creature/ZB_Sleep.h"
#include "creature/ZB_Tutorial.h"
#include "platform/runtime/Services.h"
#include "platform/runtime/Time.h"

namespace wumple {

void StartAttack::Update() {
    if (zb_tutorial && !zb_tutorial->isFinish) {
        // Set on every frame of the tutorial, so the shorter first wait applies once it is
        // finished.
        firstAttack = true;
        return;
    }
    if (zb_gubka_drag_and_drop && zb_gubka_drag_and_drop->distance > 0) return;
    timer += static_cast<float>(services().time->deltaTime);
    const float due = firstAttack ? timeFirstAttack : timeForStart;
    // The timer keeps growing while an attack is held back. If it falls due at 300 s and the
    // creature wakes at 320 s, the attack starts at once, unless a meal or song holds it.
    if (timer <= due || isReady || (zb_sleep && zb_sleep->isSleep)) return;
    const ZB_Animation_Toilet* creature = levels ? levels->cur_zb_animation_toilet : nullptr;
    if (creature && (creature->eat || creature->isSong)) return;
    // Nothing in this class lowers isReady, so no further attack starts until it is lowered from
    // outside.
    isReady = true;
    firstAttack = false;
    if (attack) attack->isAttack = true;
}

void StartAttack::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("timer", timer);
    r.Field("timeForStart", timeForStart);
    r.Field("timeFirstAttack", timeFirstAttack);
    r.Field("firstAttack", firstAttack);
    r.Field("isReady", isReady);
    r.Field("attack", attack);
    r.Field("levels", levels);
    r.Field("zb_sleep", zb_sleep);
    r.Field("zb_tutorial", zb_tutorial);
    r.Field("zb_gubka_drag_and_drop", zb_gubka_drag_and_drop);
}

}  // namespace wumple
