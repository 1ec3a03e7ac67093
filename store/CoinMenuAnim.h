// The bump of the menu bar's coin counter after a paid shortcut, with the cash register's sound.
#pragma once

#include "platform/anim/Animator.h"
#include "platform/scene/Component.h"

namespace wumple {

class UI_Sounds;

class CoinMenuAnim : public platform::Component {
    WUMPLE_COMPONENT(CoinMenuAnim)
public:
    platform::Animator* coinMenuAnimator = nullptr;
    UI_Sounds* ui_sounds = nullptr;

    void CoinMenuAnimation();
    platform::Sequence CoinMenuAnimationSequence();

    void Reflect(platform::Reflector& r) override;
};

}  // namespace wumple
