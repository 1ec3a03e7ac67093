// The four room stores together: which panel is open, and what every category puts into the
// rooms (wallpaper and floor textures, the two furniture colours, the single pieces that replace
// a default one). Holds each room's targets and defaults.
#pragma once

#include <string_view>
#include <vector>

#include "platform/math/Math.h"
#include "platform/render/Material.h"
#include "platform/scene/Component.h"
#include "store/StoreCategories.h"

namespace wumple {

class ManagerMissions;
class RoomStore;
class StoreKitchen;
class StoreBathroom;
class StoreBedroom;
class StoreLivingRoom;

class StoreMain : public platform::Component {
    WUMPLE_COMPONENT(StoreMain)
public:
    using GameObject = platform::GameObject;
    using TexturePtr = platform::TexturePtr;
    using MaterialPtr = platform::MaterialPtr;
    using Color = platform::Color;

    GameObject* storeKitchenObj = nullptr;
    GameObject* storeBathroomObj = nullptr;
    GameObject* storeBedroomObj = nullptr;
    GameObject* storeLivingObj = nullptr;
    StoreKitchen* storeKitchen = nullptr;
    StoreBathroom* storeBathroom = nullptr;
    StoreBedroom* storeBedroom = nullptr;
    StoreLivingRoom* storeLivingRoom = nullptr;
    GameObject* kitchenRoom = nullptr;
    GameObject* bathroomRoom = nullptr;
    GameObject* bedroomRoom = nullptr;
    GameObject* livingRoom = nullptr;
    bool isStoreMenuActive = false;
    ManagerMissions* managerMissions = nullptr;

    // kitchen
    GameObject* WallsKitchen = nullptr;
    TexturePtr DefaltTextWall;
    GameObject* FloorKitchen = nullptr;
    TexturePtr DefaltTextureFloor;
    MaterialPtr furnMaterial;
    Color defaultFurnColor = Color::White();
    MaterialPtr boxFurnMaterial;
    Color defaultBoxFurnColor = Color::White();
    GameObject* parentChair = nullptr;
    GameObject* defaultChair = nullptr;
    GameObject* parentTables = nullptr;
    GameObject* defaultTable = nullptr;
    GameObject* parentPlates = nullptr;
    GameObject* defaultPlate = nullptr;
    // bathroom
    GameObject* WallsBathroom = nullptr;
    TexturePtr DefaltTextWallBathroom;
    GameObject* floorBathroomObj = nullptr;
    TexturePtr DefaltTextFloorBathroom;
    MaterialPtr FurnMaterialBathrom;
    Color defaultFurnColorBathroom = Color::White();
    MaterialPtr FurnBoxMaterialBathrom;
    Color defaultBoxFurnColorBathroom = Color::White();
    GameObject* parentBath = nullptr;
    GameObject* defaultBath = nullptr;
    GameObject* parentUnitaz = nullptr;
    GameObject* defaulUnitaz = nullptr;
    GameObject* parentPictBath = nullptr;
    // bedroom
    GameObject* WallsBedroom = nullptr;
    TexturePtr DefaltTextWallBedroom;
    GameObject* floorBedroomObj = nullptr;
    TexturePtr DefaltTextFloorBedroom;
    MaterialPtr FurnMaterialBedroom;
    Color defaultFurnColorBedroom = Color::White();
    MaterialPtr FurnBoxMaterialBedroom;
    Color defaultBoxFurnColorBedroom = Color::White();
    GameObject* parentBeds = nullptr;
    GameObject* defaultBed = nullptr;
    GameObject* parentLusters = nullptr;
    // living room
    GameObject* WallsLivingRoom = nullptr;
    TexturePtr DefaltTextWallLivingRoom;
    GameObject* floorLivingRoomObj = nullptr;
    TexturePtr DefaltTextFloorLivingRoom;
    MaterialPtr FurnMaterialLivingRoom;
    Color defaultFurnColorLivRoom = Color::White();
    MaterialPtr FurnBoxMaterialLivingRoom;
    Color defaultBoxFurnColorLivRooom = Color::White();
    GameObject* parentChairLivRoom = nullptr;
    GameObject* defaultChairLivRoom = nullptr;
    GameObject* parentPillowsLivRoom = nullptr;
    GameObject* defaultPillowLivRoom = nullptr;
    GameObject* parentLustersLivRoom = nullptr;
    GameObject* defaultLusterLivRoom = nullptr;

    // The parents' direct children, collected when the scene starts.
    std::vector<GameObject*> chairsList, tablesList, platesList, bathList, unitazList, pictBathList, bedsList,
        lustersBedroomList, chairsLivRoomList, lustersLivRoomList, pillowsLivRoomList;

    // Opens the current room's panel (kitchen, bathroom, living room, bedroom: the last shown wins).
    void ActiveStore();
    void CloseStore();
    // Every category of every room into the rooms.
    void UpdateAfterLoadPrefs();
    // One category of one room (UpdateKItchenWallp and the others, by the category's index).
    void ApplyCategory(RoomStore& store, int category);
    // Feeds the mission counters a purchase raises.
    void CountPurchase(const StoreCategory& category, std::string_view name);

    RoomStore* Store(StoreRoom room) const;

    void Start() override;
    void Reflect(platform::Reflector& r) override;

private:
    struct Target {
        GameObject** object = nullptr;
        TexturePtr* defaultTexture = nullptr;
        MaterialPtr* material = nullptr;
        Color* defaultColor = nullptr;
        GameObject** parent = nullptr;
        GameObject** defaultObject = nullptr;
        std::vector<GameObject*>* children = nullptr;
    };
    Target TargetOf(const StoreCategory& c);
    void CollectChildren();
};

}  // namespace wumple
