/*
 * Puts the rooms, the pet's things and the house-wide rules together into one working house.
 * BuildHouse makes the root object with its shared components, runs the room builders, then adds
 * the pet's things, the wiring and the UI. The steps work through the `parts` record: one step
 * writes pointers there and later ones read them. WireRules copies those pointers as they stand,
 * so a step moved ahead of the one that fills its fields would hand on nulls. The lighting comes
 * last and changes the scene, not the house.
 */
#include "scenes/HouseBuilder.h"

#include <string>

#include "content/meshes/MeshFactory.h"
#include "content/textures/TexturePatterns.h"
#include "core/AgePlayer.h"
#include "pet/BackGroundSound.h"
#include "pet/MainEmocions.h"
#include "platform/render/Light.h"
#include "platform/scene/Scene.h"
#include "platform/ui/PhysicsRaycaster.h"
#include "rooms/Bathroom.h"
#include "rooms/ChangeMenu.h"
#include "rooms/ChangeRoom.h"
#include "rooms/HideFurniture.h"
#include "rooms/Kitchen.h"
#include "rooms/LivingRoom.h"
#include "rooms/MoveBath.h"
#include "rooms/RaycastEnable.h"
#include "rooms/TapArea.h"
#include "scenes/HouseKit.h"

namespace wumple {

using namespace platform;

namespace house {

using content::TexturePatterns;

// ---- the pet's own things that come and go with its age (HideFurniture's list)

void House::BuildPetThings() {
    // The numbers below are positions in this list, given that it is empty on entry. A new thing
    // belongs at the end; put in the middle, it would shift the ones after it.
    auto& list = parts.hideFurniture->FurnitesForHide;
    // 0: the pet's bowl by the kitchen table.
    GameObject* bowl = Group(parts.kitchen, "PetBowl", {0.6f, 0, 0.55f});
    // Offsets go to a part's centre: the bowl is 0.07 high and raised by 0.035, so it stands on
    // the floor. The food spans 0.06 to 0.08 and shows a centimetre above the rim.
    Cyl(bowl, "Bowl", 0.16f, 0.07f, Mat("bowl", Hex(0xf28b82), 0.35f), {0, 0.035f, 0});
    Cyl(bowl, "Food", 0.13f, 0.02f, Mat("bowl_food", Hex(0xf6c56f), 0.2f), {0, 0.07f, 0});
    list.push_back(bowl);
    // 1: the rubber duck on the bath's front rim, at the far end from the sponge.
    GameObject* duck = Group(parts.bathroom, "RubberDuck", {-2.2f, 0.72f, kBackZ + 0.97f});
    auto yellow = Mat("duck", Hex(0xffd84a), 0.35f);
    Ball(duck, "Body", {0.08f, 0.06f, 0.07f}, yellow, {0, 0.05f, 0});
    Ball(duck, "Head", {0.045f, 0.045f, 0.045f}, yellow, {0, 0.12f, 0.04f});
    Part(duck, "Beak", m.Cone(0.02f, 0.04f), Mat("beak", Hex(0xf59a4a), 0.3f), {0, 0.115f, 0.09f}, {90, 0, 0});
    DuckToy(duck);
    list.push_back(duck);
    // 2: the ball on the living-room rug.
    GameObject* ball = Part(parts.livingRoom, "ToyBall", m.Sphere(0.12f), Mat("toy_ball", Color::White(), 0.35f,
                                                                                 TexturePatterns::Stripes(Hex(0xf28b82), Hex(0xfff6e0), 4, 64)),
                            {0.95f, 0.12f, 0.2f});
    list.push_back(ball);
    // 3: the teddy bear on the bed, between the pillows.
    GameObject* teddy = Group(parts.bedroom, "TeddyBear", {-1.8f, 0.5f, kBackZ + 0.45f});
    auto fur = Mat("teddy", Hex(0xd9a578), 0.35f);
    Ball(teddy, "Body", {0.1f, 0.12f, 0.09f}, fur, {0, 0.12f, 0});
    Ball(teddy, "Head", {0.08f, 0.08f, 0.08f}, fur, {0, 0.3f, 0.01f});
    Ball(teddy, "EarL", {0.03f, 0.03f, 0.02f}, fur, {0.06f, 0.37f, 0});
    Ball(teddy, "EarR", {0.03f, 0.03f, 0.02f}, fur, {-0.06f, 0.37f, 0});
    Ball(teddy, "Snout", {0.035f, 0.03f, 0.03f}, Mat("teddy_snout", Hex(0xf3d6b8), 0.3f), {0, 0.28f, 0.075f});
    TeddyToy(teddy);
    list.push_back(teddy);
    // 4: the baby mobile over the bed, for small pets only.
    GameObject* mobile = Group(parts.bedroom, "BabyMobile", {-1.6f, 1.66f, kBackZ + 1.2f});
    Cyl(mobile, "String", 0.004f, 0.8f, Mat("string", Hex(0xfdfdfd), 0.1f), {0, 0.4f, 0});
    Cyl(mobile, "Bar", 0.008f, 0.5f, Mat("mobile_bar", Hex(0xe3b27a), 0.2f), {0, 0, 0}, {0, 0, 90});
    const Color toys[] = {Hex(0xffd84a), Hex(0x8fc9e8), Hex(0xf7a9c4)};
    // k = 0, 1, 2 gives x = 0.22, 0 and -0.22, just inside the bar's ends at 0.25. A thread
    // reaches down to -0.18 and its star up to -0.15, so the two overlap and no gap shows.
    for (int k = 0; k < 3; ++k) {
        Cyl(mobile, "Thread" + std::to_string(k), 0.003f, 0.18f, Mat("string", Hex(0xfdfdfd), 0.1f),
            {0.22f - 0.22f * float(k), -0.09f, 0});
        Ball(mobile, "Star" + std::to_string(k), {0.05f, 0.05f, 0.02f}, Glow("mobile_toy" + std::to_string(k), toys[k], toys[k] * 0.15f),
             {0.22f - 0.22f * float(k), -0.2f, 0});
    }
    list.push_back(mobile);
}

// ---- the house-wide rules and their references

void House::WireRules() {
    // The three room scripts and the components made in BuildHouse are used without a check, so
    // they must exist by now. The outside refs may be null and are passed on as they are; only
    // those dereferenced here are tested first.
    GameObject* house = parts.house;
    ChangeRoom* change = parts.changeRoom;
    change->Rooms = {parts.kitchen, parts.bathroom, parts.bedroom, parts.hospital, parts.livingRoom};
    change->bedroomScript = refs.bedroom;

    ChangeMenu* menu = parts.changeMenu;
    menu->agePlayer = refs.agePlayer;
    menu->KitchenRoomObj = parts.kitchen;

    HideFurniture* hide = parts.hideFurniture;
    hide->agePlayer = refs.agePlayer;
    hide->hospitalRoom = parts.hospital;
    hide->smallBath = parts.smallBath;
    hide->kitchenRoom = parts.kitchen;

    // Created here and not with the other house components, so `parts.raycastEnable` is null until
    // this line. BuildHouse fills in its panels afterwards.
    RaycastEnable* rays = parts.raycastEnable = house->AddComponent<RaycastEnable>();
    rays->agePlayer = refs.agePlayer;
    rays->tutorialWumple = refs.tutorial;
    rays->tutorial = refs.tutorialObject;
    rays->raycaster = s.FindComponent<PhysicsRaycaster>();

    Kitchen* kitchen = parts.kitchenScript;
    kitchen->GameSound = refs.gameSound;

    Bathroom* bath = parts.bathroomScript;
    bath->wumple = refs.wumple;
    bath->agePlayer = refs.agePlayer;
    bath->MainEmocions = refs.emotions;
    bath->GameSound = refs.gameSound;
    bath->BackGroundSound = refs.music;
    bath->parametrsMain = refs.amounts;

    LivingRoom* living = parts.livingRoomScript;
    living->agePlayer = refs.agePlayer;
    living->wumple = refs.wumple;
    living->MainEmocions = refs.emotions;
    living->GameSound = refs.gameSound;

    // Here the wiring runs the other way: objects from outside the house learn about its rooms.
    if (refs.music) refs.music->bathroomRoom = parts.bathroom;
    if (refs.emotions) {
        refs.emotions->bathroom = bath;
        refs.emotions->kitchenRoom = parts.kitchen;
    }
    // A missing bath or toilet, or one without a TapArea, is passed over. Stages 0 and 1 keep
    // their setting, and the loop ends with the list: with 4 stages only 2 and 3 are marked. The
    // taps are appended, so a second run would list them twice.
    if (AgePlayer* age = refs.agePlayer) {
        // Care in the bathroom waits for the pet to hatch and stops at the last stage.
        for (GameObject* o : {parts.bathroom->Find("Bath"), parts.bathroom->Find("Toilet")})
            if (auto* tap = o ? o->GetComponent<TapArea>() : nullptr) age->DisableScripts.push_back(tap);
        // The small stages fit the little bath.
        for (std::size_t stage = 2; stage < age->PlayerStages.size() && stage <= 4; ++stage)
            if (GameObject* model = age->PlayerStages[stage])
                if (auto* bathPos = model->GetComponentInChildren<MoveBath>(true)) bathPos->needSmallBath = true;
    }
}

}  // namespace house

namespace {

using house::Hex;

// Without a Light in the scene only the ambient settings below take effect.
void WarmLight(Scene& s) {
    // Soft, warm light from over the camera's shoulder, so the walls facing the player are lit.
    if (auto* sun = s.FindComponent<Light>()) {
        sun->gameObject()->transform().localRotation = Quat::Euler(38, 200, 0);
        sun->color = Hex(0xfff1de);
        sun->intensity = 1.0f;
    }
    RenderSettings& rs = s.renderSettings();
    rs.ambientColor = Hex(0xf3e6da);
    rs.ambientIntensity = 0.95f;
    rs.skyColor = Hex(0xfff6ea);
    rs.groundColor = Hex(0xc9a88c);
    rs.backgroundColor = Hex(0xf6e9dc);
}

}  // namespace

HouseParts BuildHouse(Scene& scene, content::MeshFactory& meshes, content::SoundBank& sounds,
                      const content::SpriteAtlas& icons, const HouseRefs& refs) {
    // The builder lives only for this call, while the scene objects and their callbacks stay. A
    // callback made in a builder must therefore capture component pointers, not `this`.
    house::House h{scene, meshes, sounds, refs, {}, nullptr, nullptr, nullptr};
    h.parts.house = scene.CreateObject("House");
    // Added before any room is built, because BuildPetThings and WireRules dereference them.
    h.parts.changeRoom = h.parts.house->AddComponent<ChangeRoom>();
    h.parts.changeMenu = h.parts.house->AddComponent<ChangeMenu>();
    h.parts.hideFurniture = h.parts.house->AddComponent<HideFurniture>();
    h.BuildKitchen();
    h.BuildBathroom();
    h.BuildBedroom();
    h.BuildHospital();
    h.BuildLivingRoom();
    // Needs the kitchen, bathroom, bedroom and living room as parents for its things.
    h.BuildPetThings();
    h.WireRules();
    h.BuildUi(icons);
    // WireRules ran before BuildUi, so the fields for the menus and panels are copied only now.
    ChangeMenu* menu = h.parts.changeMenu;
    menu->FoodMenuObj = h.parts.foodMenu;
    menu->photoAlbumObj = h.parts.photoAlbum;
    menu->FotoIcon = h.parts.fotoIcon;
    RaycastEnable* rays = h.parts.raycastEnable;
    rays->photoAlbum = h.parts.photoAlbum;
    rays->ageRewardPanel = h.parts.ageRewardPanel;
    rays->toiletZoneTutorial = h.parts.toiletZoneTutorial;
    rays->kitchenStore = h.parts.kitchenStore;
    WarmLight(scene);
    return h.parts;
}

}  // namespace wumple
