// The screen behind a mini-game's UI: a drag anywhere on it reaches the game's mover (the pet
// is small, a thumb is not).
#pragma once

#include "platform/scene/Component.h"

namespace wumple {

class MiniGameDragArea : public platform::Component {
    WUMPLE_COMPONENT(MiniGameDragArea)
public:
    platform::Component* target = nullptr;  // told every drag begin, drag and drag end

    bool HandlesDrag() const override { return true; }
    void OnBeginDrag(const platform::PointerEvent& e) override;
    void OnDrag(const platform::PointerEvent& e) override;
    void OnEndDrag(const platform::PointerEvent& e) override;
    void Reflect(platform::Reflector& r) override;

private:
    bool Live() const;
};

}  // namespace wumple
