#include "content/models/PigModel.h"

#include "content/models/HatModel.h"

#include <cstdio>

namespace wumple::content {

using platform::Color;
using platform::GameObject;
using platform::Quat;
using platform::Shading;
using platform::Vec3;

namespace {

std::string Key(const char* fmt, auto... args) {
    char buf[160];
    std::snprintf(buf, sizeof buf, fmt, args...);
    return buf;
}

Color Mix(Color a, Color b, float t) { return platform::Lerp(a, b, t); }

}  // namespace

const std::vector<std::string>& PigModel::PartNames() {
    static const std::vector<std::string> names = {"Model", "Body",  "Head",  "Snout", "Nostrils", "EarL",
                                                   "EarR",  "EyeL",  "EyeR",  "Cheeks", "LegFL",   "LegFR",
                                                   "LegBL", "LegBR", "Tail"};
    return names;
}

GameObject* PigModel::Build(ModelBuilder& b, GameObject* parent, std::string name) const {
    MeshFactory& m = b.meshes();
    const float bs = bodySize, hs = headSize;

    // Palette: everything is a shade of the body colour, so a recoloured pig stays coherent.
    auto skin = ModelBuilder::MakeMaterial("PigSkin", color, Shading::Lit, 0.35f);
    auto snoutMat = ModelBuilder::MakeMaterial("PigSnout", Mix(color, Color::Hex(0xe0708e), 0.45f), Shading::Lit, 0.3f);
    auto innerEar = ModelBuilder::MakeMaterial("PigInnerEar", Mix(color, Color::Hex(0xee7f9c), 0.55f), Shading::Lit, 0.2f);
    auto hoof = ModelBuilder::MakeMaterial("PigHoof", Mix(color, Color::Hex(0x9c5a6c), 0.6f), Shading::Lit, 0.2f);
    auto nostril = ModelBuilder::MakeMaterial("PigNostril", Color::Hex(0x7a3550), Shading::Lit, 0.0f);
    auto eye = ModelBuilder::MakeMaterial("PigEye", Color::Hex(0x2b1d26), Shading::Lit, 0.15f);
    auto shine = ModelBuilder::MakeMaterial("PigEyeShine", Color::White(), Shading::Unlit, 0.0f);
    auto blush = ModelBuilder::MakeMaterial("PigCheek", Color::Hex(0xff7e9d, 0.55f * std::clamp(cheeksBlush, 0.0f, 1.0f) + 0.1f),
                                            Shading::Unlit, 0.0f);
    auto spot = ModelBuilder::MakeMaterial("PigSpot", spotColor, Shading::Lit, 0.3f);

    GameObject* root = b.AddGroup(parent, std::move(name));
    GameObject* model = b.AddGroup(root, "Model");

    // Body: a plump ellipsoid resting on short legs whose tops hide inside it.
    const Vec3 bodyR = Vec3{0.33f, 0.27f, 0.37f} * bs;
    const float legLen = 0.24f * legLength;
    const float legR = 0.075f * bs;
    const float hipY = legLen + 0.06f;
    const float bodyY = hipY + bodyR.y * 0.4f;
    GameObject* body = b.AddPart(model, "Body", m.Ellipsoid(bodyR, 28, 18), skin, {0, bodyY, 0});

    if (spots) {
        GameObject* group = b.AddGroup(body, "Spots");
        const Vec3 dirs[] = {{-0.5f, 0.7f, -0.3f}, {0.75f, 0.45f, 0.2f}, {0.15f, 0.8f, 0.55f}};
        int i = 0;
        for (Vec3 d : dirs) {
            d = d.Normalized();
            Vec3 onSurface = Scale(d, bodyR) * 0.97f;
            b.AddPart(group, "Spot" + std::to_string(i++), m.Ellipsoid(Vec3{0.11f, 0.11f, 0.11f} * bs, 16, 10), spot,
                      onSurface, Quat::LookRotation(d), {1, 1, 0.25f});
        }
    }

    // Head: pivots at the neck so nods and shakes turn it naturally.
    const float hr = 0.27f * hs;
    const Vec3 neck{0, bodyY + bodyR.y * 0.35f, bodyR.z * 0.45f};
    const Vec3 headCenter{0, bodyY + bodyR.y * 0.85f, bodyR.z * 0.62f};
    const Vec3 hc = headCenter - neck;  // head centre in the head's space
    GameObject* head = b.AddPart(
        model, "Head",
        m.Transformed(m.Ellipsoid(Vec3{1.06f, 0.96f, 1.0f} * hr, 28, 18), Key("pig-head:%g:%g", hr, bs), hc), skin,
        neck);

    // Snout: a soft disc on the front of the face, pivot at its back.
    const float snoutLen = 0.09f * snoutLength * hs;
    const Vec3 snoutPos = hc + Vec3{0, -0.2f * hr, 0.86f * hr};
    GameObject* snout = b.AddPart(
        head, "Snout",
        m.Transformed(m.Box(Vec3{0.2f, 0.145f, snoutLen} * (hs / 1.0f), 0.06f * hs, 4), Key("pig-snout:%g:%g", hs, snoutLen),
                      {0, 0, snoutLen * 0.5f}),
        snoutMat, snoutPos);
    GameObject* nostrils = b.AddGroup(snout, "Nostrils", {0, 0, snoutLen});
    for (float side : {-1.0f, 1.0f})
        b.AddPart(nostrils, side < 0 ? "NostrilL" : "NostrilR", m.Ellipsoid(Vec3{0.018f, 0.028f, 0.012f} * hs, 12, 8),
                  nostril, {side * 0.037f * hs, 0, 0});

    // Big shiny eyes: dark, slightly flattened onto the face, each with two white glints.
    const float er = 0.068f * eyeSize * hs;
    for (float side : {-1.0f, 1.0f}) {
        Vec3 dir = Vec3{side * 0.42f, 0.2f, 0.88f}.Normalized();
        Vec3 pos = hc + Scale(dir, Vec3{1.06f, 0.96f, 1.0f}) * (hr * 0.94f);
        GameObject* e = b.AddPart(head, side < 0 ? "EyeL" : "EyeR", m.Ellipsoid({er, er * 1.18f, er * 0.6f}, 20, 14), eye,
                                  pos, Quat::Euler(0, side * 20.0f, 0));
        b.AddPart(e, side < 0 ? "EyeShineL" : "EyeShineR", m.Sphere(er * 0.36f, 12, 8), shine,
                  {side * er * 0.25f, er * 0.42f, er * 0.5f});
        b.AddPart(e, side < 0 ? "EyeGlintL" : "EyeGlintR", m.Sphere(er * 0.16f, 10, 6), shine,
                  {-side * er * 0.3f, -er * 0.38f, er * 0.52f});
    }

    // Where a hat sits: on the crown of the head, a child of it so the hat nods along; hats are
    // made for a head of HatModel::kHeadRadius.
    b.AddGroup(head, HatModel::kPointName, hc + Vec3{0, 0.96f * hr * 0.9f, -0.06f * hr}, {}, Vec3{1, 1, 1} * (hs * 1.3f));

    GameObject* cheeks = b.AddGroup(head, "Cheeks");
    for (float side : {-1.0f, 1.0f}) {
        Vec3 dir = Vec3{side * 0.66f, -0.22f, 0.72f}.Normalized();
        Vec3 pos = hc + Scale(dir, Vec3{1.06f, 0.96f, 1.0f}) * (hr * 0.985f);
        b.AddPart(cheeks, side < 0 ? "CheekL" : "CheekR", m.Ellipsoid(Vec3{0.055f, 0.035f, 0.012f} * hs, 16, 8), blush,
                  pos, Quat::LookRotation(dir));
    }
    if (cheeksBlush <= 0) cheeks->SetActive(false);

    // Ears: flattened cones pivoting at their roots, tipped outward and drooping forward.
    const float earH = 0.16f * earSize * hs, earW = 0.11f * earSize * hs;
    auto earMesh = m.Transformed(m.Cone(earW, earH, 20), Key("pig-ear:%g:%g", earW, earH), {0, earH * 0.5f, 0}, {},
                                 {1, 1, 0.42f});
    auto innerMesh = m.Transformed(m.Cone(earW * 0.62f, earH * 0.7f, 16), Key("pig-ear-in:%g:%g", earW, earH),
                                   {0, earH * 0.35f + earH * 0.08f, earW * 0.2f}, {}, {1, 1, 0.3f});
    const float droop = 15.0f + 75.0f * std::clamp(earDroop, 0.0f, 1.0f);
    for (float side : {-1.0f, 1.0f}) {
        Vec3 pos = hc + Vec3{side * 0.55f * hr, 0.7f * hr, -0.05f * hr};
        GameObject* ear = b.AddPart(head, side < 0 ? "EarL" : "EarR", earMesh, skin, pos,
                                    Quat::Euler(droop, side * 10.0f, -side * 28.0f));
        b.AddPart(ear, side < 0 ? "EarInnerL" : "EarInnerR", innerMesh, innerEar);
    }

    // Legs: capsules hanging from the hips down to the floor, with darker hooves.
    const float legH = hipY;
    auto legMesh = m.Transformed(m.Capsule(legR, legH, 16, 6), Key("pig-leg:%g:%g", legR, legH), {0, -legH * 0.5f, 0});
    // A flattened ball a touch wider than the leg, resting on the floor.
    auto hoofMesh = m.Transformed(m.Sphere(legR * 1.05f, 16, 10), Key("pig-hoof:%g:%g", legR, legH),
                                  {0, -legH + legR * 0.63f, 0}, {}, {1, 0.6f, 1});
    const float lx = 0.17f * bs, lz = 0.19f * bs;
    const std::pair<const char*, Vec3> legs[] = {
        {"LegFL", {-lx, hipY, lz}}, {"LegFR", {lx, hipY, lz}}, {"LegBL", {-lx, hipY, -lz}}, {"LegBR", {lx, hipY, -lz}}};
    for (auto& [legName, pos] : legs) {
        GameObject* leg = b.AddPart(model, legName, legMesh, skin, pos);
        b.AddPart(leg, std::string(legName) + "Hoof", hoofMesh, hoof);
    }

    // The curly tail, from the rump.
    b.AddPart(model, "Tail", m.Spiral(0.045f * bs, 0.014f * bs, std::max(0.25f, tailCurl), 40), skin,
              {0, bodyY + bodyR.y * 0.25f, -bodyR.z * 0.93f}, Quat::Euler(-20, 0, 0));
    return root;
}

}  // namespace wumple::content
