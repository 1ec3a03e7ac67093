// A closed box showing the chosen option; a click opens the list of options below it, a click
// on an option chooses it and closes the list. While open, the list takes every press. It may
// also show that nothing is chosen yet (value -1, the placeholder caption), so that any option,
// the first one included, is a change; an option can be greyed out, and choosing it does nothing.
#pragma once

#include <string>
#include <vector>

#include "platform/render/Texture.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace wumple::platform {

class Dropdown : public Selectable {
    WUMPLE_COMPONENT(Dropdown)
public:
    std::vector<std::string> options;
    // A picture per option, drawn before its caption (missing or null entries: none).
    std::vector<SpritePtr> optionImages;
    // Height of one option row in canvas units; 0 uses the dropdown's own height.
    float itemHeight = 0;
    // Options that cannot be chosen (missing entries: can be); drawn greyed.
    std::vector<bool> optionEnabled;
    // The box's caption while nothing is chosen.
    std::string placeholder;
    UiEvent<int> onValueChanged;
    // Heard as the list opens, before it is drawn: a chance to refresh the options.
    UiEvent<> onShow;

    static constexpr int kNothingChosen = -1;
    // Index of the chosen option, within the options (0 when there are none), or kNothingChosen.
    int value() const;
    bool IsOptionEnabled(int index) const;
    // Clamps into the options (kNothingChosen stays); the listeners hear only a real change.
    void SetValue(int index);
    void SetValueWithoutNotify(int index);

    bool expanded() const { return expanded_; }
    // Opens the list (if interactable and there is something to choose).
    void Show();
    void Hide();

    // Screen rect of option row i while the list is open (rows stack down from the box).
    Rect OptionScreenRect(int i) const;
    // Option row under a screen point while open, or -1.
    int OptionAt(Vec2 point) const;
    // Whether a point is on the box or on the open list.
    bool Contains(Vec2 point) const;

    void OnPointerClick(const PointerEvent& e) override;
    void OnDisable() override;
    void Reflect(Reflector& r) override;

private:
    int Clamped(int index) const;
    int value_ = 0;
    bool expanded_ = false;
};

}  // namespace wumple::platform
