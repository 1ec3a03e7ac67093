// The fish-food can: dragged over the aquarium it tips, food falls and the fish circles for it;
// let go, it goes back to its place.
#pragma once

#include "platform/math/Math.h"
#include "platform/scene/Component.h"

namespace wumple::platform {
class Animator;
class Camera;
class ClipPlayer;
class ParticleEffect;
}  // namespace wumple::platform

namespace wumple {

class GameSound;

class FishFeed : public platform::Component {
    WUMPLE_COMPONENT(FishFeed)
public:
    static constexpr float kCircleLead = 0.5f;  // the circling ends this much before its clip

    platform::Vec3 startPosition{};
    platform::Quat startRotation{};
    platform::ClipPlayer* FeedFishAnim = nullptr;  // clip "Tilt"
    platform::GameObject* FishFeedChild = nullptr;  // the part that tips
    platform::Animator* AnimatorFish = nullptr;
    float CircleFishClip = 3;
    platform::ParticleEffect* FeedFishParticle = nullptr;
    ::wumple::GameSound* GameSound = nullptr;
    platform::Camera* mainCamera = nullptr;  // null: the scene's main camera

    void newDrag(platform::Vec2 screen);
    void endDrag();

    void Start() override;
    bool HandlesDrag() const override { return true; }
    void OnBeginDrag(const platform::PointerEvent& e) override;
    void OnDrag(const platform::PointerEvent& e) override;
    void OnEndDrag(const platform::PointerEvent& e) override;
    void OnTriggerEnter(platform::Collider& other) override;
    void OnTriggerExit(platform::Collider& other) override;
    void Reflect(platform::Reflector& r) override;

private:
    platform::Sequence CircleSequence();
    void StopFeeding();
};

}  // namespace wumple
