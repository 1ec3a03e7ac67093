// The living room's tap areas: the TV (its switch-on actions are bound in the scene), the door,
// the toy train, the aquarium, the painting and the toy UFO. The toys' happiness is paid here.
#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/UiEvent.h"

namespace wumple {

class AgePlayer;
class Wumple;
class MainEmocions;
class GameSound;
class Parovoz;
class Fish;
class Paint;
class UFO;

class LivingRoom : public platform::Component {
    WUMPLE_COMPONENT(LivingRoom)
public:
    platform::UiEvent<> ScreenOnEvent;  // run when the TV is switched on

    AgePlayer* agePlayer = nullptr;
    ::wumple::Wumple* wumple = nullptr;
    ::wumple::MainEmocions* MainEmocions = nullptr;
    // The toys; the store may take the train and the aquarium away (then they are null or hidden).
    ::wumple::Parovoz* Parovoz = nullptr;
    ::wumple::Fish* Fish = nullptr;
    ::wumple::Paint* Paint = nullptr;
    ::wumple::UFO* UFO = nullptr;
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
