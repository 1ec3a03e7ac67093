// The emotion component of a single model that carries its own: crying with tears and a red tint
// when hungry and awake, a happy hop when tapped, and a short eating trigger.
#pragma once

#include "platform/anim/Animator.h"
#include "platform/physics/Collider.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleEffect.h"
#include "platform/scene/Component.h"

namespace wumple {

class Wumple;
class Bedroom;

class EmocionsWumple : public platform::Component {
    WUMPLE_COMPONENT(EmocionsWumple)
public:
    platform::Animator* animator = nullptr;
    platform::MaterialPtr material;
    platform::ParticleEffect* TearsLeft = nullptr;
    platform::ParticleEffect* TearsRight = nullptr;
    platform::GameObject* pointTearsL = nullptr;
    platform::GameObject* pointTearsR = nullptr;
    platform::Collider* petCollider = nullptr;  // what a tap must hit
    bool isCry = false;
    Wumple* wumple = nullptr;
    Bedroom* bedroom = nullptr;  // null: awake

    void SetEatTrigger();
    platform::Sequence BoolForSequence(const char* name, float seconds);

    void Update() override;
    void Reflect(platform::Reflector& r) override;

private:
    bool TappedPet() const;
};

}  // namespace wumple
