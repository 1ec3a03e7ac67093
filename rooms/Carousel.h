// The music-box carousel in a TV-stand cupboard: it turns and plays while its door is open.
#pragma once

#include "platform/scene/Component.h"

namespace wumple::platform {
class ClipPlayer;
}

namespace wumple {

class GameSound;
class DoorsTransform;

class Carousel : public platform::Component {
    WUMPLE_COMPONENT(Carousel)
public:
    DoorsTransform* doorsTransform = nullptr;
    ::wumple::GameSound* GameSound = nullptr;  // its CarouselSourse
    platform::ClipPlayer* clipPlayer = nullptr;  // clip "Spin", looping
    bool isPlay = false;

    void Update() override;
    void Reflect(platform::Reflector& r) override;
};

}  // namespace wumple
