// The shower head: pulled on its hose around the hook, it rinses the foam off the pet once the
// scrubbing is done, then the pet sparkles and the wash ends.
#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/math/Math.h"
#include "platform/scene/Component.h"
#include "platform/sequence/Sequence.h"

namespace wumple::platform {
class AudioSource;
class Camera;
class ParticleEffect;
class Rigidbody;
}  // namespace wumple::platform

namespace wumple {

class Wumple;
class AgePlayer;
class Gubka;
class GubkaDragDrop;
class CameraBath;
class ManagerMissions;
class GameSound;
class TutorialNeedToToilet;

class Dush : public platform::Component {
    WUMPLE_COMPONENT(Dush)
public:
    static constexpr float kToiletBonus = 30;
    static constexpr float kToiletFloor = 50;

    platform::GameObject* gvozd = nullptr;
    float radius = 0.6f;
    platform::ParticleEffect* dushParticle = nullptr;
    bool isWashingDush = false;
    platform::GameObject* parentBubble = nullptr;
    float timeDestroyBubble = 0.3f;
    platform::ParticleEffect* shineParticle = nullptr;
    float shineTime = 2;
    bool isShine = false;
    bool a = false;  // a bubble removal is running
    bool b = false;  // the shower sound was started in this drag
    bool c = false;  // this wash has had its toilet bonus
    platform::GameObject* cloudHappyWash = nullptr;
    platform::GameObject* cloudDush = nullptr;
    platform::GameObject* cloudGubka = nullptr;
    platform::AudioClipPtr happyAudio;

    ::wumple::Wumple* wumple = nullptr;
    AgePlayer* agePlayer = nullptr;
    Gubka* gubka = nullptr;
    GubkaDragDrop* gubkaDragDrop = nullptr;
    CameraBath* cameraBath = nullptr;
    ::wumple::GameSound* GameSound = nullptr;
    ManagerMissions* managerMissions = nullptr;
    platform::GameObject* tutorialObject = nullptr;
    TutorialNeedToToilet* tutorialNeedToToilet = nullptr;  // told of the shower while the tutorial shows
    platform::Rigidbody* body = nullptr;
    platform::AudioSource* audioSource = nullptr;
    platform::Camera* mainCamera = nullptr;

    void HideShine();

    bool HandlesDrag() const override { return true; }
    void OnBeginDrag(const platform::PointerEvent& e) override;
    void OnDrag(const platform::PointerEvent& e) override;
    void OnEndDrag(const platform::PointerEvent& e) override;
    void Start() override;
    // Switched off mid-drag (the pet has left the care stages), it goes back on its hook too.
    void OnDisable() override;
    void Reflect(platform::Reflector& r) override;

private:
    platform::Sequence RemoveBubble();
    platform::Sequence Shine();
    bool PetInBath() const;
    // Back on its hook, the water and its sound off.
    void PutBack();
    platform::Vec3 restPosition_{};
    bool rinsing_ = false;  // this drag began with the pet in the bath
    bool letGo_ = false;    // the close-up ended under this drag: the rest of it moves nothing
};

}  // namespace wumple
