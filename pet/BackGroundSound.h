// The background music: the bathroom radio steps through the tracks and a silent slot, music
// notes float in the bathroom while it plays, and the music falls silent while the pet sleeps.
#pragma once

#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/ParticleEffect.h"
#include "platform/scene/Component.h"

namespace wumple {

namespace content {
class SoundBank;
}
class Bedroom;

class BackGroundSound : public platform::Component {
    WUMPLE_COMPONENT(BackGroundSound)
public:
    platform::AudioSource* audioSource = nullptr;  // starts with its own clip, as set in the scene
    std::vector<platform::AudioClipPtr> AudioClips;
    int i = 1;  // the track the next radio tap plays
    bool isPlaySound = true;
    platform::ParticleEffect* notesParticle = nullptr;
    platform::GameObject* notesObj = nullptr;
    platform::GameObject* bathroomRoom = nullptr;
    Bedroom* bedroom = nullptr;  // null: the pet counts as awake

    void ChangeMusic();

    // AudioClips = "Music1", "Music2", ... as far as the bank has them; the source starts on the first.
    void LoadClips(content::SoundBank& bank);

    void Start() override;
    void Update() override;
    void Reflect(platform::Reflector& r) override;

private:
    bool IsAsleep() const;
};

}  // namespace wumple
