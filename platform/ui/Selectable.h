// Base of the widgets the player presses: interactable flag, pressed state and the tint the
// desktop draws for each state.
#pragma once

#include "platform/math/Math.h"
#include "platform/scene/Component.h"

namespace wumple::platform {

class Graphic;

class Selectable : public Component {
public:
    Selectable() = default;
    Selectable(const Selectable& o);

    bool interactable = true;
    Color normalColor = Color::White();
    Color pressedColor = Color(0.78f, 0.78f, 0.78f, 1);
    Color disabledColor = Color(0.78f, 0.78f, 0.78f, 0.5f);
    // The graphic tinted by the state colour (usually the widget's background image).
    Graphic* targetGraphic = nullptr;

    // Held down by a pointer right now.
    bool isPressed() const { return pressed_; }
    Color CurrentColor() const;
    // Interactable and active: what every widget checks before reacting.
    bool IsInteractive() const { return interactable && IsActiveAndEnabled(); }

    bool HandlesPointer() const override { return true; }
    // Overrides call these first.
    void OnPointerDown(const PointerEvent& e) override;
    void OnPointerUp(const PointerEvent& e) override;
    void OnDisable() override;
    void Reflect(Reflector& r) override;

private:
    bool pressed_ = false;
};

}  // namespace wumple::platform
