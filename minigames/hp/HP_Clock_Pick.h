// A clock's tap: the game's timer gains 3 s, the clock stops, rings, vanishes in a puff with
// "+3 sec" where it was, and goes. Every tap until it is gone counts.
#pragma once

#include <functional>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/math/Math.h"
#include "platform/scene/Component.h"

namespace wumple::platform {
class AudioSource;
class MeshRenderer;
class ParticleEffect;
}  // namespace wumple::platform

namespace wumple {

class HP_ClockMove;

class HP_Clock_Pick : public platform::Component {
    WUMPLE_COMPONENT(HP_Clock_Pick)
public:
    static constexpr float kSecondsAdded = 3;

    platform::AudioSource* audioSource = nullptr;
    platform::AudioClipPtr pickClock_audio;
    std::vector<platform::MeshRenderer*> renderers;  // the clock's visible parts
    platform::ParticleEffect* particlePickClock = nullptr;
    // The "+3 sec" label, on the game's screen: shown over the clock until it goes.
    platform::GameObject* canvasClock = nullptr;
    // Where a point of the world shows on that screen; false when it is off screen.
    std::function<bool(platform::Vec3, platform::Vec2&)> toCanvas;
    HP_ClockMove* hp_clockMove = nullptr;

    void PickClock();

    bool HandlesPointer() const override { return true; }
    void OnPointerDown(const platform::PointerEvent&) override { PickClock(); }
    void OnDestroy() override;
    void Reflect(platform::Reflector& r) override;

private:
    [[gnu::noinline]] void Picked();
    [[gnu::noinline]] void Gone();
    platform::Sequence Pick();
    bool labelShown_ = false;
    bool going_ = false;
};

}  // namespace wumple
