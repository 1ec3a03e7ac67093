/*
 * Holds a chosen index and an open or closed list whose rows are computed from the box, not built
 * as objects. A click opens the list, or picks a row and closes it; the event system is told which
 * dropdown is open. Indexes are clamped both when stored and when read, because the options can
 * change in between.
 */
#include "platform/ui/Dropdown.h"

#include <algorithm>

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/PointerEvent.h"
#include "platform/ui/RectTransform.h"

namespace wumple::platform {

int Dropdown::Clamped(int index) const {
    if (index == kNothingChosen) return kNothingChosen;
    // With three options, 7 becomes 2; with none, any index becomes 0.
    return std::clamp(index, 0, std::max(0, static_cast<int>(options.size()) - 1));
}

int Dropdown::value() const { return Clamped(value_); }

void Dropdown::SetValue(int index) {
    int before = value();
    value_ = Clamped(index);
    // The new value is stored first, so listeners that call value() see it.
    if (value_ != before) onValueChanged.Invoke(value_);
}

bool Dropdown::IsOptionEnabled(int index) const {
    if (index < 0 || index >= static_cast<int>(options.size())) return false;
    // Options beyond the end of optionEnabled count as enabled, so an empty list enables them all.
    return static_cast<std::size_t>(index) >= optionEnabled.size() || optionEnabled[std::size_t(index)];
}

void Dropdown::SetValueWithoutNotify(int index) { value_ = Clamped(index); }

void Dropdown::Show() {
    if (expanded_ || !IsInteractive() || options.empty()) return;
    // Listeners run while the list is still closed.
    onShow.Invoke();
    expanded_ = true;
    scene().eventSystem().SetOpenDropdown(this);
}

void Dropdown::Hide() {
    if (!expanded_) return;
    expanded_ = false;
    scene().eventSystem().ClearOpenDropdown(this);
}

Rect Dropdown::OptionScreenRect(int i) const {
    UiPlacement p = RectTransform::PlacementOf(*gameObject());
    Rect box = p.ScreenRect();
    float row = itemHeight > 0 ? itemHeight * p.scale : box.height;
    // Rows start at the box's far y edge: with y 100, height 40, itemHeight 30 and scale 2, row 0
    // is at 140 and row 1 at 200.
    return {box.x, box.y + box.height + row * float(i), box.width, row};
}

int Dropdown::OptionAt(Vec2 point) const {
    if (!expanded_) return -1;
    for (int i = 0; i < static_cast<int>(options.size()); ++i)
        if (OptionScreenRect(i).Contains(point)) return i;
    return -1;
}

bool Dropdown::Contains(Vec2 point) const {
    return RectTransform::PlacementOf(*gameObject()).ScreenRect().Contains(point) || OptionAt(point) >= 0;
}

void Dropdown::OnPointerClick(const PointerEvent& e) {
    if (!IsInteractive()) return;
    if (!expanded_) {
        Show();
        return;
    }
    // Pressed on one row and released on another chooses nothing.
    int row = OptionAt(e.position);
    bool sameRow = row >= 0 && row == OptionAt(e.pressPosition);
    // Both rows are found before this, since OptionAt gives -1 once closed; listeners of the new
    // value then see a closed list.
    Hide();
    if (sameRow && IsOptionEnabled(row)) SetValue(row);
}

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    // Otherwise the event system would still hold a disabled dropdown as the open one.
    Hide();
}

void Dropdown::Reflect(Reflector& r) {
    Selectable::Reflect(r);
    r.Field("options", options);
    r.Field("itemHeight", itemHeight);
    r.Field("optionEnabled", optionEnabled);
    r.Field("placeholder", placeholder);
    r.Op("value", 0, [this](const OpArgs&, std::string&) { return std::to_string(value()); });
    r.Op("SetValue", this, &Dropdown::SetValue);
    r.Op("Show", this, &Dropdown::Show);
    r.Op("Hide", this, &Dropdown::Hide);
    r.Op("expanded", 0, [this](const OpArgs&, std::string&) { return std::string(expanded_ ? "1" : "0"); });
}

}  // namespace wumple::platform
