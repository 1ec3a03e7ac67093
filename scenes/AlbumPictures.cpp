/*
 * Makes the memories' sprites in two steps. MakeMemoryPictures names and sizes an empty texture
 * for each picture and returns; the develop callback it leaves behind later runs Develop, which
 * stages the shots in a private studio scene and renders them into those same textures. ShotFor
 * decides stage, pose, colours and angle for both steps, so picture i is the shot its name
 * announces.
 */
#include "scenes/AlbumPictures.h"

#include <string>

#include "content/models/EggModel.h"
#include "content/models/GiftModel.h"
#include "content/models/ModelBuilder.h"
#include "content/models/PigModel.h"
#include "content/poses/Poses.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/PictureRenderer.h"
#include "platform/runtime/Services.h"
#include "platform/scene/Scene.h"
#include "platform/sequence/SequenceRunner.h"

namespace wumple {

using namespace platform;
using namespace main_scene;

namespace {

struct Shot {
    int stage;
    const char* pose;  // a pet pose; null for the gift box and the egg
    uint32_t wall, floor;
    float yaw;
};

// Picture i: the gift box, the egg, then three of each growing stage.
Shot ShotFor(int i) {
    if (i == 0) return {0, nullptr, 0xffd6c6, 0xc99a6e, -20};
    if (i == 1) return {1, nullptr, 0xe6dcfa, 0xb99a7e, 15};
    // i = 10 gives (10 - 2) / 3 + 2 = stage 4 and 8 % 3 = 2, the sleeping shot.
    const int stage = (i - 2) / 3 + 2;
    switch ((i - 2) % 3) {
        case 0: return {stage, "Sit", 0xffe3b8, 0xd9b48a, -18};
        case 1: return {stage, "Walk", 0xffd6c6, 0xc99a6e, 22};
        default: return {stage, "Sleep", 0x9d8fd0, 0x7d6a8c, -8};
    }
}

const char* PoseWord(const Shot& s) { return s.pose ? s.pose : s.stage == 0 ? "Gift" : "Egg"; }

// Freezes the model 30% into the pose's clip. The pose is worked out from each part's current
// transform, so a model should be posed once, straight after it is built. Parts the model lacks
// are skipped.
void Pose(GameObject* root, const char* state) {
    const float length = content::DefaultClipLength(state);
    for (const std::string& part : content::PigModel::PartNames()) {
        GameObject* o = content::ModelBuilder::FindPart(root, part);
        if (!o) continue;
        Transform& t = o->transform();
        const content::LocalPose posed = content::ApplyPose({t.localPosition, t.localRotation, t.localScale},
                                                            content::EvaluatePose(state, length * 0.3f, length, part));
        t.localPosition = posed.position;
        t.localRotation = posed.rotation;
        t.localScale = posed.scale;
    }
}

void Develop(GameAssets& kit, Services& services, const RenderSettings& look, const std::vector<SpritePtr>& pictures) {
    PictureRenderer* renderer = services.pictures;
    if (!renderer) return;
    // Declared before the studio so that it is destroyed after the scene that uses it.
    SequenceRunner sequences;
    Scene studio("Studio", &services, &sequences);
    studio.BeginBuild();  // a set to photograph: nothing in it runs
    studio.renderSettings() = look;
    studio.renderSettings().fog = false;
    GameObject* sun = studio.CreateObject("Light");
    sun->transform().SetLocalEulerAngles({40, -25, 0});
    sun->AddComponent<Light>()->color = Color(1, 0.96f, 0.9f);
    GameObject* camObj = studio.CreateObject("Camera");
    auto* camera = camObj->AddComponent<Camera>();
    camera->fieldOfView = 38;

    content::ModelBuilder b(studio, kit.meshes);
    auto wallMat = content::ModelBuilder::MakeMaterial("StudioWall", Color::White(), Shading::Lit, 0.0f);
    auto floorMat = content::ModelBuilder::MakeMaterial("StudioFloor", Color::White(), Shading::Lit, 0.0f);
    b.AddPart(nullptr, "Wall", kit.meshes.Quad(8, 5), wallMat, {0, 2.0f, -1.4f});
    b.AddPart(nullptr, "Floor", kit.meshes.Plane(8, 6), floorMat, {0, 0, 0});
    GameObject* set = studio.CreateObject("Models");

    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const Shot shot = ShotFor(static_cast<int>(i));
        wallMat->color = Color::Hex(shot.wall);
        floorMat->color = Color::Hex(shot.floor);
        GameObject* model = shot.stage == 0   ? content::GiftModel{}.Build(b, set, "Gift")
                            : shot.stage == 1 ? content::EggModel{}.Build(b, set, "Egg")
                                              : BuildStagePig(b, set, shot.stage, "Pig");
        if (shot.pose) Pose(model, shot.pose);
        model->transform().SetLocalEulerAngles({0, shot.yaw, 0});
        // Frame the model by its size: a grown pig stands taller than a piglet.
        const float size = shot.stage <= 1 ? 0.6f : model->transform().localScale.y;
        // The egg and the gift count as 0.6: height 0.57 puts the camera at y 0.39 and z 1.13,
        // looking at y 0.24. A pig of scale 1 moves it to y 0.62 and z 1.72.
        const float height = 0.95f * size;
        camObj->transform().localPosition = {0, height * 0.6f + 0.05f, height * 1.55f + 0.25f};
        camObj->transform().LookAt({0, height * 0.42f, 0});
        // Draws into the texture the sprite already holds, so whatever shows the sprite needs no
        // new one.
        renderer->RenderPicture(studio, *camera, pictures[i]->texture);
        // Hides the model, or it would stand in the next shot as well.
        model->SetActive(false);
    }
}

}  // namespace

MemoryPicturesPtr MakeMemoryPictures(std::shared_ptr<GameAssets> kit, Services* services, const RenderSettings& look) {
    auto memories = std::make_shared<MemoryPictures>();
    // The same as 2 + 3 x (kStageCount - 3): the two single pictures, then whole groups of three.
    const int count = 3 * kStageCount - 7;
    for (int i = 0; i < count; ++i) {
        const Shot shot = ShotFor(i);
        auto texture = std::make_shared<Texture>();
        texture->name = "Memory" + std::to_string(i) + "_Stage" + std::to_string(shot.stage) + "_" + PoseWord(shot);
        texture->width = kMemoryWidth;
        texture->height = kMemoryHeight;
        auto sprite = std::make_shared<Sprite>();
        sprite->name = texture->name;
        sprite->texture = texture;
        // Rendered pictures come out bottom row first.
        sprite->uvMin = {0, 1};
        sprite->uvMax = {1, 0};
        memories->pictures.push_back(std::move(sprite));
    }
    // The callback keeps its own list of sprites, not memories itself: owning the object it is
    // stored in would keep that object alive for ever. The kit is held too, but services is a
    // plain pointer and has to outlive the callback.
    std::vector<SpritePtr> pictures = memories->pictures;
    memories->develop = [kit, services, look, pictures] {
        if (kit && services) Develop(*kit, *services, look, pictures);
    };
    return memories;
}

}  // namespace wumple
