// The egg's look: the taps show ever more cracked shell textures and flakes of shell, spread
// over the taps the egg needs, at most one tap per tap clip.
#pragma once

#include <vector>

#include "platform/render/Material.h"
#include "platform/render/Texture.h"
#include "platform/scene/Component.h"

namespace wumple {

class ChangeEggText : public platform::Component {
    WUMPLE_COMPONENT(ChangeEggText)
public:
    std::vector<platform::TexturePtr> textures;
    std::vector<platform::GameObject*> eggParts;  // shell cracks, shown one per tap
    int i = 0;                                    // taps counted
    int taps = 0;  // the taps the egg needs; 0: one crack per tap
    platform::MaterialPtr eggMaterial;
    platform::TexturePtr startTexture;
    float pickAnimClip = 0.5f;  // length of the tap clip, seconds
    bool a = false;             // a tap's wait is running

    void ChangeTexture();

    void Start() override;
    bool HandlesPointer() const override { return true; }
    void OnPointerClick(const platform::PointerEvent& e) override;
    void Reflect(platform::Reflector& r) override;

private:
    platform::Sequence WaitTap();
};

}  // namespace wumple
