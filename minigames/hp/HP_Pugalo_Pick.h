// The scarecrow's tap: a rustle and one of its two wobbles, taking turns. No points.
#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"

namespace wumple::platform {
class Animator;
class AudioSource;
}  // namespace wumple::platform

namespace wumple {

class HP_Pugalo_Pick : public platform::Component {
    WUMPLE_COMPONENT(HP_Pugalo_Pick)
public:
    float clickPugAnim1 = 1, clickPugAnim2 = 1;  // seconds
    platform::Animator* animator = nullptr;
    platform::AudioSource* audioSource = nullptr;
    platform::AudioClipPtr pickPugalo;
    bool a = false;  // the next tap plays the second wobble
    bool b = false;  // busy

    void PickPugalo();

    bool HandlesPointer() const override { return true; }
    void OnPointerDown(const platform::PointerEvent&) override { PickPugalo(); }
    void Reflect(platform::Reflector& r) override;

private:
    platform::Sequence Wobble(const char* state, float seconds);
};

}  // namespace wumple
