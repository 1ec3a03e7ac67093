// The game's own pointer on the desktop: a drawn hand, pressed while the button is down. Where a
// mouse drives the pointer the window hides the system one; elsewhere (fingers, headless) it
// stays hidden itself.
#pragma once

#include "platform/render/Texture.h"
#include "platform/scene/Component.h"

namespace wumple::platform {
class Canvas;
class Image;
}  // namespace wumple::platform

namespace wumple {

class CursorA : public platform::Component {
    WUMPLE_COMPONENT(CursorA)
public:
    platform::SpritePtr tex;      // the pointer
    platform::SpritePtr texPick;  // while pressed
    platform::Image* image = nullptr;    // drawn with its middle on the pointer
    platform::Canvas* canvas = nullptr;  // the top canvas it is drawn on

    void Start() override;
    void LateUpdate() override;
    void OnDisable() override;
    void Reflect(platform::Reflector& r) override;
};

}  // namespace wumple
