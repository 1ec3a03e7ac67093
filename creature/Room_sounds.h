// The creature room's sound bank: its door, the attack's siren and wall, the till, sparks, a
// refusal, and the rewards' coin and development sounds.
#pragma once

#include "creature/ClipBank.h"

namespace wumple {

class Room_sounds : public ClipBank<Room_sounds> {
    WUMPLE_COMPONENT(Room_sounds)
public:
    Clip door, siren, kassa, pickBrain, wallFall, wallBam, molnia, cancel, addCoin, addDevelopment;

    void LoadClips(content::SoundBank& bank) { LoadFields(bank); }
    void Reflect(platform::Reflector& r) override { ReflectFields(r); }
    static const std::vector<ClipField>& ClipFields();
};

}  // namespace wumple
