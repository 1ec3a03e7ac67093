// A pressable button: calls its listeners on a click (press and release over it without a drag)
// or when clicked from code.
#pragma once

#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace wumple::platform {

class Button : public Selectable {
    WUMPLE_COMPONENT(Button)
public:
    UiEvent<> onClick;

    // Calls the listeners if the button is interactable and active; false otherwise.
    bool Click();

    void OnPointerClick(const PointerEvent& e) override;
    void Reflect(Reflector& r) override;
};

}  // namespace wumple::platform
