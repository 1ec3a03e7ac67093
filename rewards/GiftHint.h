// The "Tap!" bubble over a new game's gift box: shown until the box's first tap, bobbing so the
// eye finds it.
#pragma once

#include "platform/math/Math.h"
#include "platform/scene/Component.h"

namespace wumple {

class Gift;

class GiftHint : public platform::Component {
    WUMPLE_COMPONENT(GiftHint)
public:
    Gift* gift = nullptr;
    platform::GameObject* hint = nullptr;  // a child of this object, shown and hidden
    float bob = 8;                           // canvas units up and down

    void Start() override;
    void Update() override;
    void Reflect(platform::Reflector& r) override;

private:
    platform::Vec2 rest_{};
    float time_ = 0;
};

}  // namespace wumple
