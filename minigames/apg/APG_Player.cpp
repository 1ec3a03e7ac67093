/*
 * Turns each caught object into its reward or penalty. A trigger leads to Catch, which reads the
 * tag, changes score, hearts or time at once, and starts sequences that hold an animation or a
 * caption for a while and then switch it off. The score, timer, sounds and other helpers are
 * optional pointers, checked before use.
 */
#include "minigames/apg/APG_Player.h"

#include <sstream>

#include "minigames/apg/APG_FinishGame.h"
#include "minigames/apg/APG_GameSound.h"
#include "minigames/apg/APG_Score.h"
#include "minigames/apg/APG_Timer.h"
#include "pet/Blink.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Text.h"

namespace wumple {

std::string APG_Player::ClockCaption(float seconds) {
    std::ostringstream s;
    s << seconds;  // the short form: 5, 2.5
    return "+ " + s.str() + " sec";
}

// With a damage of 10, 25 becomes 15 and 20 becomes 10, while 15 drops to 5 and so to 0, and 7
// goes straight to 0.
int APG_Player::AfterBomb(int score, int damage) {
    if (score >= damage) score -= damage;
    if (score < damage) score = 0;
    return score;
}

void APG_Player::Start() {
    if (clockCanvas) clockCanvas->SetActive(false);
    // The caption is made once here, so a later change to clockTimeAdd alters the time added but
    // not the text.
    if (textClockAdd) textClockAdd->text = ClockCaption(clockTimeAdd);
    hearts.Create();
    // The callback holds a plain pointer to the sound object, which must therefore live as long as
    // coins can ring.
    if (apg_GameSound) coins.ring = [s = apg_GameSound] { s->CoinDzin(); };
}

void APG_Player::Play(const platform::AudioClipPtr& clip) {
    if (audioSource && clip) audioSource->PlayOneShot(clip);
}

void APG_Player::OnTriggerEnter(platform::Collider& other) { Catch(*other.gameObject()); }

void APG_Player::Catch(platform::GameObject& caught) {
    // Something already destroyed must not count again if another trigger reports it.
    if (caught.isDestroyed()) return;
    if (caught.CompareTag("FoodAPG")) {
        StartSequence(Eat());
        scene().Destroy(&caught);
        // The points go in at once; the coins started below only show them arriving.
        if (apg_Score) apg_Score->apg_score += foodAdCount;
        StartSequence(coins.Run(foodAdCount));
    } else if (caught.CompareTag("Bomb")) {
        StartSequence(Hit());
        BombPuff();
        scene().Destroy(&caught);
        // The points come off before LoseHeart, so if the last heart goes, YouLose runs with the
        // reduced score in place.
        if (apg_Score) apg_Score->apg_score = AfterBomb(apg_Score->apg_score, bombDamage);
        LoseHeart();
        if (blink) blink->StartBlink();
    } else if (caught.CompareTag("Heart")) {
        Play(heartAudio);
        scene().Destroy(&caught);
        hearts.AddHeart();
        // A heart caught while the pet is still happy starts no second wait; the one already
        // running ends the animation.
        if (!animator || !animator->GetBool("Happy")) StartSequence(Happy());
    } else if (caught.CompareTag("Clock")) {
        scene().Destroy(&caught);
        Play(clockAudio);
        if (apg_Timer) apg_Timer->timer += clockTimeAdd;
        StartSequence(ClockShown());
    }
}

// The puff on the pet: a copy of the effect when it is a template, so every bomb shows one.
void APG_Player::BombPuff() {
    if (!partBomb) return;
    platform::GameObject* fx = partBomb->isTemplate() ? scene().Instantiate(*partBomb, gameObject()) : partBomb;
    fx->SetActive(true);
    scene().Destroy(fx, 0.5f);
}

void APG_Player::LoseHeart() {
    // With no hearts in the row there is nothing to lose, and YouLose is not called from here.
    if (hearts.heartsList.empty()) return;
    if (hearts.LoseHeart() && apg_FinishGame) apg_FinishGame->YouLose();
}

platform::Sequence APG_Player::Eat() {
    Play(eatingAudio);
    if (animator) {
        // Eat and Hit each clear the other's flag first, so the newest catch decides which
        // animation shows.
        animator->SetBool("Bomb", false);
        animator->SetBool("Eat", true);
    }
    co_await platform::Wait(eatAnim);
    if (animator) animator->SetBool("Eat", false);
}

platform::Sequence APG_Player::Hit() {
    Play(bombAudio);
    if (animator) {
        animator->SetBool("Bomb", true);
        animator->SetBool("Eat", false);
    }
    // The flag drops 0.2 s before the clip length is up: with bombAnim at 1, after 0.8 s.
    co_await platform::Wait(bombAnim - 0.2f);
    if (animator) animator->SetBool("Bomb", false);
}

platform::Sequence APG_Player::Happy() {
    if (animator) animator->SetBool("Happy", true);
    co_await platform::Wait(happyAnim);
    if (animator) animator->SetBool("Happy", false);
}

platform::Sequence APG_Player::ClockShown() {
    if (clockCanvas) clockCanvas->SetActive(true);
    // The canvas stays up for 1 second, however much time the clock added.
    co_await platform::Wait(1);
    if (clockCanvas) clockCanvas->SetActive(false);
}

void APG_Player::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("foodAdCount", foodAdCount);
    r.Field("bombDamage", bombDamage);
    hearts.Reflect(r);
    r.Field("clockTimeAdd", clockTimeAdd);
    r.Field("textClockAdd", textClockAdd);
    r.Field("clockCanvas", clockCanvas);
    r.Field("audioSource", audioSource);
    r.Field("eatAnim", eatAnim);
    r.Field("bombAnim", bombAnim);
    r.Field("happyAnim", happyAnim);
    coins.Reflect(r);
    r.Field("partBomb", partBomb);
    r.Field("animator", animator);
    r.Field("apg_Score", apg_Score);
    r.Field("apg_Timer", apg_Timer);
    r.Field("apg_FinishGame", apg_FinishGame);
    r.Field("apg_GameSound", apg_GameSound);
    r.Field("blink", blink);
    r.Op("LoseHeart", this, &APG_Player::LoseHeart);
}

}  // namespace wumple
