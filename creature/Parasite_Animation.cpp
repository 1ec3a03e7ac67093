/*
 * Mirrors the current creature's state onto the parasite's animator and audio source. Update polls
 * the creature's flags and starts one short sequence per action; a, b and c keep a flag that stays
 * up for many frames from starting the same copy again on each of them. Taps and attacks come in
 * from outside through Pick, Attack, AttackEnd and WashStop. Copying and taps depend on AtHome,
 * while sleep is passed on wherever the parasite is.
 */
#include "creature/Parasite_Animation.h"

#include <algorithm>

#include "creature/Levels.h"
#include "creature/SP_WalkOut.h"
#include "creature/ZB_Animation_Toilet.h"
#include "creature/ZB_Sleep.h"
#include "pet/ReflectHelpers.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"

namespace wumple {

using platform::Sequence;
using platform::Wait;

// Without an SP_WalkOut the parasite counts as being at home.
bool Parasite_Animation::AtHome() const { return !sp_walkOut || sp_walkOut->isPlace; }

void Parasite_Animation::Play(const platform::AudioClipPtr& clip) {
    if (audiosource) audiosource->PlayOneShot(clip);
}

void Parasite_Animation::Update() {
    const ZB_Animation_Toilet* creature = levels ? levels->cur_zb_animation_toilet : nullptr;
    if (AtHome() && creature) {
        if (creature->eat && !a) StartSequence(EatCopy());
        if (creature->wash && !b) StartSequence(WashCopy());
        // Eating and washing free their own guards on a timer, but c is freed only here, once the
        // creature is seen not singing. A song longer than the 11 seconds of SongCopy is therefore
        // copied once, not restarted.
        if (creature->isSong && !c) {
            StartSequence(SongCopy());
        } else if (!creature->isSong) {
            c = false;
            if (animator) animator->SetBool("Song", false);
        }
    }
    if (animator) animator->SetBool("Sleep", zb_sleep && zb_sleep->isSleep);
}

// The "Eat" bool is up for just 0.2 s, but a stays set for 2.2 s in all. If the creature is still
// eating after that, Update starts another copy with its hiss.
Sequence Parasite_Animation::EatCopy() {
    a = true;
    Play(shipenie);
    if (animator) animator->SetBool("Eat", true);
    co_await Wait(0.2f);
    if (animator) animator->SetBool("Eat", false);
    co_await Wait(2.0f);
    a = false;
}

Sequence Parasite_Animation::WashCopy() {
    b = true;
    Play(wash);
    if (animator) animator->SetBool("Wash", true);
    co_await Wait(0.2f);
    if (animator) animator->SetBool("Wash", false);
    // The long wait spaces out the wash sound: b is held for 0.2 + 10 seconds.
    co_await Wait(10.0f);
    b = false;
}

Sequence Parasite_Animation::SongCopy() {
    c = true;
    co_await BoolFor("Song", 11.0f);
}

Sequence Parasite_Animation::BoolFor(const char* name, float seconds) {
    if (animator) animator->SetBool(name, true);
    co_await Wait(seconds);
    if (animator) animator->SetBool(name, false);
}

void Parasite_Animation::Pick() {
    if (!AtHome()) return;
    // The first tap hisses, the next squeaks, and so on.
    const bool squeak = isPick;
    isPick = !isPick;
    Play(squeak ? pisk : shipenie);
    // The bool drops 0.1 s before the clip's length is up: with the defaults "Pick2" is held for
    // 0.8 s and "Pick1" for 0.7 s. The max keeps a clip length under 0.1 from giving a negative
    // wait.
    StartSequence(BoolFor(squeak ? "Pick1" : "Pick2", std::max(0.0f, (squeak ? pick1Anim : pick2Anim) - 0.1f)));
}

void Parasite_Animation::Attack() {
    if (!animator) return;
    // The reset must come before the SetBool, or it would wipe "Attack" along with the rest.
    animator->ResetAllParameters();
    animator->SetBool("Attack", true);
}

void Parasite_Animation::AttackEnd() { StartSequence(AttackEndCorut()); }

Sequence Parasite_Animation::AttackEndCorut() {
    if (animator) animator->SetBool("Attack", false);
    co_await BoolFor("EndAttack", 2.0f);
}

// b is freed along with the bool, so a new wash can be copied without waiting out the 10 seconds.
void Parasite_Animation::WashStop() {
    if (animator) animator->SetBool("Wash", false);
    b = false;
}

void Parasite_Animation::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("audiosource", audiosource);
    ReflectAsset(r, "shipenie", shipenie);
    ReflectAsset(r, "pisk", pisk);
    ReflectAsset(r, "wash", wash);
    ReflectAsset(r, "walk", walk);
    r.Field("levels", levels);
    r.Field("animator", animator);
    r.Field("a", a);
    r.Field("b", b);
    r.Field("c", c);
    r.Field("sp_walkOut", sp_walkOut);
    r.Field("pick1Anim", pick1Anim);
    r.Field("pick2Anim", pick2Anim);
    r.Field("isPick", isPick);
    r.Field("zb_sleep", zb_sleep);
    r.Op("Pick", this, &Parasite_Animation::Pick);
    r.Op("Attack", this, &Parasite_Animation::Attack);
    r.Op("AttackEnd", this, &Parasite_Animation::AttackEnd);
    r.Op("WashStop", this, &Parasite_Animation::WashStop);
}

}  // namespace wumple
