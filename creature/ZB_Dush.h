// The shower head on its hose: pulled about within reach of its hook, it sprays once the sponge
// has done its part, rinsing the bubbles off one by one; with the last one gone the creature
// shines, gets cleaner and develops. Let go, it swings back under its hook.
#pragma once

#include "platform/math/Math.h"
#include "platform/scene/Component.h"

namespace wumple::platform {
class Rigidbody;
class ParticleEffect;
class Image;
class AudioSource;
}

namespace wumple {

class ZB_Gubka;
class ZB_Gubka_Drag_Drop;
class ZB_Sounds;
class ZB_Wumple;
class ZB_Tutorial;
class ZB_Development;
class Levels;

class ZB_Dush : public platform::Component {
    WUMPLE_COMPONENT(ZB_Dush)
public:
    static constexpr float kShineGain = 40;
    static constexpr float kCountUpSpeed = 0.5f;
    static constexpr float kSwingBack = 6;  // how fast it swings home, per second

    platform::Rigidbody* rigidbod = nullptr;
    platform::ParticleEffect* dushParticle = nullptr;
    bool isWashingDush = false;
    float timerDush = 0;
    platform::GameObject* parentBubble = nullptr;
    float timeDestroyBubble = 0.25f;
    bool a = false;  // a bubble's rinse is under way
    bool b = false;
    bool c = false;  // this shine's cleanliness is counting up
    platform::ParticleEffect* shineParticle = nullptr;
    float shineTime = 2;
    bool isShine = false;
    platform::GameObject* shineEffectParent = nullptr;
    platform::GameObject* gvozd = nullptr;
    float radius = 0.9f;
    float maxY = 0, maxX = 0;
    ZB_Gubka* zb_gubka = nullptr;
    ZB_Gubka_Drag_Drop* zb_gubkaDragDrop = nullptr;
    ZB_Sounds* zb_sounds = nullptr;
    ZB_Wumple* zb_wumple = nullptr;
    ZB_Tutorial* zb_tutorial = nullptr;
    platform::Image* toiletFillImage = nullptr;
    ZB_Development* zb_development = nullptr;
    Levels* levels = nullptr;
    platform::AudioSource* audioSource = nullptr;  // the water's sound
    platform::Vec3 restPoint{};                     // where it hangs, under the hook (local)

    bool HandlesDrag() const override { return true; }
    void OnBeginDrag(const platform::PointerEvent& e) override;
    void OnDrag(const platform::PointerEvent& e) override;
    void OnEndDrag(const platform::PointerEvent& e) override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void Reflect(platform::Reflector& r) override;

private:
    platform::Sequence RemoveBubble();
    platform::Sequence Shine();
    [[gnu::noinline]] void ShineStart();
    [[gnu::noinline]] void ShineEnd();
    void WaterOff();
    bool dragging_ = false;
};

}  // namespace wumple
