// One creature level's repertoire: the happy actions (flush, song, green button) that cheer it
// up or get refused when it is happy enough, taps that pay a coin and an experience point,
// eating, protesting, the shower, the hospital, being stroked and the attack pose. Each
// reaction is a latched timed sequence on the creature's controller.
#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"

namespace wumple::platform {
class Animator;
class ParticleEffect;
class Image;
}

namespace wumple {

class ZB_Sounds;
class ZB_Wumple;
class ZB_Tutorial;
class ZB_Development;
class Attack;
class ZB_GetExperience;
class ZB_GetCoins;
class ZB_Sleep;
class ZB_TouchHappy;

class ZB_Animation_Toilet : public platform::Component {
    WUMPLE_COMPONENT(ZB_Animation_Toilet)
public:
    bool eat = false, wash = false, isSong = false, isPick1 = false, isPick2 = false, pick = false, isWashOut = false,
         isGreenButton = false, noWant = false, isHospital = false, a = false;
    platform::Animator* animator = nullptr;
    ZB_Sounds* zb_sounds = nullptr;
    // Clip lengths, seconds; a reaction waits its clip's length less 0.1 s.
    float pick1Anim = 1, pick2Anim = 1, washOutAnim = 1, zorboSongAnim = 1, noAnim = 1, shricAnimation = 1,
          greenButtonAnim = 1, noWantAnim = 1, eatAnim = 1;
    int AddHappyWashOutInt = 20, AddHappyGreenButInt = 15, AddHappySongInt = 30;
    platform::ParticleEffect* eatParticle = nullptr;
    platform::ParticleEffect* happyTouchParticle = nullptr;
    platform::Image* happyFillImage = nullptr;
    platform::GameObject* coinPoint = nullptr;
    ZB_Wumple* zb_wumple = nullptr;
    ZB_Tutorial* zb_tutorial = nullptr;
    ZB_Development* zb_development = nullptr;
    wumple::Attack* attack = nullptr;
    ZB_GetExperience* zb_getExperience = nullptr;
    ZB_GetCoins* zb_getcoins = nullptr;
    ZB_Sleep* zb_sleep = nullptr;
    ZB_TouchHappy* zb_touchHappy = nullptr;

    void NoWant();
    void GreenButton();
    void ZorboSong();
    void WashOut();
    void CancelSong();
    void Pick();
    void Eat();
    void OhNo();
    void StartYesEat();
    void StopYesEat();
    void DushStart();
    void DushStop();
    void Hospital();
    void HappyTouchStart();
    void HappyTouchStop();
    void Attack();
    void AttackEnd();
    // Moves happiness and its bar linearly to happiness + countHappy (clamped) over 1 / speed s.
    void SliderAddHappyCorut(int countHappy, float speed);

    void Reflect(platform::Reflector& r) override;

private:
    platform::Sequence NoWantCorut();
    platform::Sequence GreenButtonCorut();
    platform::Sequence SongCorut();
    platform::Sequence WashOutCorut();
    platform::Sequence PickCorut(bool second);
    platform::Sequence EatCorut();
    platform::Sequence OhNoCorut();
    platform::Sequence HospitalCorut();
    platform::Sequence AttackEndCorut();
    platform::Sequence HappyCountUp(int countHappy, float speed);
    bool Happy() const;
    bool IsAwake() const;
    void SetBool(const char* name, bool value);
    void PlayClip(const platform::AudioClipPtr& clip);
    void AddDevelopment(int amount);
    void HappyStepDone();
};

}  // namespace wumple
