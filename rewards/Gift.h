// The wrapped gift box of a new game: each tap shakes it, the last tap opens it so the pet can
// move on to the egg.
#pragma once

#include <vector>

#include "platform/anim/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Component.h"

namespace wumple {

class AgePlayer;

class Gift : public platform::Component {
    WUMPLE_COMPONENT(Gift)
public:
    platform::AudioSource* audioSource = nullptr;  // its own, found at start when not set
    platform::Animator* animator = nullptr;        // likewise
    platform::AudioClipPtr tuk_Sound, pick_Sound, finish_Sound;
    float pickAnim = 0.5f;  // length of the tap clip, seconds
    int pickCount = 0;
    int needPickCount = 3;
    bool a = false;  // a tap reaction is running
    bool finishGift = false;
    std::vector<platform::MeshRenderer*> renderers, eggRenderers;
    AgePlayer* agePlayer = nullptr;
    platform::GameObject* eggObj = nullptr;

    // A tap on the box; ignored while the previous tap's shake runs.
    void Pick();
    // A tap on the box.
    bool HandlesPointer() const override { return true; }
    void OnPointerClick(const platform::PointerEvent&) override { Pick(); }
    platform::Sequence PickSequence();
    // Animation events of the box.
    void TukSound();
    void DisableObj();
    void EffectGrow();

    void Awake() override;
    void Update() override;
    void Reflect(platform::Reflector& r) override;
};

}  // namespace wumple
