// The pet of the gift-catching game: what it catches. Food scores (coins fly to the score),
// a bomb costs points and a heart, a heart gives one back, a clock adds time.
#pragma once

#include "minigames/CoinFlights.h"
#include "minigames/HeartRow.h"
#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"

namespace wumple::platform {
class Animator;
class AudioSource;
class Text;
}  // namespace wumple::platform

namespace wumple {

class APG_Score;
class APG_Timer;
class APG_FinishGame;
class APG_GameSound;
class Blink;

class APG_Player : public platform::Component {
    WUMPLE_COMPONENT(APG_Player)
public:
    int foodAdCount = 3;
    int bombDamage = 10;
    HeartRow hearts;  // healthCount, maxHealthCount, heartsList and the icons' template and row
    float clockTimeAdd = 5;
    platform::Text* textClockAdd = nullptr;
    platform::GameObject* clockCanvas = nullptr;
    platform::AudioSource* audioSource = nullptr;
    platform::AudioClipPtr eatingAudio, bombAudio, heartAudio, clockAudio;
    float eatAnim = 1, bombAnim = 1, happyAnim = 1;  // clip lengths, seconds
    CoinFlights coins;  // coinPoint, the coin icon template, coinParentObj, scoreCoin
    platform::GameObject* partBomb = nullptr;
    platform::Animator* animator = nullptr;
    APG_Score* apg_Score = nullptr;
    APG_Timer* apg_Timer = nullptr;
    APG_FinishGame* apg_FinishGame = nullptr;
    APG_GameSound* apg_GameSound = nullptr;
    Blink* blink = nullptr;

    // "+ 5 sec" for 5 seconds added.
    static std::string ClockCaption(float seconds);
    // The points after a bomb: the damage comes off, and what is left below the damage is lost too.
    static int AfterBomb(int score, int damage);

    void Catch(platform::GameObject& caught);
    void LoseHeart();

    void Start() override;
    void OnTriggerEnter(platform::Collider& other) override;
    void Reflect(platform::Reflector& r) override;

private:
    void Play(const platform::AudioClipPtr& clip);
    void BombPuff();
    platform::Sequence Eat();
    platform::Sequence Hit();
    platform::Sequence Happy();
    platform::Sequence ClockShown();
};

}  // namespace wumple
