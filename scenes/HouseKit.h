// The house builder's shared kit: the room box, materials, geometry helpers and the furniture
// more than one room uses. Internal to the house's own files (HouseBuilder.cpp and House*.cpp,
// one room each); everyone else goes through scenes/HouseBuilder.h.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/math/Math.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/Texture.h"
#include "scenes/HouseBuilder.h"
#include "store/StoreCategories.h"

namespace wumple::platform {
class Animator;
class AudioSource;
class ClipPlayer;
}  // namespace wumple::platform

namespace wumple {
class TapArea;
class ClipPath;
class CoinPool;
}  // namespace wumple

namespace wumple::house {

// Every room is the same open box before the camera (which looks at the pet from +Z): floor
// from the back wall to the front edge, walls on three sides. World +X shows on the right of
// the screen; "left" and "right" below are the player's.
inline constexpr float kHalfWidth = 3.2f;
inline constexpr float kBackZ = -2.6f;
inline constexpr float kFrontZ = 2.2f;
inline constexpr float kWallHeight = 3.0f;
inline constexpr float kDecal = 0.012f;  // lift of flat decals off the surface they lie on

inline platform::Color Hex(uint32_t rgb) { return platform::Color::Hex(rgb); }

struct House {
    platform::Scene& s;
    content::MeshFactory& m;
    content::SoundBank& sounds;
    const HouseRefs& refs;
    HouseParts parts;

    platform::MaterialPtr Mat(const std::string& name, platform::Color c, float rim = 0.2f,
                              platform::TexturePtr tex = nullptr, platform::Vec2 texScale = {1, 1});
    platform::MaterialPtr Glow(const std::string& name, platform::Color c, platform::Color emission);
    platform::MaterialPtr Flat(const std::string& name, platform::Color c, platform::TexturePtr tex = nullptr);

    platform::GameObject* Group(platform::GameObject* parent, const std::string& name, platform::Vec3 pos,
                                platform::Vec3 euler = {});
    platform::GameObject* Part(platform::GameObject* parent, const std::string& name, const platform::MeshPtr& mesh,
                               platform::MaterialPtr mat, platform::Vec3 pos, platform::Vec3 euler = {},
                               platform::Vec3 scale = {1, 1, 1});
    // A box with softly rounded edges, the house's basic brick.
    platform::GameObject* Block(platform::GameObject* parent, const std::string& name, platform::Vec3 size,
                                platform::MaterialPtr mat, platform::Vec3 pos, platform::Vec3 euler = {},
                                float round = -1);
    platform::GameObject* Cyl(platform::GameObject* parent, const std::string& name, float r, float h,
                              platform::MaterialPtr mat, platform::Vec3 pos, platform::Vec3 euler = {});
    platform::GameObject* Ball(platform::GameObject* parent, const std::string& name, platform::Vec3 radii,
                               platform::MaterialPtr mat, platform::Vec3 pos);

    // A tap area: a box collider on the object, answering with `onTap`.
    TapArea* Tap(platform::GameObject* o, platform::Vec3 size, platform::Vec3 center, std::function<void()> onTap);
    // A clip player that makes the part rock (and hop) while its clip plays.
    platform::ClipPlayer* Wobble(platform::GameObject* o, const std::string& clip, float seconds, platform::Vec3 axis,
                                 float degrees, float hop = 0);
    platform::GameObject* Marker(platform::GameObject* parent, const std::string& name, platform::Vec3 pos);

    // ---- what makes a toy play

    // A source on the object with the bank's sound of that name.
    platform::AudioSource* Sound(platform::GameObject* o, const std::string& clip, bool loop);
    struct ToyState {
        std::string name;
        float seconds;
        bool loop;
        bool rest = false;  // the state it stays in while no bool is on
    };
    // An animator whose states are chosen by bools of their own names (the rest state by none).
    platform::Animator* ToyAnimator(platform::GameObject* o, const std::vector<ToyState>& states);
    // Carries the object along `points` (offsets from where it rests) while the clip or state plays.
    ClipPath* Path(platform::GameObject* o, platform::ClipPlayer* player, platform::Animator* animator,
                   const std::string& clip, std::vector<platform::Vec3> points, bool face);
    // The coins a toy pops, `offset` above it.
    CoinPool* Coins(platform::GameObject* o, platform::Vec3 offset);
    // A puff of little sprites (music notes, fish food, sparkles) that the toy switches on.
    platform::GameObject* Puff(platform::GameObject* parent, const std::string& name, platform::Vec3 pos,
                               const std::string& sprite, platform::Color color);

    // ---- the shell every room shares

    struct Look {
        platform::TexturePtr wallpaper;
        platform::Vec2 wallTiles{4, 2};
        platform::TexturePtr floor;
        platform::Vec2 floorTiles{1, 1};
        platform::Color skirting;
    };

    void Shell(platform::GameObject* room, const Look& look);

    // What the windows look out on: sky, a cloud and two green hills.
    platform::TexturePtr View();
    platform::TexturePtr view_;

    // A window on the back wall: a sky behind glass, a white frame with a cross bar, a sill and
    // two curtains.
    platform::GameObject* Window(platform::GameObject* room, float x, float y, float w, float h, platform::Color curtain,
                                 platform::Color curtainStripe);
    // A framed picture on the back wall.
    platform::GameObject* Picture(platform::GameObject* parent, const std::string& name, platform::Vec3 pos, float w,
                                  float h, platform::TexturePtr art, platform::Color frameColor);
    // A round rug lying on the floor.
    platform::GameObject* Rug(platform::GameObject* parent, const std::string& name, platform::Vec3 pos,
                              platform::Vec3 radii, platform::TexturePtr pattern, platform::Color edge);
    // A potted plant of round leaves.
    platform::GameObject* Plant(platform::GameObject* parent, const std::string& name, platform::Vec3 pos, float size);
    // A door on a side wall that swings into the room about its hinge, as a DoorsTransform.
    DoorsTransform* SideDoor(platform::GameObject* room, float side, float z, platform::Color leafColor,
                             std::function<void()> sound);

    // ---- the store's pieces

    // What a store model is made of: the item's name and its colour.
    struct StoreLook {
        std::string name;
        platform::Color color;
    };
    using StoreModelFn = platform::GameObject* (House::*)(platform::GameObject* parent, const StoreLook& look);
    // Every store model by its catalogue name (the builders live in the rooms' files).
    static const std::vector<std::pair<std::string_view, StoreModelFn>>& StoreModels();

    // The two materials the room being built shares among its furniture: the store's furniture
    // and box colours go on them.
    platform::MaterialPtr furn, furnBox;
    // Builds the catalogue's pieces of one category under `parent`, hidden until the store shows
    // them, and records them with the category's default piece.
    void StoreSlot(StoreRoom room, std::string_view field, platform::GameObject* parent,
                   platform::GameObject* defaultPiece = nullptr);
    // The room's walls (sharing one material), floor and furniture materials, for the store.
    void StoreRoomLook(StoreRoom room, platform::GameObject* roomObj);
    // A lamp that swings on a tap, as the bedroom's chandelier does.
    void SwingOnTap(platform::GameObject* lamp, platform::Vec3 size, platform::Vec3 center);
    // A ring of glowing bulbs on a chain, the chandeliers' shape.
    platform::GameObject* RingOfBulbs(platform::GameObject* parent, const std::string& name, platform::MaterialPtr metal,
                                      float radius, int bulbs, float chain);

    // ---- the rooms, each in its own file

    platform::GameObject* Room(const std::string& name);

    void BuildKitchen();      // HouseKitchen.cpp
    void BuildBathroom();     // HouseBathroom.cpp
    void BuildBedroom();      // HouseBedroom.cpp
    void BuildLivingRoom();   // HouseLivingRoom.cpp
    void BuildHospital();     // HouseHospital.cpp
    void BuildPetThings();    // HouseBuilder.cpp
    void DuckToy(platform::GameObject* duck);     // HouseBathroom.cpp
    void TeddyToy(platform::GameObject* teddy);   // HouseBedroom.cpp
    void TvStandToys(platform::GameObject* stand);  // HouseLivingRoom.cpp
    void KitchenRadio(platform::GameObject* room);  // HouseKitchen.cpp
    void BuildUi(const content::SpriteAtlas& icons);  // HouseUi.cpp

    // Store models, by room.
    platform::GameObject* ChairRound(platform::GameObject* parent, const StoreLook& look);   // HouseKitchen.cpp
    platform::GameObject* ChairTall(platform::GameObject* parent, const StoreLook& look);
    platform::GameObject* TableSquare(platform::GameObject* parent, const StoreLook& look);
    platform::GameObject* TableLong(platform::GameObject* parent, const StoreLook& look);
    platform::GameObject* PlateStack(platform::GameObject* parent, const StoreLook& look);
    platform::GameObject* KitchenPlant(platform::GameObject* parent, const StoreLook& look);
    platform::GameObject* RugRound(platform::GameObject* parent, const StoreLook& look);
    platform::GameObject* WallClock(platform::GameObject* parent, const StoreLook& look);
    platform::GameObject* BathClaw(platform::GameObject* parent, const StoreLook& look);  // HouseBathroom.cpp
    platform::GameObject* BathModern(platform::GameObject* parent, const StoreLook& look);
    platform::GameObject* ToiletModel(platform::GameObject* parent, const StoreLook& look);
    platform::GameObject* PictureSea(platform::GameObject* parent, const StoreLook& look);
    platform::GameObject* PictureSunset(platform::GameObject* parent, const StoreLook& look);
    platform::GameObject* TowelRack(platform::GameObject* parent, const StoreLook& look);
    platform::GameObject* RugOval(platform::GameObject* parent, const StoreLook& look);
    platform::GameObject* BedCanopy(platform::GameObject* parent, const StoreLook& look);  // HouseBedroom.cpp
    platform::GameObject* BedLow(platform::GameObject* parent, const StoreLook& look);
    platform::GameObject* ChandelierModel(platform::GameObject* parent, const StoreLook& look);
    platform::GameObject* LusterStar(platform::GameObject* parent, const StoreLook& look);
    platform::GameObject* FlowerModel(platform::GameObject* parent, const StoreLook& look);
    platform::GameObject* ToyRobot(platform::GameObject* parent, const StoreLook& look);
    platform::GameObject* BedroomLamp(platform::GameObject* parent, const StoreLook& look);
    platform::GameObject* SofaRound(platform::GameObject* parent, const StoreLook& look);  // HouseLivingRoom.cpp
    platform::GameObject* Armchairs(platform::GameObject* parent, const StoreLook& look);
    platform::GameObject* PillowsHeart(platform::GameObject* parent, const StoreLook& look);
    platform::GameObject* PillowsRound(platform::GameObject* parent, const StoreLook& look);
    platform::GameObject* ChandelierSmall(platform::GameObject* parent, const StoreLook& look);
    platform::GameObject* Lantern(platform::GameObject* parent, const StoreLook& look);
    platform::GameObject* AquariumModel(platform::GameObject* parent, const StoreLook& look);
    platform::GameObject* FishFeedModel(platform::GameObject* parent, const StoreLook& look);
    platform::GameObject* TrainModel(platform::GameObject* parent, const StoreLook& look);
    platform::GameObject* TvModel(platform::GameObject* parent, const StoreLook& look);
    void WireRules();         // HouseBuilder.cpp
};

}  // namespace wumple::house
