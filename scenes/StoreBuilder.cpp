/*
 * Builds the store: a StoreMain object with one save component per room, a full-screen panel for
 * each room, and the icon that opens them. BuildStoreCore has to run before BuildStore, which does
 * nothing without a StoreMain and takes the save components from Core. BuildStore first tells
 * StoreMain which walls, floors, materials and pieces a choice changes, then builds the panels. In
 * each panel the catalogue's entries are copied into the room store's own items, together with the
 * hidden button template and the row their buttons belong in. The order of StoreRoom and StoreTab
 * values serves as an index throughout, so the arrays here must keep to it.
 */
#include "scenes/StoreBuilder.h"

#include <string>

#include "content/sprites/IconPainter.h"
#include "content/textures/StoreTextures.h"
#include "core/EnableMenuAge.h"
#include "pet/GameSound.h"
#include "platform/data/DataFile.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "rooms/ChangeMenu.h"
#include "rooms/FoodButton.h"
#include "rooms/RaycastEnable.h"
#include "scenes/FeedingBuilder.h"
#include "scenes/HouseBuilder.h"
#include "store/BuyButtonBathroom.h"
#include "store/BuyButtonBedroom.h"
#include "store/BuyButtonKitchen.h"
#include "store/BuyButtonLivingRoom.h"
#include "store/PriceBack.h"
#include "store/ScoreCoinsMain.h"
#include "store/SelectStoreMenu.h"
#include "store/StoreBalance.h"
#include "store/StoreBathroom.h"
#include "store/StoreBedroom.h"
#include "store/StoreKitchen.h"
#include "store/StoreLivingRoom.h"
#include "store/StoreMain.h"
#include "store/StoreSaveLoad_Bathroom.h"
#include "store/StoreSaveLoad_Kitchen.h"
#include "store/StoreSaveLoad_bedroom.h"
#include "store/StoreSaveLoad_livRoom.h"

namespace wumple::main_scene {

using namespace platform;

namespace {

const Color kCard = Color::Hex(0xfff7f0);
constexpr Vec2 kPanel{1160, 660};
constexpr Vec2 kButton{120, 138};
// A page starts 30 from the card's left edge, so 1100 leaves the same 30 on the right of the 1160
// wide card. Its top at 150 clears the tabs, which end at 78 + 54 = 132.
constexpr float kPageWidth = 1100, kPageTop = -150;

struct RoomLook {
    const char* title;
    const char* furn;     // the tab and label of the furniture colour
    const char* furnBox;  // and of the box colour
};
// The switch has no default case, so a compiler can warn when a new room is not handled. The last
// return serves only a value outside the enumeration.
RoomLook LookOf(StoreRoom room) {
    switch (room) {
        case StoreRoom::Kitchen: return {"Kitchen store", "Wood", "Cupboards"};
        case StoreRoom::Bathroom: return {"Bathroom store", "Shelves", "Washstand"};
        case StoreRoom::Bedroom: return {"Bedroom store", "Bed wood", "Chests"};
        case StoreRoom::LivingRoom: return {"Living room store", "Sofa", "Stands"};
    }
    return {"Store", "Wood", "Paint"};
}

// The order of the tests matters. The two furniture tabs take the room's own wording, wallpaper
// and floor go by tab whatever the field is called, and the rest go by field. So "chairs" reads
// "Sofas" in the living room and "Chairs" in the kitchen, and a field not listed reads
// "Decorations".
std::string Label(const StoreCategory& c) {
    const RoomLook look = LookOf(c.room);
    if (c.tab == StoreTab::Furn) return look.furn;
    if (c.tab == StoreTab::FurnBox) return look.furnBox;
    const std::string_view f = c.field;
    if (f == "products") return "Food";
    if (c.tab == StoreTab::Wallp) return "Wallpaper";
    if (c.tab == StoreTab::Floor) return "Floor";
    if (f == "chairs") return c.room == StoreRoom::LivingRoom ? "Sofas" : "Chairs";
    if (f == "tables") return "Tables";
    if (f == "plates") return "Plates";
    if (f == "bathObjects") return "Baths";
    if (f == "unitazObjects") return "Toilets";
    if (f == "pictBathroom") return "Pictures";
    if (f == "beds") return "Beds";
    if (f == "lusters") return "Lights";
    if (f == "pillows") return "Cushions";
    return "Decorations";
}

// Each room has its own component type, returned through the common base. ButtonTemplate uses the
// result without a null test, so a new room needs a case here.
BuyButton* AddButtonComponent(GameObject* o, StoreRoom room) {
    switch (room) {
        case StoreRoom::Kitchen: return o->AddComponent<BuyButtonKitchen>();
        case StoreRoom::Bathroom: return o->AddComponent<BuyButtonBathroom>();
        case StoreRoom::Bedroom: return o->AddComponent<BuyButtonBedroom>();
        case StoreRoom::LivingRoom: return o->AddComponent<BuyButtonLivingRoom>();
    }
    return nullptr;
}

// The button every item of the room is made from: the select control as the card behind the
// picture, the name, the buy control with its price at the bottom, the check mark in the corner.
GameObject* ButtonTemplate(Scene& s, Kit& kit, GameObject* panel, StoreRoom room) {
    GameObject* t = s.CreateObject("BuyButtonTemplate", panel);
    Place(t, {0, 1}, {0, 0}, kButton);
    BuyButton* b = AddButtonComponent(t, room);
    GameObject* back = UiImage(s, "PriceBack", t, {0.5f, 0.5f}, {0, 0}, kButton, Color::White());
    b->priceBack = back->GetComponent<Image>();
    // The select button sits on the card image, which fills the template, so a tap beside the buy
    // control counts as selecting the item.
    back->AddComponent<Button>()->targetGraphic = b->priceBack;
    back->AddComponent<PriceBack>();
    GameObject* pic = UiImage(s, "Picture", t, {0.5f, 1}, {0, -8}, {64, 64}, Color::White());
    b->imageWallp = pic->GetComponent<Image>();
    b->imageWallp->preserveAspect = true;
    // The picture and the texts ignore raycasts; otherwise they would catch the taps meant for the
    // buttons behind them.
    b->imageWallp->raycastTarget = false;
    b->nameText = UiText(s, "Name", t, {0.5f, 1}, {0, -75}, {kButton.x - 6, 20}, "", 15);
    b->nameText->color = kInk;
    b->nameText->raycastTarget = false;
    GameObject* buy = UiImage(s, "PriceButt", t, {0.5f, 0}, {0, 6}, {104, 34}, Color::Hex(0x4fb36a));
    // The action is left empty, because the template stands for no particular item.
    b->priceButt = UiButton(buy, {});
    UiIcon(s, kit, "Coin", buy, "coin", {0, 0.5f}, {8, 0}, {26, 26});
    b->priceText = UiText(s, "Price", buy, {1, 0.5f}, {-10, 0}, {60, 30}, "0", 22);
    b->priceText->alignH = TextAlignH::Right;
    b->priceText->color = Color::White();
    b->priceText->bold = true;
    b->priceText->raycastTarget = false;
    // The positive offsets push the mark 6 to the right and 8 above the card's corner, so it
    // overlaps the edge.
    b->galka = UiIcon(s, kit, "Galka", t, "check", {1, 1}, {6, 8}, {38, 38})->gameObject();
    // Only the kitchen's template gets a stock text. In the other rooms countProductText keeps its
    // initial value, so code that uses it has to allow for that.
    if (room == StoreRoom::Kitchen) {
        GameObject* badge = UiImage(s, "Stock", t, {0, 1}, {4, -4}, {40, 30}, Color::Hex(0xffd84a));
        badge->GetComponent<Image>()->raycastTarget = false;
        b->countProductText = UiText(s, "Count", badge, {0.5f, 0.5f}, {0, 0}, {40, 30}, "", 18);
        b->countProductText->color = kInk;
        b->countProductText->raycastTarget = false;
        badge->SetActive(false);  // only foods show a stock
    }
    // The template is only a pattern. Left active, it would show as an empty card in the corner of
    // the panel.
    t->SetActive(false);
    return t;
}

// The counterpart of AddButtonComponent for the store itself. Build uses the result at once
// without a null test, so both functions need a case for every room.
RoomStore* AddRoomStore(GameObject* o, StoreRoom room) {
    switch (room) {
        case StoreRoom::Kitchen: return o->AddComponent<StoreKitchen>();
        case StoreRoom::Bathroom: return o->AddComponent<StoreBathroom>();
        case StoreRoom::Bedroom: return o->AddComponent<StoreBedroom>();
        case StoreRoom::LivingRoom: return o->AddComponent<StoreLivingRoom>();
    }
    return nullptr;
}

// What the four panels have in common. It holds references to BuildStore's arguments and lives on
// that function's stack, so nothing that outlasts the build may keep a pointer to it.
struct PanelBuild {
    Scene& s;
    Kit& kit;
    Core& c;
    const HouseParts& house;
    const StoreCatalogue& catalogue;
    StoreMain* main;

    GameObject* Build(StoreRoom room, GameObject* roomObj);
};

// Builds one room's panel from top to bottom: card and title, purse, tabs with their pages, button
// template, room store, then the category blocks with their items. The store component ends up on
// the returned panel, where BuildStore looks for it.
GameObject* PanelBuild::Build(StoreRoom room, GameObject* roomObj) {
    const RoomLook look = LookOf(room);
    // The panel covers the whole screen, room buttons included, so nothing behind it takes a tap.
    GameObject* panel = UiImage(s, std::string("Store") + std::string(StoreRoomKey(room)), c.canvas, {0.5f, 0.5f}, {0, 0},
                                {1280, 720}, Color(0.25f, 0.18f, 0.2f, 0.45f));
    GameObject* card = UiImage(s, "Card", panel, {0.5f, 0.5f}, {0, -10}, kPanel, kCard);
    card->GetComponent<Image>()->sprite = kit.icons->Get("button_wide");
    UiIcon(s, kit, "Bag", card, "store", {0, 1}, {24, -14}, {56, 56});
    Text* title = UiText(s, "Title", card, {0, 1}, {92, -18}, {420, 50}, look.title, 34);
    title->alignH = TextAlignH::Left;
    title->color = kInk;
    title->bold = true;
    GameObject* close = UiImage(s, "Close", card, {1, 1}, {-16, -14}, {60, 60}, Color::Hex(0xff8a8a));
    close->GetComponent<Image>()->sprite = kit.icons->Get("close");
    // The closure takes this local copy of the pointer. Naming the member in it would capture this
    // object instead, which is gone by the time the button is tapped.
    StoreMain* m = main;
    UiButton(close, [m] { m->CloseStore(); });
    // What the player has to spend, beside the close button.
    GameObject* purse = UiImage(s, "Balance", card, {1, 1}, {-96, -16}, {170, 56}, Color::Hex(0xfff7f0, 0.95f));
    purse->GetComponent<Image>()->sprite = kit.icons->Get("button_wide");
    purse->GetComponent<Image>()->raycastTarget = false;
    UiIcon(s, kit, "Coin", purse, "coin", {0, 0.5f}, {8, 0}, {44, 44});
    Text* balance = UiText(s, "Amount", purse, {1, 0.5f}, {-12, 0}, {110, 50}, "0", 30);
    balance->alignH = TextAlignH::Right;
    balance->color = kInk;
    balance->raycastTarget = false;
    // StoreBalance gets both the wallet and the text; the "0" above is only a starting value.
    auto* shown = purse->AddComponent<StoreBalance>();
    shown->scoreCoinsMain = c.wallet;
    shown->balanceText = balance;

    auto* tabs = panel->AddComponent<SelectStoreMenu>();
    // Every room's panel gets the kitchen here, not its own room.
    tabs->kitchenRoom = house.kitchen;
    // The arrays pages, names, labels and ops share one index, and the blocks below pick their
    // page by the value of cat.tab. The entries must therefore stay in the order of StoreTab, with
    // food at 0.
    GameObject* pages[kStoreTabs];
    const char* names[kStoreTabs] = {"SelectProduct", "SelectWallp", "SelectFloor", "SelectFurn", "SelectFurnBox", "SelectOther"};
    const std::string labels[kStoreTabs] = {"Food", "Walls", "Floors", look.furn, look.furnBox, "Things"};
    void (SelectStoreMenu::*ops[kStoreTabs])() = {&SelectStoreMenu::SelectProduct, &SelectStoreMenu::SelectWallp,
                                                  &SelectStoreMenu::SelectFloor,   &SelectStoreMenu::SelectFurn,
                                                  &SelectStoreMenu::SelectFurnBox, &SelectStoreMenu::SelectOther};
    float tabX = 24;
    for (int k = 0; k < kStoreTabs; ++k) {
        // The page is made before the food tab is skipped, so pages and menuList have kStoreTabs
        // entries in every room and the fixed indexes below stay right.
        pages[k] = s.CreateObject(names[k], card);
        Place(pages[k], {0, 1}, {30, kPageTop}, {kPageWidth, 480});
        tabs->menuList.push_back(pages[k]);
        // Only the kitchen sells food: elsewhere the food tab is left out.
        if (k == 0 && room != StoreRoom::Kitchen) continue;
        // Adding 6 skips the word "Select", so "SelectWallp" gives "TabWallp". A page name without
        // that six-letter start would be cut wrongly.
        GameObject* tab = UiImage(s, std::string("Tab") + (names[k] + 6), card, {0, 1}, {tabX, -78}, {168, 54},
                                  Color::Hex(0xffe3b8));
        tab->GetComponent<Image>()->sprite = kit.icons->Get("button_wide");
        // Copied for the closure, since ops is a local array that ends with this function.
        auto op = ops[k];
        UiButton(tab, [tabs, op] { (tabs->*op)(); });
        Text* label = UiText(s, "Label", tab, {0.5f, 0.5f}, {0, 0}, {160, 50}, labels[k], 24);
        label->color = kInk;
        label->raycastTarget = false;
        // Only a tab that is shown moves the position on, so a room without food starts its row at
        // 24 with no gap. The kitchen's sixth tab starts at 924 and ends at 1092, still inside the
        // card.
        tabX += 180;
    }
    tabs->selectProduct = pages[0];
    tabs->selectWallp = pages[1];
    tabs->selectFloor = pages[2];
    tabs->selectFurn = pages[3];
    tabs->selectFurnBox = pages[4];
    tabs->selectOther = pages[5];

    // One template serves all items of the room.
    GameObject* tmpl = ButtonTemplate(s, kit, panel, room);
    RoomStore* store = AddRoomStore(panel, room);
    store->storeMain = main;
    store->scoreCoinsMain = c.wallet;
    store->gameSound = c.gameSound;
    // The index is the room's enumeration value, so it relies on the order in which BuildStoreCore
    // fills storeSaves. The next line links the other way, so that store and save component know
    // each other.
    store->saveLoad = c.storeSaves[static_cast<int>(room)];
    if (store->saveLoad) store->saveLoad->store = store;

    // Each category is a block on its tab's page: a label over a row of buttons. Blocks flow
    // left to right and wrap.
    float pageX[kStoreTabs] = {}, pageY[kStoreTabs] = {};
    // The index ci names the category both here and in the Item call below, so the two must count
    // the same list.
    for (std::size_t ci = 0; ci < store->categories().size(); ++ci) {
        const RoomStore::Binding& bind = store->categories()[ci];
        const StoreCategory& cat = *bind.info;
        const std::vector<CatalogueItem>& items = catalogue.Of(cat);
        const int tab = static_cast<int>(cat.tab);
        // Each button takes 120 plus a gap of 10, less the gap after the last. Five items need
        // 640. One item needs 120 and is raised to 150, as is an empty category, so that the label
        // has room.
        const float width = std::max(150.0f, float(items.size()) * (kButton.x + 10) - 10);
        // A block that would pass the page's right edge starts a new row. After a block of five
        // items the position is 640 + 40 = 680; four more need 510, and 1190 is over 1100, so they
        // wrap. The first block of a row never wraps, even when it is wider than the page, since
        // that would only leave an empty row.
        if (pageX[tab] > 0 && pageX[tab] + width > kPageWidth) {
            pageX[tab] = 0;
            // A row takes 138 + 56 = 194: the block's height of 178 and 16 of space. Positions run
            // downwards from the top, hence the minus.
            pageY[tab] -= kButton.y + 56;
        }
        GameObject* block = s.CreateObject(std::string(cat.field), pages[tab]);
        Place(block, {0, 1}, {pageX[tab], pageY[tab]}, {width, kButton.y + 40});
        Text* heading = UiText(s, "Label", block, {0, 1}, {0, 0}, {width, 32}, Label(cat), 24);
        heading->alignH = TextAlignH::Left;
        heading->color = kInk;
        heading->bold = true;
        GameObject* content = s.CreateObject("Content", block);
        // The row of buttons starts 36 down, just below the 32 high label.
        Place(content, {0, 1}, {0, -36}, {width, kButton.y});
        pageX[tab] += width + 40;

        // The items must exist before Item hands out references to them. Resizing again later
        // could move them, so such references should not be kept across a resize.
        bind.resize(*store, items.size());
        // The key joins room and field, as in "kitchen.chairs", the form BuildStore also looks up.
        // A category without a slot is allowed; its objects are then left unset.
        const std::string slotKey = std::string(StoreRoomKey(room)) + "." + std::string(cat.field);
        auto slot = house.storeSlots.find(slotKey);
        for (std::size_t i = 0; i < items.size(); ++i) {
            const CatalogueItem& from = items[i];
            StoreItem& item = store->Item(static_cast<int>(ci), i);
            item.nameProduct = from.name;
            item.price = from.price;
            item.BuyButtonTemplate = tmpl;
            item.content = content;
            // An empty sprite name leaves the item's picture unset at this point.
            if (!from.sprite.empty()) item.sprite = kit.icons->Get(from.sprite);
            // The shape decides which derived type the item is cast to, and the cast is not
            // checked at run time. A category's shape must therefore match the item type its store
            // list really holds.
            switch (cat.shape) {
                case ItemShape::Texture: static_cast<TextureItem&>(item).textureName = from.texture; break;
                case ItemShape::Colour:
                    static_cast<ColorItem&>(item).color = from.color;
                    // Replaces any sprite set above, so colour items all show the same round
                    // picture.
                    item.sprite = kit.icons->Get("button_round");
                    break;
                // Items and placed objects are matched by position: the third catalogue entry gets
                // objects[2]. When the catalogue lists more items than there are objects, the
                // extra ones get none.
                case ItemShape::Object:
                    if (slot != house.storeSlots.end() && i < slot->second.objects.size())
                        static_cast<ObjectItem&>(item).Object = slot->second.objects[i];
                    break;
                case ItemShape::Product: {
                    // The food is found by its path in the food menu. If the menu, the entry or
                    // its button component is absent, foodButton becomes null.
                    GameObject* food = house.foodMenu ? house.foodMenu->Find("Foods/Content/" + from.food) : nullptr;
                    static_cast<ProductItem&>(item).foodButton = food ? food->GetComponent<FoodButton>() : nullptr;
                    break;
                }
            }
        }
    }
    (void)roomObj;
    // Hidden only once it is complete, so each store starts closed.
    panel->SetActive(false);
    return panel;
}

}  // namespace

// Supplies the tests that tell the catalogue reader whether a texture, mesh, sprite or food name
// exists in the game. They capture nothing, so the result can be copied and kept freely.
CatalogueNames CatalogueNamesOfTheGame() {
    CatalogueNames names;
    names.texture = [](std::string_view n) { return content::StoreTextures::Has(n); };
    names.mesh = [](std::string_view n) { return IsStoreModel(n); };
    names.sprite = [](std::string_view n) { return content::IconPainter::Has(n); };
    names.food = [](std::string_view n) { return IsFoodSlot(n); };
    return names;
}

// Gives an empty catalogue when the shipped text fails to parse or to pass its checks, and the
// message is not passed on. LoadGameConfig reads the same text but reports the failure.
StoreCatalogue ShippedStoreCatalogue() {
    std::string error;
    auto table = platform::ParseDataText(std::string(ShippedStoreText()), kShippedStoreName, error);
    auto store = table ? ReadStoreCatalogue(*table, kShippedStoreName, CatalogueNamesOfTheGame(), error) : std::nullopt;
    return store ? *store : StoreCatalogue{};
}

// Creates the store's main object and its save components ahead of the panels, so other builders
// can already refer to them through Core.
void BuildStoreCore(Scene& s, Core& c) {
    GameObject* o = s.CreateObject("StoreMain");
    c.storeMain = o->AddComponent<StoreMain>();
    // The positions must follow StoreRoom, because Build picks its entry by the room's value: 0
    // kitchen, 1 bathroom, 2 bedroom, 3 living room.
    c.storeSaves[0] = o->AddComponent<StoreSaveLoad_Kitchen>();
    c.storeSaves[1] = o->AddComponent<StoreSaveLoad_Bathroom>();
    c.storeSaves[2] = o->AddComponent<StoreSaveLoad_bedroom>();
    c.storeSaves[3] = o->AddComponent<StoreSaveLoad_livRoom>();
    for (StoreSaveLoad* save : c.storeSaves) save->storeMain = c.storeMain;
}

void BuildStore(Scene& s, Kit& kit, Core& c, const HouseParts& house, const StoreCatalogue& catalogue) {
    StoreMain* m = c.storeMain;
    // Without the main object or a canvas there is nothing to build on, so the scene simply gets
    // no store.
    if (!m || !c.canvas) return;
    m->kitchenRoom = house.kitchen;
    m->bathroomRoom = house.bathroom;
    m->bedroomRoom = house.bedroom;
    m->livingRoom = house.livingRoom;
    m->managerMissions = c.managerMissions;

    // What each room's categories change, and what shows while nothing is chosen.
    auto look = [&](StoreRoom r) -> const StoreRoomParts& { return house.storeRooms[static_cast<std::size_t>(r)]; };
    // Returns a copy, so that a missing key can give empty parts. It uses find because the map is
    // const here and must not gain entries from a lookup.
    auto slot = [&](const char* key) -> StoreSlotParts {
        auto it = house.storeSlots.find(key);
        return it == house.storeSlots.end() ? StoreSlotParts{} : it->second;
    };
    {
        const StoreRoomParts& k = look(StoreRoom::Kitchen);
        m->WallsKitchen = k.walls;
        m->DefaltTextWall = k.wallTexture;
        m->FloorKitchen = k.floor;
        m->DefaltTextureFloor = k.floorTexture;
        m->furnMaterial = k.furn;
        m->defaultFurnColor = k.furnColor;
        m->boxFurnMaterial = k.furnBox;
        m->defaultBoxFurnColor = k.furnBoxColor;
        m->parentChair = slot("kitchen.chairs").parent;
        m->defaultChair = slot("kitchen.chairs").defaultPiece;
        m->parentTables = slot("kitchen.tables").parent;
        m->defaultTable = slot("kitchen.tables").defaultPiece;
        m->parentPlates = slot("kitchen.plates").parent;
        m->defaultPlate = slot("kitchen.plates").defaultPiece;
        const StoreRoomParts& b = look(StoreRoom::Bathroom);
        m->WallsBathroom = b.walls;
        m->DefaltTextWallBathroom = b.wallTexture;
        m->floorBathroomObj = b.floor;
        m->DefaltTextFloorBathroom = b.floorTexture;
        m->FurnMaterialBathrom = b.furn;
        m->defaultFurnColorBathroom = b.furnColor;
        m->FurnBoxMaterialBathrom = b.furnBox;
        m->defaultBoxFurnColorBathroom = b.furnBoxColor;
        m->parentBath = slot("bathroom.bathObjects").parent;
        m->defaultBath = slot("bathroom.bathObjects").defaultPiece;
        m->parentUnitaz = slot("bathroom.unitazObjects").parent;
        m->defaulUnitaz = slot("bathroom.unitazObjects").defaultPiece;
        // Bathroom pictures get a parent but no default piece, and so do the bedroom's lights
        // below. The other slots wired here get both.
        m->parentPictBath = slot("bathroom.pictBathroom").parent;
        const StoreRoomParts& d = look(StoreRoom::Bedroom);
        m->WallsBedroom = d.walls;
        m->DefaltTextWallBedroom = d.wallTexture;
        m->floorBedroomObj = d.floor;
        m->DefaltTextFloorBedroom = d.floorTexture;
        m->FurnMaterialBedroom = d.furn;
        m->defaultFurnColorBedroom = d.furnColor;
        m->FurnBoxMaterialBedroom = d.furnBox;
        m->defaultBoxFurnColorBedroom = d.furnBoxColor;
        m->parentBeds = slot("bedroom.beds").parent;
        m->defaultBed = slot("bedroom.beds").defaultPiece;
        m->parentLusters = slot("bedroom.lusters").parent;
        const StoreRoomParts& l = look(StoreRoom::LivingRoom);
        m->WallsLivingRoom = l.walls;
        m->DefaltTextWallLivingRoom = l.wallTexture;
        m->floorLivingRoomObj = l.floor;
        m->DefaltTextFloorLivingRoom = l.floorTexture;
        m->FurnMaterialLivingRoom = l.furn;
        m->defaultFurnColorLivRoom = l.furnColor;
        m->FurnBoxMaterialLivingRoom = l.furnBox;
        m->defaultBoxFurnColorLivRooom = l.furnBoxColor;
        m->parentChairLivRoom = slot("livingRoom.chairs").parent;
        m->defaultChairLivRoom = slot("livingRoom.chairs").defaultPiece;
        m->parentPillowsLivRoom = slot("livingRoom.pillows").parent;
        m->defaultPillowLivRoom = slot("livingRoom.pillows").defaultPiece;
        m->parentLustersLivRoom = slot("livingRoom.lusters").parent;
        m->defaultLusterLivRoom = slot("livingRoom.lusters").defaultPiece;
    }

    // The store icon, among the main menu's buttons, opens the panel of the room shown.
    GameObject* icon = UiImage(s, "StoreIcon", c.canvas, {0, 1}, {112, -112}, {76, 76}, Color::Hex(0xffd6e4));
    icon->GetComponent<Image>()->sprite = kit.icons->Get("button_round");
    UiButton(icon, [m] { m->ActiveStore(); });
    UiIcon(s, kit, "Icon", icon, "store", {0.5f, 0.5f}, {0, 0}, {52, 52});
    // The icon joins the same list as other menu entries, so EnableMenuAge treats it along with
    // them. This is skipped when the scene has no such component.
    if (c.menus) c.menus->deactivateMenu.push_back(icon);

    PanelBuild build{s, kit, c, house, catalogue, m};
    m->storeKitchenObj = build.Build(StoreRoom::Kitchen, house.kitchen);
    m->storeBathroomObj = build.Build(StoreRoom::Bathroom, house.bathroom);
    m->storeBedroomObj = build.Build(StoreRoom::Bedroom, house.bedroom);
    m->storeLivingObj = build.Build(StoreRoom::LivingRoom, house.livingRoom);
    // The stores are fetched from the panels by their exact types, because Build returns only the
    // panel object. Each type must be the one AddRoomStore added for that room.
    m->storeKitchen = m->storeKitchenObj->GetComponent<StoreKitchen>();
    m->storeBathroom = m->storeBathroomObj->GetComponent<StoreBathroom>();
    m->storeBedroom = m->storeBedroomObj->GetComponent<StoreBedroom>();
    m->storeLivingRoom = m->storeLivingObj->GetComponent<StoreLivingRoom>();

    // Both links are optional, since a house may lack either component. They come last because
    // raycastEnable needs the finished kitchen panel.
    if (house.changeMenu) house.changeMenu->storeMain = m;
    if (house.raycastEnable) house.raycastEnable->kitchenStore = m->storeKitchenObj;
}

}  // namespace wumple::main_scene
