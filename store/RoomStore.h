// What the four room stores share: their categories, the buttons made for the items when the
// store starts, buying and selecting. Each room's store (StoreKitchen, StoreBathroom,
// StoreBedroom, StoreLivingRoom) declares its record types and arrays and binds them here.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "platform/scene/Component.h"
#include "store/StoreCategories.h"
#include "store/StoreItems.h"

namespace wumple {

class BuyButton;
class GameSound;
class ScoreCoinsMain;
class StoreMain;
class StoreSaveLoad;

class RoomStore : public platform::Component {
public:
    StoreMain* storeMain = nullptr;
    ScoreCoinsMain* scoreCoinsMain = nullptr;
    GameSound* gameSound = nullptr;
    StoreSaveLoad* saveLoad = nullptr;  // the room's save component

    // One category array of the store, reached without knowing its record type.
    struct Binding {
        const StoreCategory* info = nullptr;
        std::function<std::size_t(RoomStore&)> count;
        std::function<StoreItem&(RoomStore&, std::size_t)> at;
        std::function<std::vector<BuyButton*>*(RoomStore&)> list;  // null: objects, found by newButPref
        std::function<void(RoomStore&, std::size_t)> resize;        // for the scene builder
    };
    const std::vector<Binding>& categories() const { return bindings_; }
    const Binding* Category(int index) const;
    int CategoryIndex(std::string_view field) const;
    std::size_t ItemCount(int category) { return bindings_[static_cast<std::size_t>(category)].count(*this); }
    StoreItem& Item(int category, std::size_t i) { return bindings_[static_cast<std::size_t>(category)].at(*this, i); }
    StoreRoom room() const { return room_; }

    // The item a pressed button belongs to: by its place in the category's button list, or (objects)
    // by the item's button.
    StoreItem* ItemOf(const BuyButton& button, int category);
    void Buy(BuyButton& button);
    void Select(BuyButton& button, std::string_view field);
    // Shows each item of the multi category exactly when it is selected.
    void UpdateOtherObjSelect();

    // Loads the room's flags, then makes a button for every item.
    void Start() override;
    bool buttonsMade() const { return buttonsMade_; }

protected:
    explicit RoomStore(StoreRoom room) : room_(room) {}
    template <class Derived, class Item>
    void Bind(std::vector<Item> Derived::*items, std::vector<BuyButton*> Derived::*list, std::string_view field) {
        Binding b;
        b.info = Find(field);
        b.count = [items](RoomStore& s) { return (static_cast<Derived&>(s).*items).size(); };
        b.at = [items](RoomStore& s, std::size_t i) -> StoreItem& { return (static_cast<Derived&>(s).*items)[i]; };
        if (list) b.list = [list](RoomStore& s) { return &(static_cast<Derived&>(s).*list); };
        b.resize = [items](RoomStore& s, std::size_t n) { (static_cast<Derived&>(s).*items).resize(n); };
        bindings_.push_back(std::move(b));
    }
    template <class Derived, class Item>
    void Bind(std::vector<Item> Derived::*items, std::string_view field) {
        Bind<Derived, Item>(items, static_cast<std::vector<BuyButton*> Derived::*>(nullptr), field);
    }
    // The shared fields, every item's fields ("wallpapers[2].isBuyed") and the button lists.
    void ReflectStore(platform::Reflector& r, std::string_view selfField);

private:
    const StoreCategory* Find(std::string_view field) const;
    void MakeButton(int category, std::size_t index);

    StoreRoom room_;
    std::vector<Binding> bindings_;
    bool buttonsMade_ = false;
};

}  // namespace wumple
