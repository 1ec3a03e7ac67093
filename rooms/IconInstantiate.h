// The food icon being dragged: notices when it is over the pet's food collider, and the pet
// perks up ("Yes") with a grunt.
#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"

namespace wumple::platform {
class AudioSource;
}

namespace wumple {

class MainEmocions;

class IconInstantiate : public platform::Component {
    WUMPLE_COMPONENT(IconInstantiate)
public:
    static constexpr const char* kPetTag = "PlayerColliderFood";

    bool isPlayerColl = false;
    ::wumple::MainEmocions* MainEmocions = nullptr;
    platform::AudioSource* audioSource = nullptr;  // the main sound source
    platform::AudioClipPtr gruntClip;

    // The icon is taken away before it is dropped: the pet stops looking forward to it.
    void LetGo();

    void OnTriggerEnter2D(platform::Collider2D& other) override;
    void OnTriggerExit2D(platform::Collider2D& other) override;
    void Reflect(platform::Reflector& r) override;
};

}  // namespace wumple
