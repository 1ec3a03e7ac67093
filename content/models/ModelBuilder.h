// Puts small object trees together out of named parts: each part an object with a mesh and a
// material. The pig, the egg and the gift are built with it.
#pragma once

#include <string>
#include <string_view>

#include "content/meshes/MeshFactory.h"
#include "platform/render/Material.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace wumple::content {

class ModelBuilder {
public:
    using GameObject = platform::GameObject;
    using MaterialPtr = platform::MaterialPtr;
    using MeshPtr = platform::MeshPtr;
    using Vec3 = platform::Vec3;
    using Quat = platform::Quat;

    ModelBuilder(platform::Scene& scene, MeshFactory& meshes) : scene_(scene), meshes_(meshes) {}

    // An empty object, a pivot for the parts under it.
    GameObject* AddGroup(GameObject* parent, std::string name, Vec3 localPos = {}, Quat localRot = {},
                         Vec3 localScale = {1, 1, 1});
    // An object drawing `mesh` with `material`.
    GameObject* AddPart(GameObject* parent, std::string name, MeshPtr mesh, MaterialPtr material, Vec3 localPos = {},
                        Quat localRot = {}, Vec3 localScale = {1, 1, 1});

    static MaterialPtr MakeMaterial(std::string name, platform::Color color,
                                    platform::Shading shading = platform::Shading::Lit, float rim = 0.3f,
                                    platform::TexturePtr texture = nullptr);
    // The first object called `name` in the tree under root (root included), depth first.
    static GameObject* FindPart(GameObject* root, std::string_view name);

    platform::Scene& scene() { return scene_; }
    MeshFactory& meshes() { return meshes_; }

private:
    platform::Scene& scene_;
    MeshFactory& meshes_;
};

}  // namespace wumple::content
