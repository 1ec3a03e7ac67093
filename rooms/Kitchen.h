// The kitchen's tap areas: the door, the tap, the tableware, the utensil rail and the toy mouse.
#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace wumple {

class Kran;
class GameSound;
class Tableware;

class Kitchen : public platform::Component {
    WUMPLE_COMPONENT(Kitchen)
public:
    platform::GameObject* MuhaFly = nullptr;  // the fly over the kitchen plant
    ::wumple::Kran* KranScript = nullptr;
    ::wumple::GameSound* GameSound = nullptr;
    platform::GameObject* railing = nullptr;  // carries a Railing and a ClipPlayer

    void Door();
    void Kran();
    void TableWare(::wumple::Tableware* animation);
    void Railing(const std::string& strNameAnim);
    void RailingSound(int indexAudioClip);
    void Mouse();

    void Reflect(platform::Reflector& r) override;
};

}  // namespace wumple
