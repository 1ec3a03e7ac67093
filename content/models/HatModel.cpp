/*
 * Builds each hat from primitive meshes under a root object named after it. An index picks both
 * the name from the list and the helper that adds the parts, so the list and the switch must keep
 * the same order. The helpers work in fixed head-sized units with +Y up and leave scaling to the
 * parent. Since the meshes are centred on their origins, a part standing on the base is raised by
 * half its height.
 */
#include "content/models/HatModel.h"

#include <cmath>

namespace wumple::content {

using platform::Color;
using platform::GameObject;
using platform::MaterialPtr;
using platform::Quat;
using platform::Shading;
using platform::Vec3;

namespace {

// Makes a new lit material on each call, so parts meant to share one keep the returned pointer.
// The halo goes around this helper because it needs unlit shading.
MaterialPtr Mat(const char* name, uint32_t hex, float rim = 0.3f) {
    return ModelBuilder::MakeMaterial(name, Color::Hex(hex), Shading::Lit, rim);
}

// A brimmed hat: brim, crown and a band; the shamrock top hat and the plain hat share it.
void TopHat(ModelBuilder& b, GameObject* root, uint32_t felt, uint32_t band, float crownH, float brimR) {
    MeshFactory& m = b.meshes();
    auto feltMat = Mat("HatFelt", felt, 0.25f);
    b.AddPart(root, "Brim", m.Cylinder(brimR, 0.018f, 32), feltMat, {0, 0.009f, 0});
    b.AddPart(root, "Crown", m.Cylinder(0.115f, crownH, 28), feltMat, {0, crownH * 0.5f, 0});
    // The band is 0.003 wider than the crown so that it shows, and it spans 0.02 to 0.05 in
    // height, just clear of the brim's top at 0.018.
    b.AddPart(root, "Band", m.Cylinder(0.118f, 0.03f, 28), Mat("HatBand", band), {0, 0.035f, 0});
}

void Crown(ModelBuilder& b, GameObject* root) {
    MeshFactory& m = b.meshes();
    auto gold = Mat("CrownGold", 0xffc93c, 0.5f);
    auto jewel = Mat("CrownJewel", 0xe8345a, 0.6f);
    b.AddPart(root, "Ring", m.Cylinder(0.12f, 0.07f, 28), gold, {0, 0.035f, 0});
    for (int i = 0; i < 5; ++i) {
        // Five points stand 72 degrees apart. Index 0 has sine 0 and cosine 1, which puts one
        // point and its jewel at the front, on +Z.
        const float a = 2 * platform::kPi * float(i) / 5.0f;
        const Vec3 at{std::sin(a) * 0.105f, 0.1f, std::cos(a) * 0.105f};
        // The cone reaches from 0.065 to 0.135, so its base sinks 0.005 into the ring and leaves
        // no gap.
        b.AddPart(root, "Point" + std::to_string(i), m.Cone(0.035f, 0.07f, 12), gold, at);
        b.AddPart(root, "Jewel" + std::to_string(i), m.Sphere(0.018f, 10, 8), jewel,
                  {std::sin(a) * 0.122f, 0.035f, std::cos(a) * 0.122f});
    }
}

void Clown(ModelBuilder& b, GameObject* root) {
    MeshFactory& m = b.meshes();
    b.AddPart(root, "Cone", m.Cone(0.11f, 0.24f, 24), Mat("ClownRed", 0xf2545b), {0, 0.12f, 0});
    b.AddPart(root, "Rim", m.Torus(0.108f, 0.022f, 28, 10), Mat("ClownRuff", 0xfff4e0), {0, 0.012f, 0});
    auto ball = Mat("ClownBall", 0x58c4f2);
    b.AddPart(root, "Pompom", m.Sphere(0.035f, 14, 10), Mat("ClownTop", 0xffd84a), {0, 0.25f, 0});
    // The dots follow the slope of the cone: at height 0.1 its radius is 0.11 * (1 - 0.1 / 0.24),
    // about 0.064, so a centre at 0.066 leaves about half the ball showing. Changing the cone
    // means moving both dots.
    b.AddPart(root, "DotFront", m.Sphere(0.022f, 12, 8), ball, {0, 0.1f, 0.066f});
    b.AddPart(root, "DotUp", m.Sphere(0.017f, 12, 8), ball, {0, 0.17f, 0.036f});
}

void Povar(ModelBuilder& b, GameObject* root) {
    MeshFactory& m = b.meshes();
    auto white = Mat("CookWhite", 0xffffff, 0.2f);
    b.AddPart(root, "Band", m.Cylinder(0.11f, 0.09f, 28), white, {0, 0.045f, 0});
    // The four outer puffs reach down to 0.065, inside the band that ends at 0.09. The middle one
    // stops at 0.095 and relies on them to hide the gap.
    const Vec3 puffs[] = {{0, 0.17f, 0}, {-0.07f, 0.14f, 0.03f}, {0.07f, 0.14f, 0.03f}, {0, 0.14f, -0.07f},
                          {0, 0.14f, 0.07f}};
    int i = 0;
    for (Vec3 p : puffs) b.AddPart(root, "Puff" + std::to_string(i++), m.Sphere(0.075f, 18, 12), white, p);
}

void Snail(ModelBuilder& b, GameObject* root) {
    MeshFactory& m = b.meshes();
    auto shell = Mat("SnailShell", 0xd98a4a, 0.35f);
    auto swirl = Mat("SnailSwirl", 0x8c4f2b, 0.2f);
    auto skin = Mat("SnailSkin", 0xc8e07a, 0.3f);
    // A capsule is built along Y; the quarter turn about X lays it along Z, from -0.12 to 0.12.
    b.AddPart(root, "Body", m.Capsule(0.035f, 0.24f, 14, 6), skin, {0, 0.03f, 0.0f}, Quat::Euler(90, 0, 0));
    GameObject* sh = b.AddPart(root, "Shell", m.Sphere(0.085f, 20, 14), shell, {0, 0.1f, -0.03f}, {}, {0.75f, 1, 1});
    // As a child of the shell, the swirl inherits its 0.75 squash on X, so its offset is given in
    // unsquashed units. The quarter turn points the ring's axis sideways, and its tube reaches
    // about 0.094 from the centre, past the shell's 0.085.
    b.AddPart(sh, "Swirl", m.Torus(0.05f, 0.014f, 24, 8), swirl, {0.062f, 0, 0}, Quat::Euler(0, 0, 90));
    b.AddPart(sh, "SwirlL", m.Torus(0.05f, 0.014f, 24, 8), swirl, {-0.062f, 0, 0}, Quat::Euler(0, 0, 90));
    auto eye = Mat("SnailEye", 0x2b1d26, 0.1f);
    for (float side : {-1.0f, 1.0f}) {
        GameObject* stalk = b.AddPart(root, side < 0 ? "StalkL" : "StalkR", m.Cylinder(0.008f, 0.07f, 8), skin,
                                      {side * 0.018f, 0.07f, 0.11f}, Quat::Euler(20, 0, side * -15.0f));
        // The stalk's tip is 0.035 above its centre, so the eye at 0.04 overlaps it and follows
        // its tilt.
        b.AddPart(stalk, "Eye", m.Sphere(0.014f, 10, 8), eye, {0, 0.04f, 0});
    }
}

void Carlson(ModelBuilder& b, GameObject* root) {
    MeshFactory& m = b.meshes();
    // Centred on the base, the ellipsoid shows only its upper half as a dome; the lower half sinks
    // into the head.
    b.AddPart(root, "Cap", m.Ellipsoid({0.13f, 0.08f, 0.13f}, 24, 12), Mat("CapBlue", 0x5b8def), {0, 0.0f, 0});
    b.AddPart(root, "Peak", m.Ellipsoid({0.08f, 0.012f, 0.07f}, 16, 8), Mat("CapPeak", 0xffd84a), {0, 0.01f, 0.12f});
    b.AddPart(root, "Stick", m.Cylinder(0.008f, 0.07f, 8), Mat("CapStick", 0x6b4a3b), {0, 0.1f, 0});
    auto blade = Mat("CapBlade", 0xf2545b, 0.4f);
    // The pivot sits at the top of the stick, so turning this one group about Y spins the blades
    // and hub together.
    GameObject* prop = b.AddGroup(root, "Propeller", {0, 0.135f, 0});
    // Each blade is 0.11 long from its centre but offset by only 0.1, so the two overlap by 0.02
    // inside the hub.
    b.AddPart(prop, "BladeA", m.Ellipsoid({0.11f, 0.008f, 0.025f}, 16, 6), blade, {0.1f, 0, 0});
    b.AddPart(prop, "BladeB", m.Ellipsoid({0.11f, 0.008f, 0.025f}, 16, 6), Mat("CapBlade2", 0xffd84a, 0.4f), {-0.1f, 0, 0});
    b.AddPart(prop, "Hub", m.Sphere(0.016f, 10, 8), Mat("CapHub", 0x6b4a3b), {});
}

void Indeec(ModelBuilder& b, GameObject* root) {
    MeshFactory& m = b.meshes();
    b.AddPart(root, "Band", m.Cylinder(0.14f, 0.04f, 28), Mat("BandBrown", 0xb5651d), {0, 0.02f, 0});
    b.AddPart(root, "Bead", m.Sphere(0.02f, 10, 8), Mat("BandBead", 0x3cc3b4), {0, 0.02f, 0.14f});
    const uint32_t colours[] = {0xf2545b, 0xffd84a, 0x58c4f2, 0xffffff, 0xf2545b, 0xffd84a, 0x58c4f2};
    for (int i = 0; i < 7; ++i) {
        const float t = float(i - 3) / 3.0f;  // -1 .. 1, left to right round the back
        const float a = t * 1.1f;
        // Feathers stand on a flattened arc behind the head. For i = 0, t is -1 and a is -1.1,
        // giving x of about -0.107 and z of about -0.045; the middle feather, i = 3, lands at x 0,
        // z -0.1.
        const Vec3 at{std::sin(a) * 0.12f, 0.1f, -std::cos(a) * 0.1f};
        // The factor 57.3 turns radians into the degrees Euler takes, so the outermost feathers
        // yaw by about 63 degrees and fan out by 28.
        b.AddPart(root, "Feather" + std::to_string(i), m.Ellipsoid({0.022f, 0.09f, 0.006f}, 12, 10),
                  Mat("Feather", colours[i], 0.2f), at, Quat::Euler(-12, -a * 57.3f, t * -28.0f));
    }
}

void Vedma(ModelBuilder& b, GameObject* root) {
    MeshFactory& m = b.meshes();
    auto felt = Mat("WitchFelt", 0x4b2d6b, 0.35f);
    b.AddPart(root, "Brim", m.Cylinder(0.22f, 0.014f, 32), felt, {0, 0.007f, 0});
    GameObject* cone = b.AddPart(root, "Cone", m.Cone(0.12f, 0.2f, 24), felt, {0, 0.1f, 0});
    // Placed relative to the cone's centre, the tip leans back with the middle of its base near y
    // 0.089, just under the cone's apex at 0.1, so the bend looks joined.
    b.AddPart(cone, "Tip", m.Cone(0.05f, 0.1f, 16), felt, {0, 0.13f, -0.02f}, Quat::Euler(-35, 0, 0));
    b.AddPart(root, "Band", m.Cylinder(0.116f, 0.03f, 24), Mat("WitchBand", 0x9de05a), {0, 0.028f, 0});
}

void Angel(ModelBuilder& b, GameObject* root) {
    auto halo = ModelBuilder::MakeMaterial("Halo", Color::Hex(0xffe27a), Shading::Unlit, 0.0f);
    b.AddPart(root, "Halo", b.meshes().Torus(0.12f, 0.02f, 32, 10), halo, {0, 0.1f, 0}, Quat::Euler(-8, 0, 0));
}

void Viking(ModelBuilder& b, GameObject* root) {
    MeshFactory& m = b.meshes();
    b.AddPart(root, "Helmet", m.Ellipsoid({0.15f, 0.11f, 0.15f}, 24, 14), Mat("HelmetSteel", 0xaab4c4, 0.5f), {0, 0, 0});
    b.AddPart(root, "Rim", m.Torus(0.148f, 0.018f, 28, 8), Mat("HelmetBrass", 0xd9a441), {0, 0.012f, 0});
    auto horn = Mat("Horn", 0xfff4e0, 0.3f);
    // The tilt is mirrored by side so that the horns point outward, and the base of each cone
    // stays buried in the helmet.
    for (float side : {-1.0f, 1.0f})
        b.AddPart(root, side < 0 ? "HornL" : "HornR", m.Cone(0.03f, 0.13f, 14), horn, {side * 0.15f, 0.07f, 0},
                  Quat::Euler(0, 0, side * -55.0f));
}

void Party(ModelBuilder& b, GameObject* root) {
    MeshFactory& m = b.meshes();
    b.AddPart(root, "Cone", m.Cone(0.09f, 0.22f, 24), Mat("PartyPink", 0xff6fb0), {0, 0.11f, 0});
    auto stripe = Mat("PartyStripe", 0xffd84a);
    // Stripe radii match the cone at their heights: 0.09 * (1 - 0.06 / 0.22) is about 0.065 here,
    // and about 0.041 at 0.12 for the next one.
    b.AddPart(root, "Stripe0", m.Torus(0.066f, 0.01f, 24, 6), stripe, {0, 0.06f, 0});
    b.AddPart(root, "Stripe1", m.Torus(0.04f, 0.009f, 24, 6), stripe, {0, 0.12f, 0});
    b.AddPart(root, "Pompom", m.Sphere(0.03f, 14, 10), Mat("PartyTop", 0x58c4f2), {0, 0.225f, 0});
}

}  // namespace

const std::vector<std::string>& HatModel::Names() {
    // Built once on the first call and shared by reference afterwards. A position here is the
    // index Build switches on, and the string becomes the hat's object name.
    static const std::vector<std::string> names = {"Crown",      "Hat",       "ClownHat",   "PovarHat",
                                                   "SnailHat",   "CarlsonHat", "IndeecHat", "PatrickHat",
                                                   "VedmaHat",   "AngelHat",  "VikinHat",   "PartyHat"};
    return names;
}

GameObject* HatModel::Build(ModelBuilder& b, GameObject* parent, int index) {
    // Rejecting bad indices first keeps the lookup in range and means that default only ever sees
    // 11. A name added to the list without its own case would come out as a party hat.
    if (index < 0 || index >= Count()) return nullptr;
    GameObject* root = b.AddGroup(parent, Names()[static_cast<std::size_t>(index)]);
    switch (index) {
        case 0: Crown(b, root); break;
        case 1: TopHat(b, root, 0x6b7fa8, 0xf2545b, 0.11f, 0.19f); break;
        case 2: Clown(b, root); break;
        case 3: Povar(b, root); break;
        case 4: Snail(b, root); break;
        case 5: Carlson(b, root); break;
        case 6: Indeec(b, root); break;
        case 7: {
            TopHat(b, root, 0x2f9e57, 0x2b1d26, 0.16f, 0.2f);
            // The buckle's front is at 0.125, ahead of the band's 0.118, and it is centred on the
            // band's height of 0.035.
            b.AddPart(root, "Buckle", b.meshes().Box({0.05f, 0.034f, 0.01f}, 0.004f, 1), Mat("Buckle", 0xffc93c, 0.5f),
                      {0, 0.035f, 0.12f});
            break;
        }
        case 8: Vedma(b, root); break;
        case 9: Angel(b, root); break;
        case 10: Viking(b, root); break;
        default: Party(b, root); break;
    }
    return root;
}

}  // namespace wumple::content
