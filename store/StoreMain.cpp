/*
 * Makes the rooms look the way the stores' selected flags say, by setting textures, colours and
 * active objects in the scene. Start hides the panels, gathers the furniture parents' children and
 * applies every category once; later, the operations registered in Reflect apply single ones. Both
 * paths meet in ApplyCategory, which takes the items from the room store and the scene fields to
 * change from TargetOf. The flags belong to the stores and nothing here writes them. Opening and
 * closing the panels and counting purchases for the missions stand beside that path.
 */
#include "store/StoreMain.h"

#include <algorithm>

#include "missions/ManagerMissions.h"
#include "pet/ReflectHelpers.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "store/StoreBathroom.h"
#include "store/StoreBedroom.h"
#include "store/StoreKitchen.h"
#include "store/StoreLivingRoom.h"

namespace wumple {

using platform::GameObject;

namespace {

// Compares by address. A missing list or object counts as not found, so a selected item without an
// object is passed over.
bool Among(const std::vector<GameObject*>* list, const GameObject* o) {
    return list && o && std::find(list->begin(), list->end(), o) != list->end();
}

// Skips null, so callers can pass scene references that are unset, or the absent default of an
// ObjectNoDefault category.
void Show(GameObject* o, bool shown) {
    if (o) o->SetActive(shown);
}

// Yields the renderer's shared material, so a change to it shows on whatever else uses that
// material. The result is null when the object, its renderer or the material is missing.
platform::Material* MaterialOf(GameObject* o) {
    auto* r = o ? o->GetComponent<platform::MeshRenderer>() : nullptr;
    return r ? r->sharedMaterial.get() : nullptr;
}

}  // namespace

// The pointer comes from a reflected field and may be null, so the callers test it before use.
RoomStore* StoreMain::Store(StoreRoom room) const {
    switch (room) {
        case StoreRoom::Kitchen: return storeKitchen;
        case StoreRoom::Bathroom: return storeBathroom;
        case StoreRoom::Bedroom: return storeBedroom;
        case StoreRoom::LivingRoom: return storeLivingRoom;
    }
    return nullptr;
}

// The children have to be collected before the categories are applied: ApplyCategory shows a
// selected piece only if it finds it in those lists.
void StoreMain::Start() {
    CloseStore();
    CollectChildren();
    UpdateAfterLoadPrefs();
}

// Takes a snapshot of the direct children. A child added to a parent later is not in the list
// until this runs again.
void StoreMain::CollectChildren() {
    const std::pair<GameObject*, std::vector<GameObject*>*> parents[] = {
        {parentChair, &chairsList},          {parentTables, &tablesList},
        {parentPlates, &platesList},         {parentBath, &bathList},
        {parentUnitaz, &unitazList},         {parentPictBath, &pictBathList},
        {parentBeds, &bedsList},             {parentLusters, &lustersBedroomList},
        {parentChairLivRoom, &chairsLivRoomList}, {parentLustersLivRoom, &lustersLivRoomList},
        {parentPillowsLivRoom, &pillowsLivRoomList}};
    // Clearing comes before the null test, so a list whose parent is unset ends up empty instead
    // of keeping old entries, and a second run does not add duplicates.
    for (auto [parent, list] : parents) {
        list->clear();
        if (!parent) continue;
        for (std::size_t k = 0; k < parent->childCount(); ++k) list->push_back(parent->child(k));
    }
}

// Opens the panel of the active room and hides the other three. With no room active nothing
// changes, neither the panels nor the flag.
void StoreMain::ActiveStore() {
    const std::pair<GameObject*, GameObject*> order[] = {{kitchenRoom, storeKitchenObj},
                                                         {bathroomRoom, storeBathroomObj},
                                                         {livingRoom, storeLivingObj},
                                                         {bedroomRoom, storeBedroomObj}};
    // The loop does not stop at the first match, so the last active room in this order wins: with
    // kitchen and bedroom both active, the bedroom's panel is the one left showing.
    for (auto [room, panel] : order) {
        if (!room || !room->activeSelf()) continue;
        for (GameObject* p : {storeKitchenObj, storeBathroomObj, storeBedroomObj, storeLivingObj}) Show(p, p == panel);
        isStoreMenuActive = true;
    }
}

// Hides all four panels whichever was open, so it can be called when none is.
void StoreMain::CloseStore() {
    for (GameObject* p : {storeKitchenObj, storeBathroomObj, storeBedroomObj, storeLivingObj}) Show(p, false);
    isStoreMenuActive = false;
}

// Brings the whole scene in line with the flags after they have changed in bulk. A room without a
// store is skipped and the others are still applied.
void StoreMain::UpdateAfterLoadPrefs() {
    for (StoreRoom room : {StoreRoom::Kitchen, StoreRoom::Bathroom, StoreRoom::Bedroom, StoreRoom::LivingRoom}) {
        RoomStore* store = Store(room);
        if (!store) continue;
        for (std::size_t c = 0; c < store->categories().size(); ++c) ApplyCategory(*store, static_cast<int>(c));
    }
}

// Maps a category to the members of this object that it affects. Target holds pointers to the
// fields, not their values, so ApplyCategory reads what is in them at that moment. The
// initialisers go by position: object and default texture, material and default colour, then
// parent, default object and child list. Rows with no branch here, the products and the Multi
// ones, get an empty Target, and ApplyCategory returns before using it.
StoreMain::Target StoreMain::TargetOf(const StoreCategory& c) {
    using R = StoreRoom;
    // The room has to be part of the test: lusters, for one, has a default lamp in the living room
    // and none in the bedroom.
    auto is = [&c](R room, std::string_view field) { return c.room == room && c.field == field; };
    Target t;
    // kitchen
    if (is(R::Kitchen, "wallpapers")) t = {&WallsKitchen, &DefaltTextWall};
    else if (is(R::Kitchen, "floors")) t = {&FloorKitchen, &DefaltTextureFloor};
    else if (is(R::Kitchen, "furnColors")) t = {nullptr, nullptr, &furnMaterial, &defaultFurnColor};
    else if (is(R::Kitchen, "furnBoxColors")) t = {nullptr, nullptr, &boxFurnMaterial, &defaultBoxFurnColor};
    else if (is(R::Kitchen, "chairs")) t = {nullptr, nullptr, nullptr, nullptr, &parentChair, &defaultChair, &chairsList};
    else if (is(R::Kitchen, "tables")) t = {nullptr, nullptr, nullptr, nullptr, &parentTables, &defaultTable, &tablesList};
    else if (is(R::Kitchen, "plates")) t = {nullptr, nullptr, nullptr, nullptr, &parentPlates, &defaultPlate, &platesList};
    // bathroom
    else if (is(R::Bathroom, "wallpapersBathroom")) t = {&WallsBathroom, &DefaltTextWallBathroom};
    else if (is(R::Bathroom, "floorBathroom")) t = {&floorBathroomObj, &DefaltTextFloorBathroom};
    else if (is(R::Bathroom, "furnColorBathroom")) t = {nullptr, nullptr, &FurnMaterialBathrom, &defaultFurnColorBathroom};
    else if (is(R::Bathroom, "boxFurnColorBathrooms"))
        t = {nullptr, nullptr, &FurnBoxMaterialBathrom, &defaultBoxFurnColorBathroom};
    else if (is(R::Bathroom, "bathObjects")) t = {nullptr, nullptr, nullptr, nullptr, &parentBath, &defaultBath, &bathList};
    else if (is(R::Bathroom, "unitazObjects"))
        t = {nullptr, nullptr, nullptr, nullptr, &parentUnitaz, &defaulUnitaz, &unitazList};
    else if (is(R::Bathroom, "pictBathroom")) t = {nullptr, nullptr, nullptr, nullptr, &parentPictBath, nullptr, &pictBathList};
    // bedroom
    else if (is(R::Bedroom, "wallpapers")) t = {&WallsBedroom, &DefaltTextWallBedroom};
    else if (is(R::Bedroom, "floors")) t = {&floorBedroomObj, &DefaltTextFloorBedroom};
    else if (is(R::Bedroom, "furnColors")) t = {nullptr, nullptr, &FurnMaterialBedroom, &defaultFurnColorBedroom};
    else if (is(R::Bedroom, "furnBoxColors")) t = {nullptr, nullptr, &FurnBoxMaterialBedroom, &defaultBoxFurnColorBedroom};
    else if (is(R::Bedroom, "beds")) t = {nullptr, nullptr, nullptr, nullptr, &parentBeds, &defaultBed, &bedsList};
    else if (is(R::Bedroom, "lusters")) t = {nullptr, nullptr, nullptr, nullptr, &parentLusters, nullptr, &lustersBedroomList};
    // living room
    else if (is(R::LivingRoom, "wallpapers")) t = {&WallsLivingRoom, &DefaltTextWallLivingRoom};
    else if (is(R::LivingRoom, "floors")) t = {&floorLivingRoomObj, &DefaltTextFloorLivingRoom};
    else if (is(R::LivingRoom, "furnColors")) t = {nullptr, nullptr, &FurnMaterialLivingRoom, &defaultFurnColorLivRoom};
    else if (is(R::LivingRoom, "furnBoxColors"))
        t = {nullptr, nullptr, &FurnBoxMaterialLivingRoom, &defaultBoxFurnColorLivRooom};
    else if (is(R::LivingRoom, "chairs"))
        t = {nullptr, nullptr, nullptr, nullptr, &parentChairLivRoom, &defaultChairLivRoom, &chairsLivRoomList};
    else if (is(R::LivingRoom, "pillows"))
        t = {nullptr, nullptr, nullptr, nullptr, &parentPillowsLivRoom, &defaultPillowLivRoom, &pillowsLivRoomList};
    else if (is(R::LivingRoom, "lusters"))
        t = {nullptr, nullptr, nullptr, nullptr, &parentLustersLivRoom, &defaultLusterLivRoom, &lustersLivRoomList};
    return t;
}

// Sets one category's look from its items' flags, and does so from scratch, so it can be repeated
// at will. The category is an index into the room store's bindings.
void StoreMain::ApplyCategory(RoomStore& store, int category) {
    const RoomStore::Binding* cat = store.Category(category);
    // An index without a binding is ignored.
    if (!cat) return;
    const StoreCategory& info = *cat->info;
    const std::size_t n = cat->count(store);
    auto item = [&](std::size_t k) -> StoreItem& { return cat->at(store, k); };
    // The cast is unchecked and holds only for categories whose records derive from ObjectItem, so
    // the lambda is called only in the object and plates branches.
    auto object = [&](std::size_t k) { return static_cast<ObjectItem&>(item(k)).Object; };
    const Target t = TargetOf(info);
    switch (info.apply) {
        case ApplyKind::None: return;
        // In a Multi category the items do not exclude one another and there is no default, so the
        // room store shows them itself.
        case ApplyKind::Multi: store.UpdateOtherObjSelect(); return;
        case ApplyKind::Texture: {
            // Starts from the default, which stays if no item is selected.
            TexturePtr tex = t.defaultTexture ? *t.defaultTexture : nullptr;
            for (std::size_t k = 0; k < n; ++k)
                if (item(k).isSelect) {
                    // The first selected item wins: with items 2 and 4 selected, item 2's texture
                    // is used. Texture() paints on demand, so item 4 is not painted for this.
                    tex = static_cast<TextureItem&>(item(k)).Texture();
                    break;
                }
            // Either the object or its material may be missing, and then nothing is written.
            if (platform::Material* m = t.object ? MaterialOf(*t.object) : nullptr) m->mainTexture = tex;
            return;
        }
        case ApplyKind::Colour: {
            // White stands in when the target names no default colour.
            Color color = t.defaultColor ? *t.defaultColor : Color::White();
            for (std::size_t k = 0; k < n; ++k)
                if (item(k).isSelect) {
                    color = static_cast<ColorItem&>(item(k)).color;
                    break;
                }
            // One assignment recolours every piece that shares the material, so no objects are
            // visited.
            if (t.material && *t.material) (*t.material)->color = color;
            return;
        }
        case ApplyKind::ObjectDefault:
        case ApplyKind::ObjectNoDefault: {
            // Null for ObjectNoDefault, whose targets name no default; the Show calls on it then
            // do nothing.
            GameObject* fallback = t.defaultObject ? *t.defaultObject : nullptr;
            bool any = false;
            // Hiding is a pass of its own, ahead of showing. If items 0 and 1 share an object and
            // only item 0 is selected, a single pass would show it for item 0 and hide it again
            // for item 1.
            for (std::size_t k = 0; k < n; ++k)
                if (!item(k).isSelect) Show(object(k), false);
            for (std::size_t k = 0; k < n; ++k) {
                if (!item(k).isSelect) continue;
                // Set before the child test, so a selected piece that is not among the children
                // still keeps the default from being switched on below.
                any = true;
                // A piece standing elsewhere is the scene's affair: neither shown nor hidden.
                if (!Among(t.children, object(k))) continue;
                // There is no break here: if two items are flagged, both their objects are shown.
                Show(object(k), true);
                Show(fallback, false);
            }
            if (!any) Show(fallback, true);
            return;
        }
        case ApplyKind::Plates: {
            // Plates are shown and hidden straight from their flags, wherever they stand, and the
            // default is set on every call, on or off, as the opposite of any selection.
            GameObject* fallback = t.defaultObject ? *t.defaultObject : nullptr;
            bool any = false;
            for (std::size_t k = 0; k < n; ++k) {
                Show(object(k), item(k).isSelect);
                any = any || item(k).isSelect;
            }
            Show(fallback, !any);
            return;
        }
    }
}

// Raises the goal that a bought item counts towards, and does nothing without a mission manager.
// It does not check that a purchase took place, so callers should call it once for each one.
void StoreMain::CountPurchase(const StoreCategory& category, std::string_view name) {
    if (!managerMissions) return;
    // The foods' counters and the aquarium's: the goals whose item the purchase is.
    for (MissionGoal g : {MissionGoal::Donut, MissionGoal::Burger, MissionGoal::Pizza, MissionGoal::Raspberry,
                          MissionGoal::Aquarium}) {
        const MissionGoalInfo& info = GoalInfo(g);
        // Room, category and item name must all agree, since a field such as otherObjects exists
        // in all four rooms.
        if (info.room == category.room && info.category == category.field && info.item == name)
            managerMissions->Raise(g);
    }
}

// The strings are the names under which the members are reflected, odd spellings included, so
// renaming a member does not call for a new string. Textures and materials go through
// ReflectAsset, scene objects and colours through Field.
void StoreMain::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("storeKitchenObj", storeKitchenObj);
    r.Field("storeBathroomObj", storeBathroomObj);
    r.Field("storeBedroomObj", storeBedroomObj);
    r.Field("storeLivingObj", storeLivingObj);
    r.Field("storeKitchen", storeKitchen);
    r.Field("storeBathroom", storeBathroom);
    r.Field("storeBedroom", storeBedroom);
    r.Field("storeLivingRoom", storeLivingRoom);
    r.Field("kitchenRoom", kitchenRoom);
    r.Field("bathroomRoom", bathroomRoom);
    r.Field("bedroomRoom", bedroomRoom);
    r.Field("livingRoom", livingRoom);
    r.Field("isStoreMenuActive", isStoreMenuActive);
    r.Field("managerMissions", managerMissions);
    r.Field("WallsKitchen", WallsKitchen);
    ReflectAsset(r, "DefaltTextWall", DefaltTextWall);
    r.Field("FloorKitchen", FloorKitchen);
    ReflectAsset(r, "DefaltTextureFloor", DefaltTextureFloor);
    ReflectAsset(r, "furnMaterial", furnMaterial);
    r.Field("defaultFurnColor", defaultFurnColor);
    ReflectAsset(r, "boxFurnMaterial", boxFurnMaterial);
    r.Field("defaultBoxFurnColor", defaultBoxFurnColor);
    r.Field("parentChair", parentChair);
    r.Field("defaultChair", defaultChair);
    r.Field("parentTables", parentTables);
    r.Field("defaultTable", defaultTable);
    r.Field("parentPlates", parentPlates);
    r.Field("defaultPlate", defaultPlate);
    r.Field("WallsBathroom", WallsBathroom);
    ReflectAsset(r, "DefaltTextWallBathroom", DefaltTextWallBathroom);
    r.Field("floorBathroomObj", floorBathroomObj);
    ReflectAsset(r, "DefaltTextFloorBathroom", DefaltTextFloorBathroom);
    ReflectAsset(r, "FurnMaterialBathrom", FurnMaterialBathrom);
    r.Field("defaultFurnColorBathroom", defaultFurnColorBathroom);
    ReflectAsset(r, "FurnBoxMaterialBathrom", FurnBoxMaterialBathrom);
    r.Field("defaultBoxFurnColorBathroom", defaultBoxFurnColorBathroom);
    r.Field("parentBath", parentBath);
    r.Field("defaultBath", defaultBath);
    r.Field("parentUnitaz", parentUnitaz);
    r.Field("defaulUnitaz", defaulUnitaz);
    r.Field("parentPictBath", parentPictBath);
    r.Field("WallsBedroom", WallsBedroom);
    ReflectAsset(r, "DefaltTextWallBedroom", DefaltTextWallBedroom);
    r.Field("floorBedroomObj", floorBedroomObj);
    ReflectAsset(r, "DefaltTextFloorBedroom", DefaltTextFloorBedroom);
    ReflectAsset(r, "FurnMaterialBedroom", FurnMaterialBedroom);
    r.Field("defaultFurnColorBedroom", defaultFurnColorBedroom);
    ReflectAsset(r, "FurnBoxMaterialBedroom", FurnBoxMaterialBedroom);
    r.Field("defaultBoxFurnColorBedroom", defaultBoxFurnColorBedroom);
    r.Field("parentBeds", parentBeds);
    r.Field("defaultBed", defaultBed);
    r.Field("parentLusters", parentLusters);
    r.Field("WallsLivingRoom", WallsLivingRoom);
    ReflectAsset(r, "DefaltTextWallLivingRoom", DefaltTextWallLivingRoom);
    r.Field("floorLivingRoomObj", floorLivingRoomObj);
    ReflectAsset(r, "DefaltTextFloorLivingRoom", DefaltTextFloorLivingRoom);
    ReflectAsset(r, "FurnMaterialLivingRoom", FurnMaterialLivingRoom);
    r.Field("defaultFurnColorLivRoom", defaultFurnColorLivRoom);
    ReflectAsset(r, "FurnBoxMaterialLivingRoom", FurnBoxMaterialLivingRoom);
    r.Field("defaultBoxFurnColorLivRooom", defaultBoxFurnColorLivRooom);
    r.Field("parentChairLivRoom", parentChairLivRoom);
    r.Field("defaultChairLivRoom", defaultChairLivRoom);
    r.Field("parentPillowsLivRoom", parentPillowsLivRoom);
    r.Field("defaultPillowLivRoom", defaultPillowLivRoom);
    r.Field("parentLustersLivRoom", parentLustersLivRoom);
    r.Field("defaultLusterLivRoom", defaultLusterLivRoom);
    // Values read into these eleven lists last only until Start, where CollectChildren clears and
    // refills them.
    r.Field("chairsList", chairsList);
    r.Field("tablesList", tablesList);
    r.Field("platesList", platesList);
    r.Field("bathList", bathList);
    r.Field("unitazList", unitazList);
    r.Field("pictBathList", pictBathList);
    r.Field("bedsList", bedsList);
    r.Field("lustersBedroomList", lustersBedroomList);
    r.Field("chairsLivRoomList", chairsLivRoomList);
    r.Field("lustersLivRoomList", lustersLivRoomList);
    r.Field("pillowsLivRoomList", pillowsLivRoomList);
    r.Op("ActiveStore", this, &StoreMain::ActiveStore);
    r.Op("CloseStore", this, &StoreMain::CloseStore);
    r.Op("UpdateAfterLoadPrefs", this, &StoreMain::UpdateAfterLoadPrefs);
    // UpdateKItchenWallp and the other single categories' apply operations.
    for (const StoreCategory& c : StoreCategories()) {
        // Products have nothing to apply, and the Multi rows share one operation name that belongs
        // to the room stores. That leaves 27 of the 32 categories to register here.
        if (c.apply == ApplyKind::None || c.apply == ApplyKind::Multi) continue;
        // Capturing the row by reference works because it lives in the static table; a reference
        // to a temporary list would dangle by the time the operation runs. The captured this must
        // also outlive the registered operation.
        r.Op(c.applyOp, 0, [this, &c](const platform::OpArgs&, std::string&) -> std::string {
            // The store and the index are looked up when the operation runs, so a store assigned
            // after registration is still found.
            if (RoomStore* store = Store(c.room)) ApplyCategory(*store, store->CategoryIndex(c.field));
            return "";
        });
    }
}

}  // namespace wumple
