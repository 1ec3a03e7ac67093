/*
 * Keeps a bought flag for each purchase goal: Start finds the goal's item in its room's store, and
 * Update copies that item's isBuyed every frame. The goal's index ties items_, bought and
 * MissionGoals() together. Since items_ points into the stores, their items must stay in place
 * after Start.
 */
#include "missions/CheckBoughtProducts.h"

#include "store/StoreBathroom.h"
#include "store/StoreBedroom.h"
#include "store/StoreKitchen.h"
#include "store/StoreLivingRoom.h"

namespace wumple {

void CheckBoughtProducts::Start() {
    // Indexed by the goal's room, so the order must match that enum's values.
    RoomStore* const stores[kStoreRooms] = {storeKitchen, storeBathroom, storeBedroom, storeLivingRoom};
    for (std::size_t g = 0; g < items_.size(); ++g) {
        const MissionGoalInfo& info = MissionGoals()[g];
        items_[g] = nullptr;
        RoomStore* store = info.kind == GoalKind::Bought ? stores[static_cast<int>(info.room)] : nullptr;
        const int category = store ? store->CategoryIndex(info.category) : -1;
        // Goals of another kind, a missing store and an unknown category end here with a null
        // item, and Update leaves their flags alone.
        if (category < 0) continue;
        // The search runs to the end, so of two items with the same name the later one counts.
        for (std::size_t i = 0; i < store->ItemCount(category); ++i)
            if (store->Item(category, i).nameProduct == info.item) items_[g] = &store->Item(category, i);
    }
}

void CheckBoughtProducts::Update() {
    for (std::size_t g = 0; g < items_.size(); ++g)
        if (items_[g]) bought[g] = items_[g]->isBuyed;
}

void CheckBoughtProducts::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("storeKitchen", storeKitchen);
    r.Field("storeBathroom", storeBathroom);
    r.Field("storeBedroom", storeBedroom);
    r.Field("storeLivingRoom", storeLivingRoom);
    // The listing order may differ from the index order, so the flag is found by the goal's value.
    for (MissionGoal g : MissionGoalFieldOrder())
        if (GoalInfo(g).kind == GoalKind::Bought) r.Field(GoalInfo(g).key, bought[static_cast<std::size_t>(g)]);
}

}  // namespace wumple
