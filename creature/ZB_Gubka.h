// The lather the sponge leaves: while it rubs the creature, a bubble where it touches about
// every 0.1 s, at most 11 at a time, each gone by itself after 30 s.
#pragma once

#include "platform/scene/Component.h"

namespace wumple::platform {
class AudioSource;
}

namespace wumple {

class ZB_Gubka_Drag_Drop;

class ZB_Gubka : public platform::Component {
    WUMPLE_COMPONENT(ZB_Gubka)
public:
    static constexpr float kDelay = 0.1f;
    static constexpr std::size_t kMostBefore = 10;  // a bubble is added while at most this many sit there
    static constexpr float kLife = 30;
    static constexpr float kBehindSponge = 0.16f;

    ZB_Gubka_Drag_Drop* zb_gubkaDragDrop = nullptr;
    platform::GameObject* bubbleObj = nullptr;
    platform::GameObject* parentBubble = nullptr;
    bool a = false;  // a bubble is on its way
    platform::AudioSource* audioSource = nullptr;

    void GubkaWash();
    void GubkaStopWash();
    // Hidden mid-spawn: the next press starts afresh.
    void OnDisable() override { a = false; }

    void Reflect(platform::Reflector& r) override;

private:
    platform::Sequence Spawn();
};

}  // namespace wumple
