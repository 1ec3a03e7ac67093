#include <gtest/gtest.h>

#include <cmath>

#include "content/models/ToiletModel.h"
#include "content/poses/CreaturePoses.h"
#include "content/poses/PoseAnimator.h"
#include "platform/anim/Animator.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/TestEngine.h"

using namespace wumple::content;
using namespace wumple::platform;

namespace {

float TopOf(GameObject* root) {
    float top = -1e9f;
    for (MeshRenderer* r : root->GetComponentsInChildren<MeshRenderer>(true)) {
        Mat4 m = r->gameObject()->transform().WorldMatrix();
        for (const Vec3& p : r->mesh->positions) top = std::max(top, m.MultiplyPoint(p).y);
    }
    return top;
}

// The three levels are one creature growing: the same parts, a face on the +Z side of the tank,
// each level taller than the last, and each with a look of its own.
TEST(ToiletModel, ThreeLevelsOfOneCreature) {
    wumple::platform::testing::TestEngine t;
    MeshFactory meshes;
    GameObject* levels[3] = {};
    t.Build([&](Scene& s) {
        ModelBuilder b(s, meshes);
        for (int k = 0; k < 3; ++k) levels[k] = ToiletModel::Level(k + 1).Build(b, nullptr, "L" + std::to_string(k + 1));
    });
    float lastTop = 0;
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k + 1);
        for (const std::string& part : ToiletModel::PartNames())
            EXPECT_NE(ModelBuilder::FindPart(levels[k], part), nullptr) << part;
        EXPECT_GT(ModelBuilder::FindPart(levels[k], "EyeL")->transform().position().z,
                  ModelBuilder::FindPart(levels[k], "Tank")->transform().position().z);
        const float top = ModelBuilder::FindPart(levels[k], "TankLid")->transform().position().y;
        EXPECT_GT(top, lastTop + 0.05f);
        EXPECT_GT(TopOf(levels[k]), top);
        lastTop = top;
    }
    EXPECT_NE(ModelBuilder::FindPart(levels[1], "Glitch"), nullptr);
    EXPECT_NE(ModelBuilder::FindPart(levels[2], "Wear"), nullptr);
    EXPECT_EQ(ModelBuilder::FindPart(levels[0], "Glitch"), nullptr);
}

bool Finite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Every state of both controllers poses its parts within sane bounds and moves something.
TEST(CreaturePoses, EveryStateIsFiniteAndMoves) {
    struct Kit {
        std::span<const PoseClip> clips;
        const PoseKit& kit;
    };
    for (const Kit& k : {Kit{CreatureClips(), CreaturePoseKit()}, Kit{ParasiteClips(), ParasitePoseKit()}}) {
        for (const PoseClip& clip : k.clips) {
            SCOPED_TRACE(std::string(clip.state));
            EXPECT_FLOAT_EQ(k.kit.defaultLength(clip.state), clip.length);
            float motion = 0;
            for (const std::string& part : k.kit.partNames()) {
                for (int i = 0; i <= 30; ++i) {
                    PartPose p = k.kit.evaluate(clip.state, clip.length * float(i) / 30.0f, clip.length, part);
                    ASSERT_TRUE(Finite(p.position) && Finite(p.rotation) && Finite(p.scale)) << part;
                    ASSERT_GT(std::min({p.scale.x, p.scale.y, p.scale.z}), 0.05f) << part;
                    motion += p.position.Length() + p.rotation.Length() * 0.01f + (p.scale - Vec3::One()).Length();
                }
            }
            EXPECT_GT(motion, 0.3f);
        }
    }
}

// On a built creature the controller's state moves the named parts: asleep, its eyes close.
TEST(CreaturePoses, TheControllerPosesTheModel) {
    wumple::platform::testing::TestEngine t;
    MeshFactory meshes;
    GameObject* model = nullptr;
    Animator* anim = nullptr;
    t.Build([&](Scene& s) {
        ModelBuilder b(s, meshes);
        model = ToiletModel::Level(1).Build(b, nullptr);
        anim = model->AddComponent<Animator>();
        anim->AddState({"Idle", 2.5f, true, ""});
        anim->AddParameter("Sleep");
        anim->AddState({"Sleep", 3.0f, true, "Sleep"});
        model->AddComponent<PoseAnimator>()->kit = &CreaturePoseKit();
    });
    GameObject* eye = ModelBuilder::FindPart(model, "EyeL");
    t.Frames(2);
    const float open = eye->transform().localScale.y;
    anim->SetBool("Sleep", true);
    // Shut all through the sleep, also where its looping clip starts over (every 3 s).
    t.Frames(30);
    for (int i = 0; i < 240; ++i) {
        t.Frames(1);
        ASSERT_LT(eye->transform().localScale.y, open * 0.3f) << "frame " << i;
    }
}

}  // namespace
