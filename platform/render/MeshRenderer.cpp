/*
 * Gives a renderer its own material on first request and exposes its sorting order and colour
 * through reflection.
 */
#include "platform/render/MeshRenderer.h"

namespace wumple::platform {

Material& MeshRenderer::material() {
    if (!sharedMaterial) sharedMaterial = std::make_shared<Material>();
    if (!ownMaterial_) {
        // Only this renderer's pointer moves to the copy, so other holders keep the old material;
        // the flag makes later calls reuse the copy.
        sharedMaterial = std::make_shared<Material>(*sharedMaterial);
        ownMaterial_ = true;
    }
    return *sharedMaterial;
}

void MeshRenderer::Reflect(Reflector& r) {
    Component::Reflect(r);
    r.Field("sortingOrder", sortingOrder);
    r.Op("color", 0, [this](const OpArgs&, std::string&) {
        Color c = sharedMaterial ? sharedMaterial->color : Color::White();
        return detail::FormatFloat(c.r) + "," + detail::FormatFloat(c.g) + "," + detail::FormatFloat(c.b) + "," +
               detail::FormatFloat(c.a);
    });
}

}  // namespace wumple::platform
