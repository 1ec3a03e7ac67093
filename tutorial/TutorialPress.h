// Hears a press or a drag's start on its object for the tutorial, beside whatever else the
// object does with it (a food slot still drags its food).
#pragma once

#include <functional>

#include "platform/scene/Component.h"

namespace wumple {

class TutorialPress : public platform::Component {
    WUMPLE_COMPONENT(TutorialPress)
public:
    std::function<void()> onPress;
    std::function<void()> onBeginDrag;

    bool HandlesPointer() const override { return true; }
    void OnPointerDown(const platform::PointerEvent&) override {
        if (onPress) onPress();
    }
    void OnBeginDrag(const platform::PointerEvent&) override {
        if (onBeginDrag) onBeginDrag();
    }
    bool HandlesDrag() const override { return static_cast<bool>(onBeginDrag); }
};

}  // namespace wumple
