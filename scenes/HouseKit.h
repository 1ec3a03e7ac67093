// The house builder's shared kit: the room box, materials, geometry helpers and the furniture
// more than one room uses. Internal to the house's own files (HouseBuilder.cpp and House*.cpp,
// one room each); everyone else goes through scenes/HouseBuilder.h.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/math/Math.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/Texture.h"
#include "scenes/HouseBuilder.h"

namespace wumple::platform {
class ClipPlayer;
}  // namespace wumple::platform

namespace wumple {
class TapArea;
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

    // ---- the rooms, each in its own file

    platform::GameObject* Room(const std::string& name);

    void BuildKitchen();      // HouseKitchen.cpp
    void BuildBathroom();     // HouseBathroom.cpp
    void BuildBedroom();      // HouseBedroom.cpp
    void BuildLivingRoom();   // HouseLivingRoom.cpp
    void BuildHospital();     // HouseHospital.cpp
    void BuildPetThings();    // HouseBuilder.cpp
    void BuildUi(const content::SpriteAtlas& icons);  // HouseUi.cpp
    void WireRules();         // HouseBuilder.cpp
};

}  // namespace wumple::house
