// The bedroom's wall painting: a tap makes it swing on its nail with a sound.
#pragma once

#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"

namespace wumple::platform {
class AudioSource;
class ClipPlayer;
}

namespace wumple {

class WallPaintBedroom : public platform::Component {
    WUMPLE_COMPONENT(WallPaintBedroom)
public:
    platform::ClipPlayer* animation = nullptr;
    std::string animationClip = "WallPaint";
    platform::AudioSource* audioSource = nullptr;
    platform::AudioClipPtr paintSound;

    void PickWallPaint();

    void Reflect(platform::Reflector& r) override;
};

}  // namespace wumple
