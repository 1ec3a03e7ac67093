// The playing screen behind the game's buttons: a press anywhere on it is a jump. It answers on
// the press, not the release, so a quick tap feels instant.
#pragma once

#include "platform/scene/Component.h"

namespace wumple {

class CP_Jump;
class CP_Sin;

class CP_TapArea : public platform::Component {
    WUMPLE_COMPONENT(CP_TapArea)
public:
    CP_Jump* cp_Jump = nullptr;
    CP_Sin* cp_Sin = nullptr;  // the ball in the middle hops at every tap, also during a jump
    platform::GameObject* hint = nullptr;  // "tap to jump", gone at the first tap

    bool HandlesPointer() const override { return true; }
    void OnPointerDown(const platform::PointerEvent& e) override;
    void Reflect(platform::Reflector& r) override;
};

}  // namespace wumple
