// Turns the shower and the sponge on exactly while the pet is in a stage that can be washed.
#pragma once

#include "platform/scene/Component.h"

namespace wumple {

class AgePlayer;
class Dush;
class Gubka;
class GubkaDragDrop;

class EnableWashScripts : public platform::Component {
    WUMPLE_COMPONENT(EnableWashScripts)
public:
    Dush* dush = nullptr;
    Gubka* gubka = nullptr;
    GubkaDragDrop* gubkaDragDrop = nullptr;
    AgePlayer* agePlayer = nullptr;

    void Update() override;
    void Reflect(platform::Reflector& r) override;
};

}  // namespace wumple
