/*
 * Builds the on-screen controls under the canvas: the room bar, the photo icon with its album, and
 * hidden panels for other code to fill. The helpers build on one another, from a placed object to
 * an image to a button. BuildUi expects parts.changeRoom, with its Rooms filled, and
 * parts.changeMenu to be set already, since the button callbacks hold on to those pointers. What
 * it makes is left in parts.
 */
#include "scenes/HouseKit.h"

#include <functional>
#include <string>

#include "content/sprites/SpriteAtlas.h"
#include "core/EnableMenuAge.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "rooms/ChangeMenu.h"
#include "rooms/ChangeRoom.h"
#include "rooms/RoomNavBar.h"
#include "scenes/MainSceneParts.h"

namespace wumple::house {

using namespace platform;

// ---- the UI: room buttons along the bottom, the photo icon, and the panels the room rules watch

namespace {

GameObject* UiObject(Scene& s, const std::string& name, GameObject* parent, Vec2 anchor, Vec2 pos, Vec2 size) {
    GameObject* o = s.CreateObject(name, parent);
    main_scene::Place(o, anchor, pos, size);
    return o;
}

// Sprites keep their proportions by default; callers that need a stretched panel, the bar's
// backing and the album, switch that off on the returned image.
Image* UiSprite(Scene& s, const std::string& name, GameObject* parent, Vec2 anchor, Vec2 pos, Vec2 size,
                SpritePtr sprite, Color color = Color::White()) {
    GameObject* o = UiObject(s, name, parent, anchor, pos, size);
    auto* img = o->AddComponent<Image>();
    img->sprite = std::move(sprite);
    img->color = color;
    img->preserveAspect = true;
    return img;
}

Button* UiButton(Image* img, std::function<void()> onClick) {
    auto* b = img->gameObject()->AddComponent<Button>();
    b->targetGraphic = img;
    b->onClick.AddListener(std::move(onClick));
    return b;
}

}  // namespace

void House::BuildUi(const content::SpriteAtlas& icons) {
    GameObject* canvas = refs.canvas;
    // With no canvas nothing is built, and the UI fields in parts keep the values they had.
    if (!canvas) return;
    ChangeRoom* change = parts.changeRoom;

    // Kitchen, bathroom, bedroom, living room; the hospital has no button (the stay decides).
    struct Entry {
        const char* icon;
        // An index into ChangeRoom's Rooms, not the place in the bar: the fourth button has i = 3
        // but room 4.
        int room;
        Color tint;
    };
    const Entry entries[] = {{"kitchen", 0, Hex(0xffe3b8)},
                             {"bathroom", 1, Hex(0xcdeefa)},
                             {"bedroom", 2, Hex(0xe6dcfa)},
                             {"livingroom", 4, Hex(0xffd6c6)}};
    constexpr float kSize = 92, kGap = 22;
    // The width is four buttons, three gaps and 40 of margin: 368 + 66 + 40 = 474.
    GameObject* bar = parts.navBar = UiObject(s, "RoomButtons", canvas, {0.5f, 0}, {0, 14}, {4 * kSize + 3 * kGap + 40, kSize + 28});
    UiSprite(s, "Backing", bar, {0.5f, 0.5f}, {0, 0}, {4 * kSize + 3 * kGap + 40, kSize + 28}, icons.Get("button_wide"),
             Color(1, 1, 1, 0.55f))
        ->preserveAspect = false;
    auto* nav = bar->AddComponent<RoomNavBar>();
    for (int i = 0; i < 4; ++i) {
        const Entry& e = entries[i];
        // Centres the row on the bar with a step of 114, giving x = -171, -57, 57 and 171.
        const float x = (float(i) - 1.5f) * (kSize + kGap);
        GameObject* slot = UiObject(s, std::string("Room_") + e.icon, bar, {0.5f, 0.5f}, {x, 0}, {kSize, kSize});
        // Made before the button face and 16 larger, so it shows as a ring 8 wide around it.
        Image* marker = UiSprite(s, "Marker", slot, {0.5f, 0.5f}, {0, 0}, {kSize + 16, kSize + 16}, icons.Get("button_round"),
                                 Hex(0xffd84a));
        // The ring, like the icon further down, ignores touches so that they reach the button.
        marker->raycastTarget = false;
        Image* back = UiSprite(s, "Button", slot, {0.5f, 0.5f}, {0, 0}, {kSize, kSize}, icons.Get("button_round"), e.tint);
        // Copied so the callback holds a plain number; e refers to a local array that is gone once
        // BuildUi returns.
        const int room = e.room;
        UiButton(back, [change, room] {
            // The kitchen needs this extra call, made before the room changes.
            if (room == 0) change->NeedUpdateKitchenTrigAnim();
            change->ChangeRoomObj(room);
        });
        UiSprite(s, "Icon", back->gameObject(), {0.5f, 0.5f}, {0, 0}, {kSize * 0.68f, kSize * 0.68f}, icons.Get(e.icon))
            ->raycastTarget = false;
        // The three lists grow together, so one index means the same button in each. Rooms must
        // reach index 4 for the living room.
        nav->rooms.push_back(change->Rooms[static_cast<std::size_t>(room)]);
        nav->buttons.push_back(slot);
        nav->markers.push_back(marker->gameObject());
    }
    if (refs.menus) refs.menus->deactivateMenu.push_back(bar);

    // The photo icon opens the album; the album's close button shuts it.
    ChangeMenu* menu = parts.changeMenu;
    Image* foto = UiSprite(s, "FotoIcon", canvas, {0, 1}, {24, -112}, {76, 76}, icons.Get("button_round"), Hex(0xffe3ea));
    UiButton(foto, [menu] { menu->PhotoIconOpen(); });
    UiSprite(s, "Icon", foto->gameObject(), {0.5f, 0.5f}, {0, 0}, {50, 50}, icons.Get("heart"))->raycastTarget = false;
    parts.fotoIcon = foto->gameObject();
    // Starts hidden, and nothing in BuildUi shows it; other code reaches it through parts.
    parts.fotoIcon->SetActive(false);

    Image* album = UiSprite(s, "PhotoAlbum", canvas, {0.5f, 0.5f}, {0, 0}, {900, 560}, nullptr, Color(1, 0.97f, 0.94f, 0.97f));
    album->preserveAspect = false;
    // A child of the album, so it appears and disappears with it.
    Image* close = UiSprite(s, "Close", album->gameObject(), {1, 1}, {-16, -16}, {64, 64}, icons.Get("close"));
    UiButton(close, [menu] { menu->PhotoIconClose(); });
    parts.photoAlbum = album->gameObject();
    parts.photoAlbum->SetActive(false);

    // Holders that the menus of later activities fill in.
    auto holder = [&](const char* name, Vec2 anchor, Vec2 pos, Vec2 size) {
        GameObject* o = UiObject(s, name, canvas, anchor, pos, size);
        o->SetActive(false);
        return o;
    };
    parts.foodMenu = holder("FoodMenu", {0, 0}, {24, 150}, {560, 120});
    parts.ageRewardPanel = holder("AgeRewardPanel", {0.5f, 0.5f}, {0, 0}, {900, 560});
    parts.toiletZoneTutorial = holder("ToiletZoneTutorial", {0.5f, 0.5f}, {0, 0}, {300, 300});
    parts.kitchenStore = holder("KitchenStore", {0.5f, 0.5f}, {0, 0}, {1000, 600});
}

}  // namespace wumple::house
