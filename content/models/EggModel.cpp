/*
 * Assembles the egg as a root holding one textured mesh and an empty hat point, then swaps that
 * mesh's texture as cracks grow, finding it again by part name.
 */
#include "content/models/EggModel.h"

#include "content/models/HatModel.h"

#include "content/textures/TexturePatterns.h"
#include "platform/render/MeshRenderer.h"

namespace wumple::content {

using platform::GameObject;

GameObject* EggModel::Build(ModelBuilder& b, GameObject* parent, std::string name) const {
    GameObject* root = b.AddGroup(parent, std::move(name));
    auto mat = ModelBuilder::MakeMaterial("EggShell", platform::Color::White(), platform::Shading::Lit, 0.3f,
                                          TexturePatterns::EggShell(shell, speckle, crackLevel, maxCrackLevel));
    // The mesh is centred on its own origin, so raising it by half the height puts its bottom on
    // the root's origin.
    b.AddPart(root, "Shell", b.meshes().Egg(height, width, 32, 24), mat, {0, height * 0.5f, 0});
    // The egg's narrow top takes a hat a little smaller than a head's.
    const float hatScale = width / 0.58f;
    b.AddGroup(root, HatModel::kPointName, {0, height * 0.96f, 0}, {}, {hatScale, hatScale, hatScale});
    return root;
}

void EggModel::SetCracks(GameObject* root, int level) const {
    // The snail hat has a "Shell" part too, so the search must meet the egg's own shell before
    // anything worn on the hat point.
    GameObject* part = ModelBuilder::FindPart(root, "Shell");
    auto* r = part ? part->GetComponent<platform::MeshRenderer>() : nullptr;
    if (!r) return;
    r->material().mainTexture = TexturePatterns::EggShell(shell, speckle, level, maxCrackLevel);
}

}  // namespace wumple::content
