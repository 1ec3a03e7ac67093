// The user interface's sound bank: one source and the clips of buttons, menus, coins and
// experience screens.
#pragma once

#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Component.h"

namespace wumple {

namespace content {
class SoundBank;
}

class UI_Sounds : public platform::Component {
    WUMPLE_COMPONENT(UI_Sounds)
public:
    using Clip = platform::AudioClipPtr;

    platform::AudioSource* audioSource = nullptr;
    Clip clickSound, openMenuSound, doneSound, kassa, cancel, foodBreak, addCoin, startCoin, experience,
        startExperience, salut, applodismenti, bomb, nextLevel, nextExpLev;

    void ClickSound();
    void OpenMenuSound();
    void DoneSound();
    void Kassa();
    void Cancel();
    // Any of its clips once on its source.
    void PlayOneShot(const Clip& clip);

    // Every clip from the bank under the field's own name.
    void LoadClips(content::SoundBank& bank);

    void Reflect(platform::Reflector& r) override;

    struct ClipField {
        const char* name;
        Clip UI_Sounds::*clip;
    };
    static const std::vector<ClipField>& ClipFields();
};

}  // namespace wumple
