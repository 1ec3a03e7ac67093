// One album picture over the whole album, with its name, until closed.
#pragma once

#include "platform/scene/Component.h"

namespace wumple::platform {
class Image;
class Text;
}  // namespace wumple::platform

namespace wumple {

class GameSound;

class FullScreenPhoto : public platform::Component {
    WUMPLE_COMPONENT(FullScreenPhoto)
public:
    platform::GameObject* fullScreenObj = nullptr;
    platform::Image* ImageFull = nullptr;
    platform::Text* textFull = nullptr;
    GameSound* gameSound = nullptr;

    void OpenFullSCreen();
    void CloseFullScreen();

    void Reflect(platform::Reflector& r) override;
};

}  // namespace wumple
