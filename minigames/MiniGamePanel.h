// A mini-game's win, lose or leave panel: it covers the screen and takes every press and drag,
// so nothing under it (the pet, the drag area) moves while time stands still.
#pragma once

#include "platform/scene/Component.h"

namespace wumple {

class MiniGamePanel : public platform::Component {
    WUMPLE_COMPONENT(MiniGamePanel)
public:
    bool HandlesPointer() const override { return true; }
    bool HandlesDrag() const override { return true; }
};

}  // namespace wumple
