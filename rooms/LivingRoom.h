// The living room's tap areas: the TV (its switch-on actions are bound in the scene), the door,
// the toy train, the aquarium, the painting and the toy UFO.
#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/UiEvent.h"

namespace wumple {

class AgePlayer;
class Wumple;
class MainEmocions;
class GameSound;

class LivingRoom : public platform::Component {
    WUMPLE_COMPONENT(LivingRoom)
public:
    platform::UiEvent<> ScreenOnEvent;  // run when the TV is switched on

    AgePlayer* agePlayer = nullptr;
    ::wumple::Wumple* wumple = nullptr;
    ::wumple::MainEmocions* MainEmocions = nullptr;
    // The toys, reached by name until they join the room: the train, the aquarium fish
    // (JumpFish), the painting (ChangeTextPaint) and the UFO.
    platform::Component* Parovoz = nullptr;
    platform::Component* Fish = nullptr;
    platform::Component* Paint = nullptr;
    platform::Component* UFO = nullptr;
    ::wumple::GameSound* GameSound = nullptr;

    void TV();
    void Door();
    void ParovozVoid();
    void AquariumVoid();
    void PaintVoid();
    void UFO_Void();

    void Reflect(platform::Reflector& r) override;
};

}  // namespace wumple
