/*
 * Collects the shared material of this object's renderer at start and, on request, the colours of
 * the collected materials. Both lists only grow.
 */
#include "rewards/GiftMaterial.h"

#include <string>

#include "pet/ReflectHelpers.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"

namespace wumple {

void GiftMaterial::Start() { MaterialsAdd(); }

void GiftMaterial::MaterialsAdd() {
    if (auto* r = gameObject()->GetComponent<platform::MeshRenderer>(); r && r->sharedMaterial)
        materials.push_back(r->sharedMaterial);
}

// Needs MaterialsAdd to have run first. A second call appends the same colours again, and null
// materials are skipped, so colors need not line up with materials by index.
void GiftMaterial::MaterialsChange() {
    for (const auto& m : materials)
        if (m) colors.push_back(m->color);
}

void GiftMaterial::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    ReflectAsset(r, "invisibleMaterial", invisibleMaterial);
    ReflectAssets(r, "materials", materials);
    r.Op("colors", 0, [this](const platform::OpArgs&, std::string&) { return std::to_string(colors.size()); });
    r.Op("MaterialsAdd", this, &GiftMaterial::MaterialsAdd);
    r.Op("MaterialsChange", this, &GiftMaterial::MaterialsChange);
}

}  // namespace wumple
