#include "scenes/StageCharactersBuilder.h"

#include <string>

#include "content/poses/Poses.h"
#include "core/AgePlayer.h"
#include "core/Pig5.h"
#include "core/Pig6.h"
#include "pet/MovePlayer.h"
#include "pet/RotatePlayer.h"
#include "platform/anim/Animator.h"
#include "platform/scene/Scene.h"
#include "scenes/HouseBuilder.h"
#include "scenes/MainTuning.h"

namespace wumple::main_scene {

using namespace platform;

namespace {

// How far either way of its start point a walker strolls, and how it faces while it does:
// turned enough to show it goes that way, not so far that its face is lost.
constexpr float kStroll = 0.75f;
constexpr float kWalkSpeed = 0.35f;
constexpr float kRestSeconds = 1.5f;
constexpr float kFacing = 60;

// The places of a stage model under the pet root. MoveToChair takes the root to the room's spot
// (chair, bed, toilet, basket), so the model's own place there is the root itself.
struct Points {
    GameObject *kitchen, *start, *bed, *bath, *toilet;
};

Points MakePoints(Scene& s, GameObject* pet, int stage) {
    GameObject* holder = s.CreateObject("Stage" + std::to_string(stage) + "Points", pet);
    auto point = [&](const char* name) { return s.CreateObject(name, holder); };
    return {point("KitchenPointChair"), point("StartPoint"), point("BedPoint"), point("BathPoint"), point("ToiletPoint")};
}

void AddWalkState(Animator& anim) {
    if (anim.HasParameter("Walk")) return;
    anim.AddParameter("Walk");
    anim.AddState({"Walk", content::DefaultClipLength("Walk"), true, "Walk"});
}

void Stroll(Scene& s, Core& c, GameObject* model, StagePlacing& place, int stage) {
    GameObject* left = s.CreateObject("Stage" + std::to_string(stage) + "WalkLeft", c.pet);
    left->transform().localPosition = {-kStroll, 0, 0};
    GameObject* right = s.CreateObject("Stage" + std::to_string(stage) + "WalkRight", c.pet);
    right->transform().localPosition = {kStroll, 0, 0};
    auto* move = model->AddComponent<MovePlayer>();
    move->Speed = kWalkSpeed;
    move->StopTime = kRestSeconds;
    move->leftTarget = left;
    move->rightTarget = right;
    auto* turn = model->AddComponent<RotatePlayer>();
    turn->LeftAngles = {0, -kFacing, 0};
    turn->RightAngles = {0, kFacing, 0};
    turn->TargetAngles = turn->RightAngles;
    move->onTurnRight = [turn] { turn->RotateLeft(); };
    move->onTurnLeft = [turn] { turn->RotateRight(); };
    place.MovePlayer = move;
    place.RotatePlayer = turn;
}

}  // namespace

void BuildStageCharacters(Scene& s, Kit&, Core& c, const HouseParts& house, const MainTuning&) {
    const auto& stages = c.agePlayer->PlayerStages;
    for (int stage = kFirstWalkingStage; stage + 1 < static_cast<int>(stages.size()); ++stage) {
        GameObject* model = stages[static_cast<std::size_t>(stage)];
        auto* anim = model->GetComponent<Animator>();
        const bool walks = stage < kFirstStandingStage;
        StagePlacing* place = walks ? static_cast<StagePlacing*>(model->AddComponent<Pig5>())
                                    : static_cast<StagePlacing*>(model->AddComponent<Pig6>());
        if (anim && walks) AddWalkState(*anim);
        const Points p = MakePoints(s, c.pet, stage);
        place->animator = anim;
        place->Kitchen_ = house.kitchen;
        place->Bathroom_ = house.bathroom;
        place->LivingRoom_ = house.livingRoom;
        place->Bedroom_ = house.bedroom;
        place->KitchenPointChair = p.kitchen;
        place->StartPoint = p.start;
        place->BedPoint = p.bed;
        place->BathPoint = p.bath;
        place->ToiletPoint = p.toilet;
        place->Bedroom = c.bedroom;
        place->Bathroom = house.bathroomScript;
        place->MainEmocions = c.emotions;
        if (walks) Stroll(s, c, model, *place, stage);
    }
}

}  // namespace wumple::main_scene
