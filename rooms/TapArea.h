// A tap area of a room: a click on this object's collider runs the room operation bound to it;
// a press and its release can run their own (holding the pointer on something).
#pragma once

#include <functional>

#include "platform/scene/Component.h"

namespace wumple {

class TapArea : public platform::Component {
    WUMPLE_COMPONENT(TapArea)
public:
    std::function<void()> onTap;
    std::function<void()> onPress, onRelease;
    int taps = 0;  // how often it answered, for the console

    void Tap();

    bool HandlesPointer() const override { return true; }
    void OnPointerClick(const platform::PointerEvent&) override { Tap(); }
    void OnPointerDown(const platform::PointerEvent&) override {
        if (onPress) onPress();
    }
    void OnPointerUp(const platform::PointerEvent&) override {
        if (onRelease) onRelease();
    }
    void Reflect(platform::Reflector& r) override;
};

}  // namespace wumple
