// The parasite that lives by the creature: at home it copies the creature's eating, washing and
// singing, it sleeps when the creature sleeps, hisses and squeaks when tapped, and hides from
// attacks.
#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"

namespace wumple::platform {
class Animator;
class AudioSource;
}

namespace wumple {

class Levels;
class SP_WalkOut;
class ZB_Sleep;

class Parasite_Animation : public platform::Component {
    WUMPLE_COMPONENT(Parasite_Animation)
public:
    platform::AudioSource* audiosource = nullptr;
    platform::AudioClipPtr shipenie, pisk, wash, walk;
    Levels* levels = nullptr;
    platform::Animator* animator = nullptr;
    bool a = false;  // an eat copy runs
    bool b = false;  // a wash copy runs
    bool c = false;  // a song copy runs
    SP_WalkOut* sp_walkOut = nullptr;
    float pick1Anim = 0.8f, pick2Anim = 0.9f;
    bool isPick = false;  // which tap comes next
    ZB_Sleep* zb_sleep = nullptr;

    void Pick();
    void Attack();
    void AttackEnd();
    void WashStop();

    void Update() override;
    void Reflect(platform::Reflector& r) override;

private:
    platform::Sequence EatCopy();
    platform::Sequence WashCopy();
    platform::Sequence SongCopy();
    platform::Sequence BoolFor(const char* name, float seconds);
    platform::Sequence AttackEndCorut();
    bool AtHome() const;
    void Play(const platform::AudioClipPtr& clip);
};

}  // namespace wumple
