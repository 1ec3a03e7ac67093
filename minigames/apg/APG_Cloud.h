// The cloud the gifts fall from: it darkens and rumbles while it lets a bomb go.
#pragma once

#include "platform/render/Material.h"
#include "platform/scene/Component.h"

namespace wumple::platform {
class Animator;
}

namespace wumple {

class APG_Cloud : public platform::Component {
    WUMPLE_COMPONENT(APG_Cloud)
public:
    static constexpr platform::Color kGrey = platform::Color::Hex(0x7d7a86);

    platform::Animator* animator = nullptr;
    float cloudBombAnim = 1;  // seconds, the bomb clip's length
    platform::MaterialPtr material;

    void BombSequenceStart();
    platform::Sequence BombSequence();

    void Start() override;
    void Reflect(platform::Reflector& r) override;
};

}  // namespace wumple
