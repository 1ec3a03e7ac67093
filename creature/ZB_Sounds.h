// The creature's sound bank: a source for one-shots, four looping sources (the eager hum, the
// snore, the purr while stroked, the pleased chirps) and the clips of its reactions.
#pragma once

#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"

namespace wumple::platform {
class AudioSource;
}

namespace wumple::content {
class SoundBank;
}

namespace wumple {

class ZB_Sounds : public platform::Component {
    WUMPLE_COMPONENT(ZB_Sounds)
public:
    using Clip = platform::AudioClipPtr;

    platform::AudioSource* audioSource = nullptr;
    platform::AudioSource* audioSourceYes = nullptr;
    platform::AudioSource* audioSourceSleep = nullptr;
    platform::AudioSource* audioSourceHappyTouch = nullptr;
    platform::AudioSource* audioSourceChpok = nullptr;
    Clip eat, pick1, pick2, washOut, getOut, otrizhka, puk, song, no, mmm, be, happyTouch, shpric, wow, shine, done,
        noWant;

    // Once on the one-shot source.
    void PlayOneShot(const Clip& clip);
    // Every clip from the bank, and each looping source's own sound.
    void LoadClips(content::SoundBank& bank);

    void Reflect(platform::Reflector& r) override;

    struct ClipField {
        const char* name;
        Clip ZB_Sounds::*clip;
        const char* bankName;
    };
    static const std::vector<ClipField>& ClipFields();
};

}  // namespace wumple
