// A one-second red pulse of the emission colour on a set of materials (a hit in the jumping game).
#pragma once

#include <vector>

#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Component.h"

namespace wumple {

class Blink : public platform::Component {
    WUMPLE_COMPONENT(Blink)
public:
    std::vector<platform::MaterialPtr> materials;
    // The other way to name them: every material of these renderers.
    std::vector<platform::MeshRenderer*> renderers;

    void StartBlink();
    platform::Sequence BlinkSequence();

    void Start() override;
    void Reflect(platform::Reflector& r) override;

private:
    void SetEmission(platform::Color c);
};

}  // namespace wumple
