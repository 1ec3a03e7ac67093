/*
 * Builds the toilet creature and its parasite as trees of named round parts, using the caller's
 * ModelBuilder for groups, parts and meshes. Level fills the fields with a preset; Build reads
 * them to make a root, a "Model" pivot and the parts below it, then adds the extras of the chosen
 * look. Poses find parts by name, so the strings in PartNames have to match those given to the
 * builder. The lid, arms, handle and stalks have their origin at the joint, so a plain rotation
 * swings them properly.
 */
#include "content/models/ToiletModel.h"

#include "content/Rng.h"

namespace wumple::content {

using platform::Color;
using platform::GameObject;
using platform::Quat;
using platform::Shading;
using platform::Vec3;

namespace {

platform::MaterialPtr Mat(const std::string& name, Color c, float rim = 0.3f) {
    return ModelBuilder::MakeMaterial(name, c, Shading::Lit, rim);
}

platform::MaterialPtr Shine() { return ModelBuilder::MakeMaterial("toilet_eye_shine", Color::White(), Shading::Unlit, 0); }

// A big round eye: white, a dark pupil looking a little down at the player, two glints.
GameObject* Eye(ModelBuilder& b, GameObject* parent, const char* name, Vec3 pos, float r) {
    // Sizes and offsets below are fractions of r, so one number scales the whole eye. The pupil
    // hangs from the white and the glints from the pupil, so squinting the eye part carries them
    // along.
    MeshFactory& m = b.meshes();
    GameObject* eye = b.AddPart(parent, name, m.Ellipsoid({r, r * 1.15f, r * 0.5f}, 22, 14),
                                Mat("toilet_eye_white", Color::Hex(0xffffff), 0.2f), pos);
    // The pupil's centre is 0.32 r forward with a half depth of 0.3 r, so its front reaches 0.62 r
    // and stands clear of the white, which ends at 0.5 r.
    GameObject* pupil = b.AddPart(eye, std::string(name) + "Pupil", m.Ellipsoid({r * 0.55f, r * 0.66f, r * 0.3f}, 18, 12),
                                  Mat("toilet_pupil", Color::Hex(0x2a2238), 0.15f), {0, -r * 0.12f, r * 0.32f});
    b.AddPart(pupil, std::string(name) + "Shine", m.Sphere(r * 0.2f, 10, 8), Shine(), {r * 0.16f, r * 0.22f, r * 0.22f});
    b.AddPart(pupil, std::string(name) + "Glint", m.Sphere(r * 0.09f, 8, 6), Shine(), {-r * 0.18f, -r * 0.2f, r * 0.24f});
    return eye;
}

}  // namespace

// Starts from the field defaults, so level 1 and any number other than 2 or 3 give the young look.
// height() follows the size set here, for example 1.1 * 1.26 = 1.386 at level 3.
ToiletModel ToiletModel::Level(int level) {
    ToiletModel t;
    if (level == 2) {
        t.look = Look::Glitch;
        t.size = 1.12f;
        t.porcelain = Color::Hex(0xe3dcff);
        t.seat = Color::Hex(0x3fd0c0);
        t.cheeks = Color::Hex(0xff7fd0);
        t.eyeSize = 1.08f;
    } else if (level == 3) {
        t.look = Look::Broken;
        t.size = 1.26f;
        t.porcelain = Color::Hex(0xd3dccd);
        t.seat = Color::Hex(0x7a6f86);
        t.cheeks = Color::Hex(0xe89a8a);
        t.eyeSize = 1.0f;
    }
    return t;
}

// Made on the first call and shared afterwards. Extras such as "Glitch", "Wear" or "Eyelid" are
// left out, since a given look may lack them.
const std::vector<std::string>& ToiletModel::PartNames() {
    static const std::vector<std::string> names = {"Model", "Bowl",   "Seat", "Lid",   "Tank", "TankLid", "Button",
                                                   "Handle", "EyeL", "EyeR", "Mouth", "ArmL", "ArmR"};
    return names;
}

GameObject* ToiletModel::Build(ModelBuilder& b, GameObject* parent, std::string name) const {
    MeshFactory& m = b.meshes();
    // The names that include the model's name are put together before the root is made, because
    // name is given away with std::move there and must not be read afterwards.
    auto china = Mat("toilet_china_" + name, porcelain, 0.35f);
    auto china2 = Mat("toilet_china_dark_" + name, platform::Lerp(porcelain, Color::Hex(0x8a8fa8), 0.22f), 0.3f);
    auto seatMat = Mat("toilet_seat_" + name, seat, 0.3f);
    auto chrome = Mat("toilet_chrome", Color::Hex(0xc9d3de), 0.55f);
    auto water = ModelBuilder::MakeMaterial("toilet_water", Color::Hex(0x7fd4ff), Shading::Lit, 0.5f);
    water->emissionColor = Color(0.05f, 0.12f, 0.18f);

    // The size sits on the root alone, so the numbers below are measured at size 1: an offset of
    // 0.14 under it becomes 0.14 * 1.26 = 0.1764 at level 3.
    GameObject* root = b.AddGroup(parent, std::move(name), {}, {}, {size, size, size});
    GameObject* model = b.AddGroup(root, "Model");

    // Pedestal and two round feet peeking out in front.
    GameObject* base = b.AddPart(model, "Base", m.Cylinder(0.16f, 0.3f, 28), china2, {0, 0.15f, 0.02f}, {}, {1, 1, 1.25f});
    b.AddPart(base, "Foot", m.Cylinder(0.21f, 0.05f, 28), china2, {0, -0.125f, 0});
    for (float side : {-1.0f, 1.0f})
        b.AddPart(model, side < 0 ? "FootL" : "FootR", m.Ellipsoid({0.075f, 0.045f, 0.09f}, 16, 10), china,
                  {side * 0.11f, 0.035f, 0.22f});

    // The bowl, its water, the seat ring and the lid hinged at the back.
    b.AddPart(model, "Bowl", m.Ellipsoid({0.3f, 0.17f, 0.35f}, 30, 18), china, {0, 0.38f, 0.06f});
    b.AddPart(model, "Water", m.Cylinder(0.2f, 0.01f, 28), water, {0, 0.5f, 0.08f}, {}, {1, 1, 1.2f});
    b.AddPart(model, "Seat", m.Torus(0.24f, 0.045f, 36, 12), seatMat, {0, 0.535f, 0.08f}, {}, {1, 1, 1.22f});
    const float hingeZ = -0.16f;
    // The mesh is pushed 0.25 forward of the part's origin, which leaves the origin at the hinge.
    // A negative turn about x then lifts the front edge, where a centred mesh would tip about its
    // middle.
    GameObject* lid = b.AddPart(
        model, "Lid", m.Transformed(m.Ellipsoid({0.27f, 0.025f, 0.31f}, 28, 10), "toilet-lid", {0, 0.02f, 0.25f}),
        seatMat, {0, 0.56f, hingeZ});
    b.AddPart(lid, "LidBadge", m.Ellipsoid({0.07f, 0.012f, 0.07f}, 16, 8), Mat("toilet_badge", Color::White(), 0.2f),
              {0, 0.045f, 0.3f});

    // The tank carries the face.
    GameObject* tank = b.AddPart(model, "Tank", m.Box({0.52f, 0.48f, 0.22f}, 0.07f, 4), china, {0, 0.8f, -0.27f});
    b.AddPart(tank, "TankLid", m.Box({0.58f, 0.06f, 0.27f}, 0.025f, 3), china2, {0, 0.26f, 0});
    b.AddPart(tank, "Button", m.Cylinder(0.055f, 0.045f, 20), Mat("toilet_button", Color::Hex(0x57d957), 0.4f),
              {0, 0.31f, 0});
    // A bare group at the knob, so turning "Handle" about z swings the lever, which reaches from
    // -0.01 to 0.1 in x.
    GameObject* handle = b.AddGroup(tank, "Handle", {0.19f, 0.17f, 0.115f});
    b.AddPart(handle, "Lever", m.Box({0.11f, 0.03f, 0.03f}, 0.012f, 2), chrome, {0.045f, 0, 0.01f});
    b.AddPart(handle, "Knob", m.Sphere(0.028f, 12, 8), chrome, {0, 0, 0.01f});

    const float er = 0.085f * eyeSize;
    // The tank's front is 0.11 from its centre; the extra 0.002 puts the face just clear of it.
    const float faceZ = 0.112f;
    Eye(b, tank, "EyeL", {-0.11f, 0.05f, faceZ}, er);
    // The glitch look has one eye 22 percent larger: at level 2 the left radius is 0.085 * 1.08 =
    // 0.0918 and the right about 0.112.
    Eye(b, tank, "EyeR", {0.11f, 0.05f, faceZ}, look == Look::Glitch ? er * 1.22f : er);
    GameObject* mouth = b.AddPart(tank, "Mouth", m.Ellipsoid({0.085f, 0.04f, 0.02f}, 18, 10),
                                  Mat("toilet_mouth", Color::Hex(0x7a2a3f), 0.1f), {0, -0.12f, faceZ});
    b.AddPart(mouth, "Tongue", m.Ellipsoid({0.045f, 0.018f, 0.012f}, 12, 8), Mat("toilet_tongue", Color::Hex(0xff7f96), 0.1f),
              {0, -0.016f, 0.01f});
    GameObject* cheekGroup = b.AddGroup(tank, "Cheeks");
    auto blush = ModelBuilder::MakeMaterial("toilet_cheek", Color(cheeks.r, cheeks.g, cheeks.b, 0.7f), Shading::Unlit, 0);
    for (float side : {-1.0f, 1.0f})
        b.AddPart(cheekGroup, side < 0 ? "CheekL" : "CheekR", m.Ellipsoid({0.045f, 0.025f, 0.01f}, 14, 8), blush,
                  {side * 0.19f, -0.08f, faceZ + 0.002f});

    // Pipe arms from the sides of the bowl, hanging a little outwards, with round hands.
    const float armLen = 0.2f;
    // Moved down by half its length, so the arm's origin is the shoulder and the hand belongs at
    // -armLen, the other end.
    auto armMesh = m.Transformed(m.Capsule(0.032f, armLen, 14, 6), "toilet-arm", {0, -armLen * 0.5f, 0});
    for (float side : {-1.0f, 1.0f}) {
        // The left arm gets -32 degrees about z and the right +32, which tilts both away from the
        // body. Raise in the poses uses the same signs.
        GameObject* arm = b.AddPart(model, side < 0 ? "ArmL" : "ArmR", armMesh, chrome, {side * 0.29f, 0.45f, 0.04f},
                                    Quat::Euler(0, 0, side * 32.0f));
        b.AddPart(arm, side < 0 ? "HandL" : "HandR", m.Sphere(0.05f, 14, 10), china, {0, -armLen, 0});
    }

    if (look == Look::Glitch) {
        // Pixel blocks that flicker out of the porcelain, and an antenna picking up nonsense.
        GameObject* glitch = b.AddGroup(model, "Glitch");
        auto magenta = Mat("glitch_magenta", Color::Hex(0xff4fd8), 0.3f);
        magenta->emissionColor = Color(0.3f, 0.05f, 0.25f);
        auto cyan = Mat("glitch_cyan", Color::Hex(0x3fe8ff), 0.3f);
        cyan->emissionColor = Color(0.05f, 0.25f, 0.3f);
        // Positions in the space of "Model". A block 0.02 deep at z -0.155 runs from -0.165 to
        // -0.145, so it straddles the tank's front at -0.16.
        const Vec3 spots[] = {{-0.2f, 0.93f, -0.155f}, {0.23f, 0.7f, -0.155f}, {-0.25f, 0.4f, 0.2f},
                              {0.22f, 0.33f, 0.26f},  {0.05f, 1.0f, -0.155f}, {-0.08f, 0.3f, 0.36f}};
        int i = 0;
        for (Vec3 p : spots) {
            // i picks size, name and colour together: even blocks are 0.055 and magenta, odd ones
            // 0.04 and cyan. It goes up after the part is added, so the three agree.
            const float s = i % 2 ? 0.04f : 0.055f;
            b.AddPart(glitch, "Pixel" + std::to_string(i), m.Box({s, s, 0.02f}, 0.004f, 1), i % 2 ? cyan : magenta, p);
            ++i;
        }
        GameObject* antenna = b.AddGroup(tank, "Antenna", {-0.2f, 0.28f, 0}, Quat::Euler(0, 0, 12));
        b.AddPart(antenna, "Rod", m.Cylinder(0.01f, 0.22f, 8), chrome, {0, 0.11f, 0});
        b.AddPart(antenna, "Bulb", m.Sphere(0.035f, 12, 8), magenta, {0, 0.24f, 0});
    } else if (look == Look::Broken) {
        // Cracks in the china, a taped-up corner, bolts on a patch and a droopy eyelid.
        GameObject* wear = b.AddGroup(model, "Wear");
        auto crack = Mat("broken_crack", Color::Hex(0x3d3a45), 0.0f);
        struct Crack {
            Vec3 pos;
            float len, angle;
        };
        // The first three lie on the tank's front, where a strip 0.006 deep at -0.157 runs from
        // -0.16 to -0.154. The other two sit at the front of the bowl.
        const Crack cracks[] = {{{0.13f, 0.95f, -0.157f}, 0.09f, 60},  {{0.17f, 0.9f, -0.157f}, 0.07f, -20},
                                {{0.2f, 0.86f, -0.157f}, 0.06f, 45},   {{-0.16f, 0.38f, 0.395f}, 0.08f, 70},
                                {{-0.13f, 0.33f, 0.39f}, 0.06f, 10}};
        int i = 0;
        for (const Crack& c : cracks)
            b.AddPart(wear, "Crack" + std::to_string(i++), m.Box({c.len, 0.008f, 0.006f}, 0.002f, 1), crack, c.pos,
                      Quat::Euler(0, 0, c.angle));
        auto tape = Mat("broken_tape", Color::Hex(0xf3ead2), 0.2f);
        b.AddPart(wear, "TapeA", m.Box({0.16f, 0.04f, 0.012f}, 0.004f, 1), tape, {-0.2f, 0.62f, -0.155f},
                  Quat::Euler(0, 0, 35));
        // Lies 0.003 in front of the first strip, so the crossed faces don't share a plane and
        // flicker.
        b.AddPart(wear, "TapeB", m.Box({0.16f, 0.04f, 0.012f}, 0.004f, 1), tape, {-0.2f, 0.62f, -0.152f},
                  Quat::Euler(0, 0, -35));
        auto metal = Mat("broken_patch", Color::Hex(0x9aa3ad), 0.5f);
        GameObject* patch = b.AddPart(wear, "Patch", m.Box({0.14f, 0.1f, 0.015f}, 0.01f, 2), metal, {0.2f, 0.32f, 0.3f},
                                      Quat::Euler(0, 35, 0));
        // k % 2 picks the column and k / 2 the row: 0 is bottom left, 3 is top right. The 90
        // degree turn points the bolt's axis out of the patch.
        for (int k = 0; k < 4; ++k)
            b.AddPart(patch, "Bolt" + std::to_string(k), m.Cylinder(0.01f, 0.01f, 8), chrome,
                      {(k % 2 ? 0.05f : -0.05f), (k / 2 ? 0.035f : -0.035f), 0.01f}, Quat::Euler(90, 0, 0));
        // Skipped if the eye isn't found. As a child of the left eye, the lid squints with it;
        // centred 0.58 er up with a half height of 0.62 er, it covers about the upper half.
        if (GameObject* eye = ModelBuilder::FindPart(tank, "EyeL"))
            b.AddPart(eye, "Eyelid", m.Ellipsoid({er * 1.06f, er * 0.62f, er * 0.56f}, 18, 10), china2,
                      {0, er * 0.58f, 0.004f});
    }
    return root;
}

const std::vector<std::string>& ParasiteModel::PartNames() {
    static const std::vector<std::string> names = {"Model", "Body", "Head", "StalkL", "StalkR", "Mouth", "Tail"};
    return names;
}

GameObject* ParasiteModel::Build(ModelBuilder& b, GameObject* parent, std::string name) const {
    MeshFactory& m = b.meshes();
    auto skin = Mat("parasite_skin", color, 0.4f);
    auto dark = Mat("parasite_spots", spots, 0.3f);
    GameObject* root = b.AddGroup(parent, std::move(name));
    GameObject* model = b.AddGroup(root, "Model");
    GameObject* body = b.AddPart(model, "Body", m.Ellipsoid({0.07f, 0.05f, 0.11f}, 20, 12), skin, {0, 0.05f, 0});
    // The seed is a constant, so nothing from the caller changes the pattern. Braces evaluate left
    // to right, so x is drawn before z for each spot, and an extra draw would move the later ones.
    Rng rng(7);
    for (int i = 0; i < 4; ++i)
        b.AddPart(body, "Spot" + std::to_string(i), m.Ellipsoid({0.018f, 0.01f, 0.018f}, 10, 6), dark,
                  {rng.Range(-0.035f, 0.035f), 0.042f, rng.Range(-0.07f, 0.05f)});
    // The cone's base is moved to the origin, then -100 degrees about x lays it backwards with the
    // tip about 10 degrees below level.
    b.AddPart(model, "Tail", m.Transformed(m.Cone(0.04f, 0.09f, 14), "parasite-tail", {0, 0.045f, 0}), skin,
              {0, 0.035f, -0.09f}, Quat::Euler(-100, 0, 0));
    GameObject* head = b.AddPart(model, "Head", m.Sphere(0.055f, 18, 12), skin, {0, 0.08f, 0.09f});
    b.AddPart(head, "Mouth", m.Ellipsoid({0.022f, 0.008f, 0.006f}, 10, 6), Mat("parasite_mouth", Color::Hex(0x3b5a2a), 0.1f),
              {0, -0.015f, 0.052f});
    for (float side : {-1.0f, 1.0f}) {
        // The group stands at the stalk's root, so turning it swings rod, ball and pupil together.
        // -side * 18 leans the left stalk to -X and the right one to +X.
        GameObject* stalk = b.AddGroup(head, side < 0 ? "StalkL" : "StalkR", {side * 0.025f, 0.035f, 0.01f},
                                       Quat::Euler(-10, 0, -side * 18));
        b.AddPart(stalk, "Rod", m.Cylinder(0.008f, 0.08f, 8), skin, {0, 0.04f, 0});
        GameObject* ball = b.AddPart(stalk, "Ball", m.Sphere(0.024f, 12, 8), Mat("parasite_eye", Color::White(), 0.2f),
                                     {0, 0.085f, 0});
        b.AddPart(ball, "Pupil", m.Sphere(0.012f, 10, 6), Mat("parasite_pupil", Color::Hex(0x1d1a22), 0.1f),
                  {0, 0, 0.017f});
    }
    return root;
}

}  // namespace wumple::content
