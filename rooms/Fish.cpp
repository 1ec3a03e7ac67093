/*
 * A leap is one sequence: the animator's bool goes up, the sound plays, and after FishJumpClip
 * seconds the bool drops and the happiness is added. The same bool makes JumpFish ignore calls
 * while a leap is on.
 */
#include "rooms/Fish.h"

#include "core/ParametrsMain.h"
#include "core/Wumple.h"
#include "pet/GameSound.h"
#include "platform/anim/Animator.h"

namespace wumple {

void Fish::Start() {
    // The shared settings, when present, replace the component's own value.
    if (parametrsMain) AddHappyFishJump = parametrsMain->AddHappyFishJump;
    if (animator) animator->Play("IdleFish");
}

void Fish::JumpFish() {
    if (animator && animator->GetBool("FishJump")) return;
    StartSequence(JumpSequence());
}

platform::Sequence Fish::JumpSequence() {
    if (animator) animator->SetBool("FishJump", true);
    if (GameSound) GameSound->JumpFish();
    co_await platform::Wait(FishJumpClip);
    if (animator) animator->SetBool("FishJump", false);
    if (wumple) wumple->happiness += AddHappyFishJump;
}

void Fish::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("animator", animator);
    r.Field("FishJumpClip", FishJumpClip);
    r.Field("AddHappyFishJump", AddHappyFishJump);
    r.Field("wumple", wumple);
    r.Field("GameSound", GameSound);
    r.Field("parametrsMain", parametrsMain);
    r.Op("JumpFish", this, &Fish::JumpFish);
}

}  // namespace wumple
