// The three happy actions' buttons, each on the current creature: the flush, the song and the
// green button.
#pragma once

#include "platform/scene/Component.h"

namespace wumple {

class Levels;

class ZB_HappyButtons : public platform::Component {
    WUMPLE_COMPONENT(ZB_HappyButtons)
public:
    Levels* levels = nullptr;

    void Button1();
    void Button2();
    void Button3();

    void Reflect(platform::Reflector& r) override;
};

}  // namespace wumple
