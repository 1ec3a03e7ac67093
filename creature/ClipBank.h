// What the creature mode's sound banks share: a source for one-shots and clip fields taken from
// the game's sound bank by name, each shown in the console as the clip it holds.
#pragma once

#include <vector>

#include "content/sound/SoundBank.h"
#include "pet/ReflectHelpers.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Component.h"

namespace wumple {

template <class Self>
class ClipBank : public platform::Component {
public:
    using Clip = platform::AudioClipPtr;
    struct ClipField {
        const char* name;      // the field's
        Clip Self::*clip;
        const char* bankName;  // the sound bank's
    };

    platform::AudioSource* audioSource = nullptr;

    void PlayOneShot(const Clip& clip) {
        if (audioSource) audioSource->PlayOneShot(clip);
    }

protected:
    void LoadFields(content::SoundBank& bank) {
        for (const ClipField& f : Self::ClipFields()) static_cast<Self*>(this)->*f.clip = bank.Get(f.bankName);
    }
    void ReflectFields(platform::Reflector& r) {
        Component::Reflect(r);
        r.Field("audioSource", audioSource);
        for (const ClipField& f : Self::ClipFields()) ReflectAsset(r, f.name, static_cast<Self*>(this)->*f.clip);
    }
};

}  // namespace wumple
