/*
 * Recomputes the food menu's and photo icon's visibility each frame from the current room, store
 * and age, so a change made to them elsewhere lasts only until the next Update. The album panel is
 * not polled: it changes only through the open and close calls.
 */
#include "rooms/ChangeMenu.h"

#include "core/AgePlayer.h"
#include "pet/ReflectHelpers.h"
#include "platform/scene/GameObject.h"
#include "rewards/PhotoAlbumOfMemories.h"
#include "store/StoreMain.h"

namespace wumple {

void ChangeMenu::PhotoIconOpen() {
    if (!photoAlbumObj) return;
    photoAlbumObj->SetActive(true);
    if (photoAlbumOfMemories) photoAlbumOfMemories->ListUpdate();
}

void ChangeMenu::PhotoIconClose() {
    if (photoAlbumObj) photoAlbumObj->SetActive(false);
}

void ChangeMenu::Update() {
    if (!agePlayer) return;
    const int age = agePlayer->age;
    if (FoodMenuObj) {
        // A null KitchenRoomObj counts as not being in the kitchen, and a null storeMain below
        // counts as a closed store.
        const bool inKitchen = KitchenRoomObj && KitchenRoomObj->activeSelf();
        const bool storeOpen = storeMain && storeMain->isStoreMenuActive;
        // If LastStage() were 5, ages 2 to 4 would pass the age test, while 1 and 5 would not.
        FoodMenuObj->SetActive(inKitchen && !storeOpen && age > 1 && age != agePlayer->LastStage());
    }
    if (FotoIcon) FotoIcon->SetActive(age >= 2);
}

void ChangeMenu::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("agePlayer", agePlayer);
    r.Field("FoodMenuObj", FoodMenuObj);
    r.Field("storeMain", storeMain);
    r.Field("KitchenRoomObj", KitchenRoomObj);
    r.Field("photoAlbumObj", photoAlbumObj);
    r.Field("photoAlbumOfMemories", photoAlbumOfMemories);
    r.Field("FotoIcon", FotoIcon);
    r.Op("PhotoIconOpen", this, &ChangeMenu::PhotoIconOpen);
    r.Op("PhotoIconClose", this, &ChangeMenu::PhotoIconClose);
}

}  // namespace wumple
