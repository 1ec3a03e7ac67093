// Builds the pet's house in the main scene: the kitchen, bathroom, bedroom, living room and the
// hospital room, each a room object before the one main camera, their furniture and tap areas,
// the room buttons, and the components that switch rooms, menus and 3D taps.
#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Math.h"
#include "platform/render/Material.h"

namespace wumple::platform {
class Scene;
class GameObject;
}  // namespace wumple::platform

namespace wumple::content {
class MeshFactory;
class SoundBank;
class SpriteAtlas;
}  // namespace wumple::content

namespace wumple {

class AgePlayer;
class Wumple;
class Bedroom;
class ParametrsMain;
class TutorialWumple;
class EnableMenuAge;
class GameSound;
class BackGroundSound;
class MainEmocions;
class ChangeRoom;
class ChangeMenu;
class HideFurniture;
class RaycastEnable;
class Kitchen;
class Bathroom;
class LivingRoom;
class Kran;
class Railing;
class DoorsTransform;
class DoubleDoors;
class KitchenMainCupboard;
struct StoreCatalogue;
struct MainTuning;

// What the house is wired to; any of them may be null (the house then does without).
struct HouseRefs {
    AgePlayer* agePlayer = nullptr;
    Wumple* wumple = nullptr;
    Bedroom* bedroom = nullptr;
    ParametrsMain* amounts = nullptr;
    TutorialWumple* tutorial = nullptr;
    platform::GameObject* tutorialObject = nullptr;
    EnableMenuAge* menus = nullptr;  // the room buttons hide with the other menus before hatching
    GameSound* gameSound = nullptr;
    BackGroundSound* music = nullptr;
    MainEmocions* emotions = nullptr;
    platform::GameObject* canvas = nullptr;  // the main UI canvas
    const StoreCatalogue* catalogue = nullptr;  // the store's pieces; none without it
    const MainTuning* tuning = nullptr;          // the toys' coins; their defaults without it
    const content::SpriteAtlas* icons = nullptr;  // the toys' puffs of notes and sparkles
};

// What the store changes in the rooms.
struct StoreRoomParts {
    platform::GameObject* walls = nullptr;  // the back wall; the side walls share its material
    platform::GameObject* floor = nullptr;
    platform::TexturePtr wallTexture, floorTexture;  // the room's own, shown when none is chosen
    platform::MaterialPtr furn, furnBox;             // shared by the room's furniture
    platform::Color furnColor, furnBoxColor;
};
struct StoreSlotParts {
    platform::GameObject* parent = nullptr;        // the pieces stand among its children
    platform::GameObject* defaultPiece = nullptr;  // shown while none of them is chosen
    std::vector<platform::GameObject*> objects;    // one per catalogue item, in catalogue order
};

struct HouseParts {
    platform::GameObject* house = nullptr;  // always active; carries the house-wide components
    // The room objects, in the order of ChangeRoom.Rooms.
    platform::GameObject* kitchen = nullptr;     // entry 0
    platform::GameObject* bathroom = nullptr;    // entry 1
    platform::GameObject* bedroom = nullptr;     // entry 2
    platform::GameObject* hospital = nullptr;    // entry 3
    platform::GameObject* livingRoom = nullptr;  // entry 4, the day room

    ChangeRoom* changeRoom = nullptr;
    ChangeMenu* changeMenu = nullptr;
    HideFurniture* hideFurniture = nullptr;
    RaycastEnable* raycastEnable = nullptr;
    Kitchen* kitchenScript = nullptr;
    Bathroom* bathroomScript = nullptr;
    LivingRoom* livingRoomScript = nullptr;
    Kran* kran = nullptr;
    Railing* railing = nullptr;
    DoorsTransform* ovenDoor = nullptr;
    DoorsTransform* kitchenDoor = nullptr;
    DoorsTransform* livingRoomDoor = nullptr;
    DoubleDoors* doubleDoors = nullptr;
    KitchenMainCupboard* cupboard = nullptr;

    // Where later activities put things: empty marker objects inside the rooms.
    platform::GameObject* foodPoint = nullptr;     // on the kitchen table: the dish
    platform::GameObject* ovenPoint = nullptr;     // inside the oven
    platform::GameObject* bathPoint = nullptr;     // in the big bath
    platform::GameObject* smallBathPoint = nullptr;
    platform::GameObject* toiletPoint = nullptr;
    platform::GameObject* bedPoint = nullptr;      // on the bed
    platform::GameObject* hospitalBedPoint = nullptr;
    platform::GameObject* smallBath = nullptr;
    platform::GameObject* tvScreen = nullptr;      // the TV's screen, for the TV's switch-on actions
    platform::GameObject* muhaFly = nullptr;
    platform::Vec3 kitchenSeat{};                  // where the pet sits at the table

    // The room buttons, and the panels the room rules look at. The panels are empty holders,
    // inactive, until the food menu, the photo album, the age reward, the toilet hint and the
    // kitchen store are built into them.
    platform::GameObject* navBar = nullptr;
    platform::GameObject* foodMenu = nullptr;
    platform::GameObject* fotoIcon = nullptr;
    platform::GameObject* photoAlbum = nullptr;
    platform::GameObject* ageRewardPanel = nullptr;
    platform::GameObject* toiletZoneTutorial = nullptr;
    platform::GameObject* kitchenStore = nullptr;

    // The store's targets, by room (StoreRoom order) and by category ("kitchen.chairs").
    std::array<StoreRoomParts, 4> storeRooms{};
    std::map<std::string, StoreSlotParts, std::less<>> storeSlots;
};

// True for the names of the store's models, which the catalogue's items name.
bool IsStoreModel(std::string_view mesh);

HouseParts BuildHouse(platform::Scene& scene, content::MeshFactory& meshes, content::SoundBank& sounds,
                      const content::SpriteAtlas& icons, const HouseRefs& refs);

}  // namespace wumple
