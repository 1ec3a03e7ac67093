/*
 * Creates scene objects for the models: a part is a group with a renderer added, so both are
 * placed in the same way. Names given here are what FindPart later searches for.
 */
#include "content/models/ModelBuilder.h"

#include "platform/render/MeshRenderer.h"

namespace wumple::content {

using platform::GameObject;

GameObject* ModelBuilder::AddGroup(GameObject* parent, std::string name, Vec3 localPos, Quat localRot, Vec3 localScale) {
    GameObject* obj = scene_.CreateObject(std::move(name), parent);
    obj->transform().localPosition = localPos;
    obj->transform().localRotation = localRot;
    obj->transform().localScale = localScale;
    return obj;
}

GameObject* ModelBuilder::AddPart(GameObject* parent, std::string name, MeshPtr mesh, MaterialPtr material,
                                  Vec3 localPos, Quat localRot, Vec3 localScale) {
    // The transform is relative to the parent, so parts nested under a pivot follow it.
    GameObject* obj = AddGroup(parent, std::move(name), localPos, localRot, localScale);
    auto* r = obj->AddComponent<platform::MeshRenderer>();
    r->mesh = std::move(mesh);
    r->sharedMaterial = std::move(material);
    return obj;
}

platform::MaterialPtr ModelBuilder::MakeMaterial(std::string name, platform::Color color, platform::Shading shading,
                                                 float rim, platform::TexturePtr texture) {
    auto m = std::make_shared<platform::Material>();
    m->name = std::move(name);
    m->color = color;
    m->shading = shading;
    m->rim = rim;
    m->mainTexture = std::move(texture);
    // Derived from alpha alone: a colour with alpha 0.55 is marked transparent, one with alpha 1
    // is not. Transparency in the texture has no effect on it.
    m->transparent = color.a < 1.0f;
    return m;
}

GameObject* ModelBuilder::FindPart(GameObject* root, std::string_view name) {
    if (!root) return nullptr;
    if (root->name() == name) return root;
    // Each child's whole subtree is searched before its next sibling, so when names repeat, the
    // order of children decides which one is found.
    for (auto& c : root->children())
        if (GameObject* g = FindPart(c.get(), name)) return g;
    return nullptr;
}

}  // namespace wumple::content
