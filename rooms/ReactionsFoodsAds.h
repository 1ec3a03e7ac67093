// What a gift food does to the pet once eaten: the slot it belongs to and its reaction flags.
#pragma once

namespace wumple::platform {
class GameObject;
}

namespace wumple {

struct ReactionsFoodsAds {
    platform::GameObject* FoodAds = nullptr;
    bool otrizhka = false;  // a burp
    bool puk = false;       // a fart
    bool happy = false;     // carried, not played
    bool be = false;        // disgust: the pet turns green for a moment
    bool Mmm = false;       // delight
};

}  // namespace wumple
