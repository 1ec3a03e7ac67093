/*
 * Derives the whole present from one size and nests its parts so that they move together. The box
 * carries its ribbons, while the lid carries its ribbons, the bow and the hat point, so one
 * rotation of the lid takes them all along. The lid meshes are baked with an offset and cached by
 * key, so a key must change whenever its mesh would.
 */
#include "content/models/GiftModel.h"

#include "content/models/HatModel.h"

#include <cstdio>

namespace wumple::content {

using platform::GameObject;
using platform::Quat;
using platform::Vec3;

GameObject* GiftModel::Build(ModelBuilder& b, GameObject* parent, std::string name) const {
    MeshFactory& m = b.meshes();
    const float s = size, boxH = s * 0.8f, lidH = s * 0.22f, band = s * 0.2f;
    auto paperMat = ModelBuilder::MakeMaterial("GiftPaper", paper, platform::Shading::Lit, 0.3f);
    auto ribbonMat = ModelBuilder::MakeMaterial("GiftRibbon", ribbon, platform::Shading::Lit, 0.4f);
    char key[64];

    GameObject* root = b.AddGroup(parent, std::move(name));
    GameObject* box = b.AddPart(root, "Box", m.Box({s, boxH, s}, s * 0.06f, 3), paperMat, {0, boxH * 0.5f, 0});
    // The 2% of extra length lifts the ribbon off the paper, which would otherwise share its
    // surface and flicker.
    b.AddPart(box, "RibbonX", m.Box({s * 1.02f, boxH * 1.001f, band}, s * 0.01f, 1), ribbonMat);
    b.AddPart(box, "RibbonZ", m.Box({band, boxH * 1.001f, s * 1.02f}, s * 0.01f, 1), ribbonMat);

    // The lid overhangs a little; its mesh is shifted so the object's origin is the hinge.
    const Vec3 lidCenter{0, lidH * 0.5f, s * 0.5f};
    // Size is the only input to these three meshes, so it completes each key; for 0.4 this gives
    // "gift-lid:0.4". The differing prefixes keep the lid and its ribbons from sharing one cache
    // entry.
    std::snprintf(key, sizeof key, "gift-lid:%g", s);
    GameObject* lid = b.AddPart(root, "Lid", m.Transformed(m.Box({s * 1.08f, lidH, s * 1.08f}, s * 0.06f, 3), key, lidCenter),
                                paperMat, {0, boxH - lidH * 0.35f, -s * 0.5f});
    std::snprintf(key, sizeof key, "gift-lid-rx:%g", s);
    b.AddPart(lid, "LidRibbonX", m.Transformed(m.Box({s * 1.1f, lidH * 1.02f, band}, s * 0.01f, 1), key, lidCenter),
              ribbonMat);
    std::snprintf(key, sizeof key, "gift-lid-rz:%g", s);
    b.AddPart(lid, "LidRibbonZ", m.Transformed(m.Box({band, lidH * 1.02f, s * 1.1f}, s * 0.01f, 1), key, lidCenter),
              ribbonMat);

    // Bow: two tilted ribbon loops and a knot.
    GameObject* bow = b.AddGroup(lid, "Bow", {0, lidH, s * 0.5f});
    // Both loops share this mesh; the mirrored roll and the squash on Z come from each part's
    // transform.
    auto loop = m.Torus(s * 0.13f, s * 0.035f, 24, 10);
    for (float side : {-1.0f, 1.0f})
        b.AddPart(bow, side < 0 ? "LoopL" : "LoopR", loop, ribbonMat, {side * s * 0.12f, s * 0.1f, 0},
                  Quat::Euler(0, 90, side * -35.0f), {1, 1, 0.55f});
    b.AddPart(bow, "Knot", m.Sphere(s * 0.065f, 16, 10), ribbonMat, {0, s * 0.05f, 0});
    // A hat perches on the bow's knot and opens with the lid.
    const float hatScale = s / 0.55f;
    b.AddGroup(bow, HatModel::kPointName, {0, s * 0.09f, 0}, {}, {hatScale, hatScale, hatScale});
    return root;
}

}  // namespace wumple::content
