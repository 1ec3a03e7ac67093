// Draws a mesh with a material at its object's transform.
#pragma once

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/scene/Component.h"

namespace wumple::platform {

class MeshRenderer : public Component {
    WUMPLE_COMPONENT(MeshRenderer)
public:
    MeshPtr mesh;
    // Shared by default; material() gives this renderer its own copy first, so a change to one
    // pet's colour does not repaint every object using the same material.
    MaterialPtr sharedMaterial;
    bool castShadows = false;
    int sortingOrder = 0;  // among transparent objects

    Material& material();
    void Reflect(Reflector& r) override;

private:
    bool ownMaterial_ = false;
};

}  // namespace wumple::platform
