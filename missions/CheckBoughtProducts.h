// The bought poll: whether each furniture goal's store item is bought, copied from the four room
// stores every frame. Each goal's item is found once, when the scene starts.
#pragma once

#include <array>

#include "missions/MissionGoals.h"
#include "platform/scene/Component.h"

namespace wumple {

class StoreKitchen;
class StoreBathroom;
class StoreBedroom;
class StoreLivingRoom;
class RoomStore;
struct StoreItem;

class CheckBoughtProducts : public platform::Component {
    WUMPLE_COMPONENT(CheckBoughtProducts)
public:
    StoreKitchen* storeKitchen = nullptr;
    StoreBathroom* storeBathroom = nullptr;
    StoreBedroom* storeBedroom = nullptr;
    StoreLivingRoom* storeLivingRoom = nullptr;
    // By goal; only the furniture goals' flags move (the console knows them as plant, carpet...).
    std::array<bool, kMissionGoals> bought{};

    bool Bought(MissionGoal g) const { return bought[static_cast<std::size_t>(g)]; }

    void Start() override;
    void Update() override;
    void Reflect(platform::Reflector& r) override;

private:
    // The item whose flag each goal copies: the last of that name in its category; null when the
    // store sells none (the flag then keeps its value).
    std::array<const StoreItem*, kMissionGoals> items_{};
};

}  // namespace wumple
