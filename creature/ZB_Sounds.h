// The creature's sound bank: a source for one-shots, four looping sources (the eager hum, the
// snore, the purr while stroked, the pleased chirps) and the clips of its reactions.
#pragma once

#include "creature/ClipBank.h"

namespace wumple {

class ZB_Sounds : public ClipBank<ZB_Sounds> {
    WUMPLE_COMPONENT(ZB_Sounds)
public:
    platform::AudioSource* audioSourceYes = nullptr;
    platform::AudioSource* audioSourceSleep = nullptr;
    platform::AudioSource* audioSourceHappyTouch = nullptr;
    platform::AudioSource* audioSourceChpok = nullptr;
    Clip eat, pick1, pick2, washOut, getOut, otrizhka, puk, song, no, mmm, be, happyTouch, shpric, wow, shine, done,
        noWant;

    // Every clip from the bank, and each looping source's own sound.
    void LoadClips(content::SoundBank& bank);

    void Reflect(platform::Reflector& r) override;
    static const std::vector<ClipField>& ClipFields();
};

}  // namespace wumple
