// The menus that follow the room and the stage: the food menu shows in the kitchen once the pet
// has hatched (not while a room store is open, never at the last stage), the photo icon from
// stage 2 on; and the photo album panel opens and closes from its buttons.
#pragma once

#include "platform/scene/Component.h"

namespace wumple {

class AgePlayer;
class PhotoAlbumOfMemories;
class StoreMain;

class ChangeMenu : public platform::Component {
    WUMPLE_COMPONENT(ChangeMenu)
public:
    AgePlayer* agePlayer = nullptr;
    platform::GameObject* FoodMenuObj = nullptr;
    StoreMain* storeMain = nullptr;  // isStoreMenuActive: a room store panel is open
    platform::GameObject* KitchenRoomObj = nullptr;
    platform::GameObject* photoAlbumObj = nullptr;
    PhotoAlbumOfMemories* photoAlbumOfMemories = nullptr;  // null while the polaroid album shows
    platform::GameObject* FotoIcon = nullptr;

    void PhotoIconOpen();
    void PhotoIconClose();

    void Update() override;
    void Reflect(platform::Reflector& r) override;
};

}  // namespace wumple
