// The wind-up toy in a TV-stand cupboard: it plays when tapped with the door open and stops as
// soon as the door closes.
#pragma once

#include "platform/scene/Component.h"

namespace wumple::platform {
class ClipPlayer;
}

namespace wumple {

class GameSound;
class DoorsTransform;

class MechanicalToy : public platform::Component {
    WUMPLE_COMPONENT(MechanicalToy)
public:
    platform::ClipPlayer* clipPlayer = nullptr;  // clip "Play"
    ::wumple::GameSound* GameSound = nullptr;     // its MechanicalToySource
    DoorsTransform* doorsTransform = nullptr;

    void MechanicalToyActive();

    void Update() override;
    void Reflect(platform::Reflector& r) override;
};

}  // namespace wumple
