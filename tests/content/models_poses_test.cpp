/*
 * Builds pig, egg and gift models in a test scene and evaluates the pose clips, checking
 * measurable facts such as part names, world bounds and shared meshes. Models are created inside
 * the engine's Build callback and their parts are then looked up by name. The pose tests need no
 * scene: EvaluatePose gives a part's offset for a state and time, and ApplyPose combines it with a
 * rest pose. PigModel::PartNames links both halves, since the poses are sampled for the same names
 * the model must provide.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "content/models/EggModel.h"
#include "content/models/GiftModel.h"
#include "content/models/PigModel.h"
#include "content/poses/Poses.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/TestEngine.h"

using namespace wumple::content;
using namespace wumple::platform;

namespace {

// Kept separately from PigModel::PartNames(), so a part dropped from both the model and its own
// list still fails the test.
const std::vector<std::string> kPigParts = {"Body", "Head", "Snout", "EarL", "EarR", "LegFL", "LegFR", "LegBL",
                                            "LegBR", "Tail", "EyeL", "EyeR", "Nostrils", "Cheeks"};

// World-space bounds of every mesh under root.
void WorldBounds(GameObject* root, Vec3& lo, Vec3& hi) {
    // Starts inside out so the first vertex sets both corners. Without any vertices, lo stays
    // above hi.
    lo = {1e9f, 1e9f, 1e9f};
    hi = -lo;
    for (MeshRenderer* r : root->GetComponentsInChildren<MeshRenderer>(true)) {
        Mat4 m = r->gameObject()->transform().WorldMatrix();
        for (const Vec3& p : r->mesh->positions) {
            Vec3 w = m.MultiplyPoint(p);
            lo = {std::min(lo.x, w.x), std::min(lo.y, w.y), std::min(lo.z, w.z)};
            hi = {std::max(hi.x, w.x), std::max(hi.y, w.y), std::max(hi.z, w.z)};
        }
    }
}

TEST(PigModel, BuildsEveryNamedPartStandingOnItsFeetFacingPlusZ) {
    wumple::platform::testing::TestEngine t;
    MeshFactory meshes;
    GameObject *pig = nullptr, *second = nullptr;
    t.Build([&](Scene& s) {
        ModelBuilder b(s, meshes);
        pig = PigModel{}.Build(b, nullptr);
        second = PigModel{}.Build(b, nullptr, "Second");
    });
    for (const std::string& part : kPigParts) EXPECT_NE(ModelBuilder::FindPart(pig, part), nullptr) << part;
    for (const std::string& part : PigModel::PartNames()) EXPECT_NE(ModelBuilder::FindPart(pig, part), nullptr) << part;
    for (const char* drawn : {"Body", "Head", "Snout", "EarL", "LegBR", "Tail", "EyeL", "EyeR"}) {
        auto* r = ModelBuilder::FindPart(pig, drawn)->GetComponent<MeshRenderer>();
        ASSERT_TRUE(r && r->mesh && r->sharedMaterial) << drawn;
    }

    Vec3 lo, hi;
    WorldBounds(pig, lo, hi);
    EXPECT_NEAR(lo.y, 0.0f, 0.01f) << "feet on the ground";
    EXPECT_GT(hi.y, 0.85f);
    EXPECT_LT(hi.y, 1.15f);
    // The face is on the +Z side: snout ahead of the body, tail behind it.
    float snoutZ = ModelBuilder::FindPart(pig, "Snout")->transform().position().z;
    float tailZ = ModelBuilder::FindPart(pig, "Tail")->transform().position().z;
    EXPECT_GT(snoutZ, 0.3f);
    EXPECT_LT(tailZ, -0.2f);
    EXPECT_LT(ModelBuilder::FindPart(pig, "EyeL")->transform().position().x, 0);
    EXPECT_GT(ModelBuilder::FindPart(pig, "EyeR")->transform().position().x, 0);

    // Two pigs share meshes rather than each making their own.
    EXPECT_EQ(ModelBuilder::FindPart(pig, "Head")->GetComponent<MeshRenderer>()->mesh,
              ModelBuilder::FindPart(second, "Head")->GetComponent<MeshRenderer>()->mesh);
}

TEST(PigModel, LooksFollowTheDescription) {
    wumple::platform::testing::TestEngine t;
    MeshFactory meshes;
    GameObject *plain = nullptr, *fancy = nullptr;
    t.Build([&](Scene& s) {
        ModelBuilder b(s, meshes);
        plain = PigModel{.cheeksBlush = 0}.Build(b, nullptr, "Plain");
        fancy = PigModel{.legLength = 1.5f, .color = Color::Hex(0xffffff), .spots = true}.Build(b, nullptr, "Fancy");
    });
    // A blush of 0 leaves the part in place but inactive, so FindPart still returns it; without
    // spots there is no such part at all.
    EXPECT_FALSE(ModelBuilder::FindPart(plain, "Cheeks")->activeSelf());
    EXPECT_EQ(ModelBuilder::FindPart(plain, "Spots"), nullptr);
    EXPECT_NE(ModelBuilder::FindPart(fancy, "Spots"), nullptr);
    EXPECT_EQ(ModelBuilder::FindPart(fancy, "Body")->GetComponent<MeshRenderer>()->sharedMaterial->color, Color::White());
    Vec3 lo, hiPlain, hiFancy;
    // lo is scratch here: both calls overwrite it and only the tops are compared.
    WorldBounds(plain, lo, hiPlain);
    WorldBounds(fancy, lo, hiFancy);
    EXPECT_GT(hiFancy.y, hiPlain.y + 0.05f) << "longer legs make a taller pig";
}

TEST(EggAndGift, HaveTheirPartsAndTheEggCracks) {
    wumple::platform::testing::TestEngine t;
    MeshFactory meshes;
    GameObject *egg = nullptr, *gift = nullptr;
    EggModel eggLook;
    t.Build([&](Scene& s) {
        ModelBuilder b(s, meshes);
        egg = eggLook.Build(b, nullptr);
        gift = GiftModel{}.Build(b, nullptr);
    });
    for (const char* p : {"Box", "Lid", "RibbonX", "RibbonZ", "Bow"}) EXPECT_NE(ModelBuilder::FindPart(gift, p), nullptr) << p;
    auto* shell = ModelBuilder::FindPart(egg, "Shell")->GetComponent<MeshRenderer>();
    ASSERT_TRUE(shell->sharedMaterial->mainTexture);
    // Copies the pixels, so the comparison holds whether SetCracks repaints the texture or puts a
    // new one in the material.
    auto before = shell->sharedMaterial->mainTexture->pixels;
    eggLook.SetCracks(egg, 2);
    EXPECT_NE(shell->sharedMaterial->mainTexture->pixels, before);
    Vec3 lo, hi;
    WorldBounds(egg, lo, hi);
    EXPECT_NEAR(lo.y, 0.0f, 1e-3f);
}

bool Finite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Puts a part's pose, at the state's default clip length, onto a fixed, tilted rest pose.
// Comparing the combined quaternion lets a turn from 0 to 360 degrees count as meeting its start,
// which raw angles would not.
LocalPose At(std::string_view state, float time, std::string_view part) {
    float len = DefaultClipLength(state);
    return ApplyPose({{0, 0.5f, 0}, Quat::Euler(10, 20, 0), {1, 1, 1}}, EvaluatePose(state, time, len, part));
}

TEST(Poses, EveryStateIsFiniteMovesSomethingAndLoopsWithoutAJump) {
    ASSERT_GE(PoseClips().size(), 10u);
    for (const PoseClip& clip : PoseClips()) {
        SCOPED_TRACE(std::string(clip.state));
        EXPECT_GT(clip.length, 0);
        float motion = 0;
        for (const std::string& part : PigModel::PartNames()) {
            // Takes 41 samples, both ends included: a 3 second clip is read every 0.075 seconds.
            for (int i = 0; i <= 40; ++i) {
                PartPose p = EvaluatePose(clip.state, clip.length * float(i) / 40.0f, clip.length, part);
                ASSERT_TRUE(Finite(p.position) && Finite(p.rotation) && Finite(p.scale)) << part;
                ASSERT_GT(std::min({p.scale.x, p.scale.y, p.scale.z}), 0.05f) << part;
                // Rotation is weighted so a 30 degree turn adds 0.3, comparable to moving 0.3
                // units. Scale counts by its distance from 1, since 1 means unchanged.
                motion += p.position.Length() + p.rotation.Length() * 0.01f + (p.scale - Vec3::One()).Length();
            }
            // One-shot states may end in a different pose, so their start and end are not
            // compared.
            if (!clip.loop) continue;
            // The end of a looping clip meets its start: same place, same orientation.
            LocalPose end = At(clip.state, clip.length - 1e-3f, part), start = At(clip.state, 0, part);
            EXPECT_LT(Distance(end.position, start.position), 0.01f) << part;
            EXPECT_LT(Distance(end.scale, start.scale), 0.01f) << part;
            Quat a = end.rotation, b = start.rotation;
            // A quaternion and its negative are the same rotation, hence the absolute value. The
            // limit allows about 3.6 degrees between the two.
            EXPECT_GT(std::abs(a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w), 0.9995f) << part;
        }
        EXPECT_GT(motion, 0.5f) << "the state should visibly move the pig";
    }
}

TEST(Poses, LengthsNamesAndFallbacks) {
    EXPECT_FLOAT_EQ(DefaultClipLength("Eat"), 3.0f);
    EXPECT_FLOAT_EQ(DefaultClipLength("eat"), 3.0f);
    // An unknown state has length 0, yet EvaluatePose below still animates it, as Idle.
    EXPECT_FLOAT_EQ(DefaultClipLength("Nope"), 0.0f);
    EXPECT_TRUE(IsLoopingState("Idle"));
    EXPECT_FALSE(IsLoopingState("Happy"));
    EXPECT_FALSE(IsKnownState("Nope"));

    for (float t : {0.0f, 0.7f, 1.3f}) {
        PartPose unknown = EvaluatePose("Nope", t, 2.0f, "Body");
        PartPose idle = EvaluatePose("Idle", t, 2.0f, "Body");
        EXPECT_EQ(unknown.scale, idle.scale);
        EXPECT_EQ(unknown.position, idle.position);
    }
    // Unknown parts stay at rest; bad clip lengths fall back to the default.
    PartPose rest = EvaluatePose("Dance", 0.5f, 2.0f, "Hat");
    EXPECT_EQ(rest.position, Vec3{});
    EXPECT_EQ(rest.scale, Vec3::One());
    // A length of 0 has to act like Walk's own length, which must give the same result here as 1
    // second.
    EXPECT_EQ(EvaluatePose("Walk", 0.25f, 0.0f, "LegFL").rotation, EvaluatePose("Walk", 0.25f, 1.0f, "LegFL").rotation);
    // A one-shot holds its last frame; a loop wraps.
    EXPECT_EQ(EvaluatePose("Happy", 5.0f, 1.0f, "Model").position, EvaluatePose("Happy", 1.0f, 1.0f, "Model").position);
    // 1.25 and 0.25 are exact in binary, so wrapping need lose nothing and the rotations can be
    // compared exactly.
    EXPECT_EQ(EvaluatePose("Walk", 1.25f, 1.0f, "LegFL").rotation, EvaluatePose("Walk", 0.25f, 1.0f, "LegFL").rotation);
    // Happy really jumps; sleep closes the eyes; no shakes the head.
    EXPECT_GT(EvaluatePose("Happy", 0.25f, 1.0f, "Model").position.y, 0.2f);
    EXPECT_LT(EvaluatePose("Sleep", 1.0f, 3.0f, "EyeL").scale.y, 0.3f);
    EXPECT_GT(std::abs(EvaluatePose("No", 0.3f, 1.2f, "Head").rotation.y), 5.0f);
}

TEST(Poses, ApplyAndBlend) {
    LocalPose rest{{1, 2, 3}, Quat::Euler(0, 90, 0), {2, 2, 2}};
    LocalPose out = ApplyPose(rest, PartPose{{0, 1, 0}, {0, 0, 0}, {1, 0.5f, 1}});
    // Offsets add and scales multiply: y is 2 + 1 = 3, and the y scale is 2 times 0.5 = 1.
    EXPECT_EQ(out.position, (Vec3{1, 3, 3}));
    EXPECT_EQ(out.scale, (Vec3{2, 1, 2}));
    PartPose a{{0, 0, 0}, {0, 0, 0}, {1, 1, 1}}, b{{2, 0, 0}, {0, 40, 0}, {3, 1, 1}};
    PartPose mid = BlendPoses(a, b, 0.5f);
    // Blending is done per component, angles included: halfway from 0 to 40 is 20, and from scale
    // 1 to 3 is 2.
    EXPECT_EQ(mid.position, (Vec3{1, 0, 0}));
    EXPECT_EQ(mid.rotation, (Vec3{0, 20, 0}));
    EXPECT_EQ(mid.scale, (Vec3{2, 1, 1}));
}

}  // namespace
