// The sponge's foam: shown on the sponge while there is scrubbing to do, and left on the pet as
// bubbles where the sponge touches it.
#pragma once

#include "platform/math/Math.h"
#include "platform/scene/Component.h"
#include "platform/sequence/Sequence.h"

namespace wumple::platform {
class AudioSource;
}

namespace wumple {

class AgePlayer;
class GubkaDragDrop;

class Gubka : public platform::Component {
    WUMPLE_COMPONENT(Gubka)
public:
    static constexpr std::size_t kMaxBubbles = 11;
    static constexpr float kBubbleDelay = 0.25f;
    static constexpr float kBubbleLift = 0.22f;  // towards the camera when the skin is not found
    static constexpr float kBubbleSink = 0.02f;  // how deep a bubble sits in the skin
    static constexpr float kFoamStart = 0.7f;    // bubble size at the first stroke ...
    static constexpr float kFoamFull = 1.3f;     // ... and once the scrubbing is done
    static constexpr const char* kPetTag = "PlayerBath";
    static constexpr float kBubbleLife = 30;

    platform::GameObject* bubbleObj = nullptr;     // the foam on the sponge; copied onto the pet
    platform::GameObject* parentBubble = nullptr;  // holds the bubbles on the pet
    bool a = false;                                // a bubble sequence is running
    platform::GameObject* currentAge = nullptr;
    GubkaDragDrop* gubkaDragDrop = nullptr;
    platform::AudioSource* audioSource = nullptr;
    AgePlayer* agePlayer = nullptr;

    void GubkaWash();
    void GubkaStopWash();
    // Removes every foam bubble left on the pet.
    void DestroyBubbles();

    void Start() override;
    void Update() override;
    void Reflect(platform::Reflector& r) override;

private:
    platform::Sequence PlaceBubble();
    platform::Vec3 FoamPoint(platform::Vec3 contact, platform::Vec3 sponge);
    platform::SequenceId bubbleSeq_ = 0;
};

}  // namespace wumple
