/*
 * Steps the attack through its stages by polling isAttack every frame; nothing here raises that
 * flag, and EndSteps lowers it. Update starts the siren sequence, which sets isSignal when it is
 * done, and that in turn sends the wall down. The end comes from allDie, worked out by
 * CM_Instantiate, or from finishTimer, set by Attack_timer; EndCorut then waits and EndSteps puts
 * everything back. The flags a, b and finishAttack make each stage start once per attack.
 */
#include "creature/Attack.h"

#include "platform/scene/GameObject.h"

#include "creature/AttackSound.h"
#include "creature/Attack_timer.h"
#include "creature/CM_Instantiate.h"
#include "creature/Levels.h"
#include "creature/Parasite_Animation.h"
#include "creature/SignalLight.h"
#include "creature/StartAttack.h"
#include "creature/WallFall.h"
#include "creature/ZB_Animation_Toilet.h"
#include "creature/ZB_GetCoins.h"
#include "creature/ZB_GetExperience.h"
#include "creature/ZB_Tutorial.h"

namespace wumple {

void Attack::Update() {
    if (isAttack) {
        if (!a) {
            a = true;
            finishAttack = false;
            // A true left over from an earlier fight would end this one on the same frame, at the
            // check below.
            if (cm_instantiate) cm_instantiate->allDie = false;
            StartSequence(SignalCorut());
        }
        if (isSignal && !b) {
            b = true;
            if (wallFall) wallFall->WallDown();
        }
    } else {
        // Runs on every frame of peace: the flags are rearmed for the next attack, and WallUp has
        // to bear repeated calls.
        a = b = isSignal = false;
        if (wallFall) wallFall->WallUp();
    }
    const bool allDown = cm_instantiate && cm_instantiate->allDie;
    const bool timeUp = attack_tmer && attack_tmer->finishTimer;
    // finishAttack stays set during the kEndDelay wait; without it every frame of that wait would
    // start another EndCorut.
    if (isAttack && !finishAttack && (allDown || timeUp)) {
        finishAttack = true;
        StartSequence(EndCorut());
    }
}

platform::Sequence Attack::SignalCorut() {
    if (signalLight) signalLight->isOn = true;
    co_await platform::Wait(kSignalSeconds);
    if (signalLight) signalLight->isOn = false;
    isSignal = true;
}

platform::Sequence Attack::EndCorut() {
    co_await platform::Wait(kEndDelay);
    EndSteps();
}

void Attack::EndSteps() {
    if (levels && levels->cur_zb_animation_toilet) levels->cur_zb_animation_toilet->AttackEnd();
    if (parasite_animattion) parasite_animattion->AttackEnd();
    if (wallFall) wallFall->WallUp();
    if (attackSound) attackSound->StopSong();
    if (cm_instantiate) cm_instantiate->DestroyCM();
    // Has to drop in the same call as DestroyCM, which clears isInstantiate: if it were still true
    // at CM_Instantiate's next Update, a new group would come in.
    isAttack = false;
    if (cm_instantiate) cm_instantiate->allDie = false;
    finishAttack = false;
    if (startAttack) {
        startAttack->isReady = false;
        startAttack->timer = 0;
    }
    if (zb_tutorial && !zb_tutorial->isFinish && !zb_tutorial->isAttack && zb_tutorial->isSleep)
        zb_tutorial->isAttack = true;
}

void Attack::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("isAttack", isAttack);
    r.Field("a", a);
    r.Field("b", b);
    r.Field("isSignal", isSignal);
    r.Field("finishAttack", finishAttack);
    r.Field("parasite_animattion", parasite_animattion);
    r.Field("wallFall", wallFall);
    r.Field("signalLight", signalLight);
    r.Field("cm_instantiate", cm_instantiate);
    r.Field("attack_tmer", attack_tmer);
    r.Field("zb_getCoins", zb_getCoins);
    r.Field("zb_getExperience", zb_getExperience);
    r.Field("levels", levels);
    r.Field("zb_tutorial", zb_tutorial);
    r.Field("startAttack", startAttack);
    r.Field("attackSound", attackSound);
    r.Field("pointCoin", pointCoin);
    r.Field("pointCoinAttack", pointCoinAttack);
}

}  // namespace wumple
