// The room stores in the real main scene: buying, choosing, what the rooms show, the saved flags
// and the checked catalogue.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/ScriptRunner.h"
#include "core/MainSceneFixture.h"
#include "platform/data/DataFile.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "rooms/Bathroom.h"
#include "rooms/CameraBath.h"
#include "rooms/ChangeMenu.h"
#include "rooms/ChangeRoom.h"
#include "rooms/FoodButton.h"
#include "scenes/StoreBuilder.h"
#include "store/BuyButton.h"
#include "store/ScoreCoinsMain.h"
#include "store/SelectStoreMenu.h"
#include "store/StoreBathroom.h"
#include "store/StoreKitchen.h"
#include "store/StoreLivingRoom.h"
#include "store/StoreMain.h"
#include "store/StoreSaveLoad_Kitchen.h"

using namespace wumple;
using namespace wumple::platform;
using namespace wumple::testing;

namespace {

// The room numbers that ChangeRoomObj takes, for the rooms these tests visit.
constexpr int kKitchen = 0, kBathroom = 1, kLiving = 4;

bool Played(const std::vector<std::string>& sounds, const std::string& clip) {
    return std::find(sounds.begin(), sounds.end(), clip) != sounds.end();
}

// Drives the stores as a player would: Begin starts a saved game in a room, Open brings up that
// room's store, ItemOf finds an item, and Buy and Choose press its controls. The buttons exist
// only after Open, so it has to come before Buy, Choose or Checked.
struct StoreGame : MainGame {
    void Begin(int balance, int room = kKitchen, int stage = 4) {
        SaveStage(stage, 80);
        // The save and the balance go into the prefs before Start, since the game reads both when
        // it comes up.
        prefs->SetInt("MainScore", balance);
        Start();
        Frames(2);
        // The store that opens is the one of the current room, so the room is settled before any
        // test calls Open.
        Get<ChangeRoom>().ChangeRoomObj(room);
        Frames(1);
    }
    StoreMain& store() { return Get<StoreMain>(); }
    // A reference to the game's own counter, so each call gives the balance of that moment.
    int& coins() { return Get<ScoreCoinsMain>().scoreMainInt; }
    void Open() {
        store().ActiveStore();
        Frames(1);  // the panel starts: its buttons are made
        // The result is dropped on purpose: this takes away the sounds made so far, so a later
        // Sounds holds those of the test's own action.
        Sounds();
    }
    // The item of `field` named `name` in the room store, and its button.
    template <class Store>
    StoreItem& ItemOf(std::string_view field, std::string_view name) {
        // Every room's store is used through RoomStore, where an item is addressed by category and
        // index. The caller gets a reference to the live item, so its flags can be read again
        // after a purchase.
        RoomStore& s = Get<Store>();
        const int c = s.CategoryIndex(field);
        for (std::size_t i = 0; i < s.ItemCount(c); ++i)
            if (s.Item(c, i).nameProduct == name) return s.Item(c, i);
        // Marks the test as failed but does not stop it. The first item is returned only because a
        // reference is owed, so the category must not be empty.
        ADD_FAILURE() << "no " << name << " in " << field;
        return s.Item(c, 0);
    }
    // newButPref is made when the store panel starts, so calling this before Open would
    // dereference null.
    static BuyButton& ButtonOf(StoreItem& item) { return *item.newButPref->GetComponent<BuyButton>(); }
    // Turns to the item's tab, as the player would, so its button can be pressed.
    static void ShowPage(StoreItem& item) {
        // The item's card sits in the content of a scrolling page: two parents up is the page, and
        // two more up is the panel that carries the tabs.
        GameObject* page = item.content->parent()->parent();
        auto* tabs = page->parent()->parent()->GetComponent<SelectStoreMenu>();
        // The page is compared with the panel of each tab to find which switch to call. A category
        // shown on a new tab needs its own line here, or its page would stay hidden.
        if (page == tabs->selectProduct) tabs->SelectProduct();
        if (page == tabs->selectWallp) tabs->SelectWallp();
        if (page == tabs->selectFloor) tabs->SelectFloor();
        if (page == tabs->selectFurn) tabs->SelectFurn();
        if (page == tabs->selectFurnBox) tabs->SelectFurnBox();
        if (page == tabs->selectOther) tabs->SelectOther();
    }
    static void Buy(StoreItem& item) {
        ShowPage(item);
        // Presses the price control, which a one-off item loses once it is bought.
        ButtonOf(item).priceButt->Click();
    }
    static void Choose(StoreItem& item) {
        ShowPage(item);
        // Presses the card behind the price instead, which is how a bought item is put in the room
        // or taken out again.
        ButtonOf(item).priceBack->gameObject()->GetComponent<Button>()->Click();
    }
    static bool Checked(StoreItem& item) { return ButtonOf(item).galka->activeSelf(); }
    // The pointer itself is returned, so comparing two results asks whether it is the same
    // texture, not one that looks alike. The back wall stands for the whole kitchen.
    TexturePtr Wallpaper() { return store().WallsKitchen->GetComponent<MeshRenderer>()->sharedMaterial->mainTexture; }
};

TEST(Store, AnEqualBalanceBuysAndOneCoinShortBuysNothing) {
    // The two balances lie on either side of the price of 20: 20 must be enough, leaving 0, and 19
    // must buy nothing and stay 19.
    for (int balance : {20, 19}) {
        SCOPED_TRACE(balance);
        StoreGame g;
        g.Begin(balance);
        g.Open();
        StoreItem& wall = g.ItemOf<StoreKitchen>("wallpapers", "MintStripes");
        // The balances above mean something only at this price, so a change in the catalogue has
        // to stop the test here.
        ASSERT_EQ(wall.price, 20);
        const TexturePtr before = g.Wallpaper();
        g.Buy(wall);
        const bool bought = balance >= 20;
        EXPECT_EQ(wall.isBuyed, bought);
        EXPECT_EQ(g.coins(), bought ? 0 : 19);
        EXPECT_TRUE(Played(g.Sounds(), bought ? "kassa" : "cancel"));
        BuyButton& b = g.ButtonOf(wall);
        EXPECT_EQ(b.priceButt->gameObject()->activeSelf(), !bought) << "a bought item's buy control goes";
        EXPECT_EQ(b.priceBack->color == Color::White(), bought) << "and its card turns white";
        EXPECT_FALSE(wall.isSelect) << "buying does not choose";
        EXPECT_EQ(g.Wallpaper(), before) << "the room stays as it was until the item is tapped";
    }
}

TEST(Store, WallpapersAreChosenOneAtATimeAndTheLastTapBringsTheRoomsOwnBack) {
    StoreGame g;
    g.Begin(100);
    g.Open();
    // The kitchen's own paper is remembered before anything is chosen, as the last tap must bring
    // back this very texture.
    const TexturePtr own = g.Wallpaper();
    StoreItem& a = g.ItemOf<StoreKitchen>("wallpapers", "MintStripes");
    StoreItem& b = g.ItemOf<StoreKitchen>("wallpapers", "PeachDots");
    g.Buy(a);
    g.Buy(b);
    g.Choose(a);
    EXPECT_TRUE(g.Checked(a));
    EXPECT_EQ(g.Wallpaper()->name, "wall_mint_stripes");
    // Choosing b has to release a, as a category of this kind has at most one item chosen.
    g.Choose(b);
    EXPECT_FALSE(g.Checked(a));
    EXPECT_TRUE(g.Checked(b));
    EXPECT_EQ(g.Wallpaper()->name, "wall_peach_dots");
    // The side walls share the back wall's paper.
    EXPECT_EQ(g.store().WallsKitchen->parent()->Find("WallLeft")->GetComponent<MeshRenderer>()->sharedMaterial->mainTexture,
              g.Wallpaper());
    // The second tap on the chosen item clears the choice, and with none left the room falls back
    // to its own paper.
    g.Choose(b);
    EXPECT_FALSE(g.Checked(b));
    EXPECT_EQ(g.Wallpaper(), own);
}

TEST(Store, DecorationsShowSideBySideAndGoOneByOne) {
    StoreGame g;
    g.Begin(200);
    g.Open();
    StoreItem& plant = g.ItemOf<StoreKitchen>("otherObjects", "Plant");
    StoreItem& carpet = g.ItemOf<StoreKitchen>("otherObjects", "Carpet");
    // The cast is not checked at run time. It holds for otherObjects and plates, whose items place
    // an object in the room, but a wallpaper has no such object.
    auto shown = [](StoreItem& i) { return static_cast<ObjectItem&>(i).Object->activeSelf(); };
    EXPECT_FALSE(shown(plant));
    g.Buy(plant);
    g.Buy(carpet);
    EXPECT_FALSE(shown(plant)) << "bought, not yet put in the room";
    // Unlike wallpapers, choosing the carpet must leave the plant chosen: in this category each
    // item is switched on and off by itself.
    g.Choose(plant);
    g.Choose(carpet);
    EXPECT_TRUE(shown(plant) && shown(carpet));
    EXPECT_TRUE(g.Checked(plant) && g.Checked(carpet));
    g.Choose(plant);
    EXPECT_FALSE(shown(plant));
    EXPECT_TRUE(shown(carpet));
    g.Choose(carpet);
    EXPECT_FALSE(shown(carpet));
}

TEST(Store, ABoughtPlateStackReplacesTheDefaultUntilItIsTappedAgain) {
    StoreGame g;
    g.Begin(100);
    g.Open();
    StoreItem& blue = g.ItemOf<StoreKitchen>("plates", "PlatesBlue");
    StoreItem& gold = g.ItemOf<StoreKitchen>("plates", "PlatesGold");
    // The plate stack that belongs to the room and is not for sale; it shows just while no bought
    // stack is chosen.
    GameObject* own = g.store().defaultPlate;
    auto obj = [](StoreItem& i) { return static_cast<ObjectItem&>(i).Object; };
    EXPECT_TRUE(own->activeSelf());
    g.Buy(blue);
    g.Buy(gold);
    g.Choose(blue);
    EXPECT_FALSE(own->activeSelf());
    EXPECT_TRUE(obj(blue)->activeSelf());
    // Going straight from blue to gold must not bring the default back in between, so exactly one
    // of the three stacks is visible after each tap.
    g.Choose(gold);
    EXPECT_FALSE(obj(blue)->activeSelf());
    EXPECT_TRUE(obj(gold)->activeSelf());
    EXPECT_FALSE(own->activeSelf());
    g.Choose(gold);
    EXPECT_TRUE(own->activeSelf());
    EXPECT_FALSE(obj(gold)->activeSelf());
}

TEST(Store, TheBathroomStoreShowsOnlyItsPanelAndTheFoodMenuWaitsForTheClose) {
    StoreGame g;
    g.Begin(10, kBathroom);
    StoreMain& m = g.store();
    g.Open();
    EXPECT_TRUE(m.storeBathroomObj->activeSelf());
    for (GameObject* other : {m.storeKitchenObj, m.storeBedroomObj, m.storeLivingObj}) EXPECT_FALSE(other->activeSelf());
    EXPECT_TRUE(m.isStoreMenuActive);
    // The room changes under the open store. The kitchen would normally show its food menu, so
    // this is the case in which the open store has to hold it back.
    g.Get<ChangeRoom>().ChangeRoomObj(kKitchen);
    g.Frames(2);
    GameObject* food = g.Get<ChangeMenu>().FoodMenuObj;
    EXPECT_FALSE(food->activeSelf()) << "the food menu stays shut while a store is open";
    // No second room change follows: the kitchen is already the current room, and closing the
    // store is enough for the menu to appear on the next frame.
    m.CloseStore();
    g.Frames(1);
    EXPECT_TRUE(food->activeSelf());
}

TEST(Store, ThreeDonutsRaiseTheirSlotsStockByThree) {
    StoreGame g;
    g.Begin(100);
    g.Open();
    // Products are the items that fill a food slot, so they carry a foodButton, which the other
    // kinds lack.
    auto& donut = static_cast<ProductItem&>(g.ItemOf<StoreKitchen>("products", "Donut"));
    ASSERT_NE(donut.foodButton, nullptr);
    // Read from the running game, because the slot may already hold stock and only the rise of
    // three is of interest.
    const int before = donut.foodButton->countProduct;
    // A product's buy control stays after a purchase, so the same button can be pressed again,
    // with the price taken each time.
    for (int k = 0; k < 3; ++k) g.Buy(donut);
    EXPECT_EQ(donut.foodButton->countProduct, before + 3);
    EXPECT_EQ(g.ButtonOf(donut).countProductText->text, std::to_string(before + 3));
    EXPECT_EQ(g.coins(), 100 - 3 * donut.price);
    EXPECT_EQ(donut.foodButton->gameObject()->name(), "donut");
}

// A chair bought and chosen, then the game paused and started again: the chair stands there
// with its check mark, whichever of the store's components starts first.
TEST(Store, AChosenChairComesBackAfterARestartInEitherStartOrder) {
    for (bool saveFirst : {false, true}) {
        SCOPED_TRACE(saveFirst ? "the save component loads before the store starts" : "the store starts first");
        StoreGame g;
        g.Begin(100);
        g.Open();
        StoreItem& stool = g.ItemOf<StoreKitchen>("chairs", "StoolRound");
        g.Buy(stool);
        g.Choose(stool);
        // Pausing writes the save. The keys are the category's prefix followed by the item's
        // index, and StoolRound is first among the chairs, so its flags end in 0.
        g.engine->Pause(true);
        EXPECT_EQ(g.prefs->GetInt("chairs_kitchen_buyed0"), 1);
        EXPECT_EQ(g.prefs->GetInt("chairs_kitchen_isSelect0"), 1);
        EXPECT_EQ(g.prefs->GetInt("MainScore"), 100 - stool.price) << "price and flag in the same save";
        // The prefs belong to the game object and outlive the stop, so the next Start reads what
        // the pause wrote.
        g.Stop();
        // Start is used here instead of Begin, which would write a new save and balance over the
        // one under test.
        Scene& s = g.Start();
        // Loaded and applied before the store has collected the rooms' pieces: the store's own
        // start applies it again.
        if (saveFirst) s.FindComponent<StoreSaveLoad_Kitchen>()->LoadPrefsKitchen();
        g.Frames(2);
        StoreMain& m = g.store();
        // Looked up again because the earlier reference pointed into the scene that has been
        // stopped.
        StoreItem& again = g.ItemOf<StoreKitchen>("chairs", "StoolRound");
        EXPECT_TRUE(again.isBuyed && again.isSelect);
        EXPECT_TRUE(static_cast<ObjectItem&>(again).Object->activeSelf());
        EXPECT_FALSE(m.defaultChair->activeSelf());
        // The restart skipped the room change that Begin makes, so the kitchen is entered by hand
        // before its store is opened.
        g.Get<ChangeRoom>().ChangeRoomObj(kKitchen);
        g.Open();
        // The button is made anew when the panel opens, so its check mark has to come from the
        // loaded flag and not from a tap.
        ASSERT_NE(again.newButPref, nullptr);
        EXPECT_TRUE(g.Checked(again));
    }
}

TEST(Store, TheFirstSaveWritesEveryKeyAndJunkKeepsTheSceneFlags) {
    StoreGame g;
    g.prefs->SetInt("wallp_kitchen_buyed0", 2);  // junk: neither bought nor not
    g.prefs->SetInt("wallp_kitchen_buyed1", 1);
    // The shipped kitchen has three wallpapers, so indices 0 to 2 are in use and 99 matches no
    // item.
    g.prefs->SetInt("wallp_kitchen_buyed99", 1);  // past the category's end: ignored, kept
    g.Begin(0);
    EXPECT_FALSE(g.ItemOf<StoreKitchen>("wallpapers", "MintStripes").isBuyed);
    EXPECT_TRUE(g.ItemOf<StoreKitchen>("wallpapers", "PeachDots").isBuyed);
    g.Stop();
    for (const StoreCategory& c : StoreCategories()) {
        // A category with no key prefix keeps no flags for its items, so there is nothing to look
        // for.
        if (c.keyBuyed.empty()) continue;
        const std::size_t n = main_scene::ShippedStoreCatalogue().Of(c).size();
        // Every index must have both keys, also for items never touched, so that a missing key
        // cannot be mistaken for one that was not saved.
        for (std::size_t i = 0; i < n; ++i) {
            EXPECT_TRUE(g.prefs->HasKey(std::string(c.keyBuyed) + std::to_string(i))) << c.keyBuyed << i;
            EXPECT_TRUE(g.prefs->HasKey(std::string(c.keySelect) + std::to_string(i))) << c.keySelect << i;
        }
    }
    // The junk 2 left the item as the scene has it, not bought, and the save then replaced it with
    // a proper 0. The key past the end belongs to no item, so no save touches it.
    EXPECT_EQ(g.prefs->GetInt("wallp_kitchen_buyed0"), 0);
    EXPECT_EQ(g.prefs->GetInt("wallp_kitchen_buyed99"), 1);
}

TEST(Store, AWashGoesThroughABoughtBath) {
    StoreGame g;
    // Index 0 of bathObjects is the item named bath. Its flags are in the prefs before the start,
    // so it stands in the room without the store ever being opened.
    g.prefs->SetInt("bathObjects_bathroom_buyed0", 1);
    g.prefs->SetInt("bathObjects_bathroom_isSelect0", 1);
    g.Begin(0, kBathroom, 5);  // big enough for the big bath
    g.pet().toilet = 30;       // dirty
    StoreMain& m = g.store();
    EXPECT_FALSE(m.defaultBath->activeSelf());
    // The bought bath is found by its name under parentBath, so renaming the object or the item
    // breaks this lookup.
    GameObject* bath = m.parentBath->Find("bath");
    ASSERT_NE(bath, nullptr);
    EXPECT_TRUE(bath->activeSelf());
    Vec2 p;
    // Gives the screen point of the object and fails if there is none; p is usable only when it
    // succeeded.
    ASSERT_TRUE(app::ScreenPositionOf(*bath, p));
    g.Tap(p);
    ASSERT_TRUE(g.age().inBath) << "the bought bath takes the wash's tap";
    auto& close = g.Get<CameraBath>();
    // Compared exactly and without running frames in between, so the camera has to be at the
    // close-up as soon as the tap is handled.
    EXPECT_EQ(Camera::Main(g.scene())->gameObject()->transform().position(), close.bathPos) << "and its close-up";
}

// The shipped items in their save order: an item's index in its category is its save key, so
// the catalogue only ever grows at the end of a category.
TEST(StoreCatalogue, TheShippedItemsKeepTheirPlaces) {
    const StoreCatalogue cat = main_scene::ShippedStoreCatalogue();
    std::string got;
    // One text line for each category, as room, field and item names in order, so a failure shows
    // at once which category moved.
    for (const StoreCategory& c : StoreCategories()) {
        got += std::string(StoreRoomKey(c.room)) + "." + std::string(c.field) + ":";
        for (const CatalogueItem& item : cat.Of(c)) got += " " + item.name;
        got += "\n";
    }
    // A new item is added at the end of its line here as well. Were a chair put before StoolRound,
    // a save with chairs_kitchen_buyed0 set to 1 would hand the player the new chair and take the
    // stool away.
    EXPECT_EQ(got,
              "kitchen.products: Donut Burger Pizza Raspberry\n"
              "kitchen.wallpapers: MintStripes PeachDots LemonChecks\n"
              "kitchen.floors: OakFloor RedChecks StoneTiles\n"
              "kitchen.furnColors: WoodHoney WoodCherry WoodSky\n"
              "kitchen.furnBoxColors: CupboardPink CupboardLemon CupboardLilac\n"
              "kitchen.chairs: StoolRound ChairTall\n"
              "kitchen.tables: TableSquare TableLong\n"
              "kitchen.plates: PlatesBlue PlatesGold\n"
              "kitchen.otherObjects: Plant Carpet Decor\n"
              "bathroom.wallpapersBathroom: SeaTiles RoseStripes SkyTiles\n"
              "bathroom.floorBathroom: MintTiles PinkTiles BlueChecks\n"
              "bathroom.furnColorBathroom: ShelfHoney ShelfWhite ShelfMint\n"
              "bathroom.boxFurnColorBathrooms: CabinetSea CabinetPeach CabinetLilac\n"
              "bathroom.bathObjects: bath BathModern\n"
              "bathroom.unitazObjects: toiletBath ToiletGold\n"
              "bathroom.pictBathroom: paintBath PaintSunset\n"
              "bathroom.otherObjects: decorBath carpetBath\n"
              "bedroom.wallpapers: LilacDots NightDots CreamChecks\n"
              "bedroom.floors: WalnutFloor BirchFloor StoneFloor\n"
              "bedroom.furnColors: BedHoney BedWhite BedLilac\n"
              "bedroom.furnBoxColors: DrawerMint DrawerPink DrawerSky\n"
              "bedroom.beds: bed BedCloud\n"
              "bedroom.lusters: luster LusterStar\n"
              "bedroom.otherObjects: flower toy lamp\n"
              "livingRoom.wallpapers: SunStripes SkyTiles PeachDots\n"
              "livingRoom.floors: WalnutFloor BirchFloor BlueChecks\n"
              "livingRoom.furnColors: SofaRose SofaSky SofaSun\n"
              "livingRoom.furnBoxColors: StandWhite StandWalnut StandMint\n"
              "livingRoom.chairs: SofaRound Armchairs\n"
              "livingRoom.pillows: PillowsHeart PillowsRound\n"
              "livingRoom.lusters: LusterGold Lantern\n"
              "livingRoom.otherObjects: Aquarium FishFeed Train TV\n");
}

TEST(StoreCatalogue, ABrokenCatalogueNamesItsLine) {
    const std::string good = "[[kitchen.floors]]\nname = \"Oak\"\nprice = 5\ntexture = \"floor_oak\"\n";
    // The message is only a part of the expected error, most often from the line number on, so the
    // wording after it may change freely.
    struct Case {
        std::string text;
        std::string message;
    };
    // A missing key is reported at the block's header, as there is no line of its own, and a wrong
    // value at the line it stands on. The misspelt prise also leaves the price missing, yet the
    // unknown key is what gets named. Oak is refused twice within the kitchen even though the
    // categories differ. The last case has no fault in its block: it fails because the whole
    // catalogue lacks a product that a mission needs.
    const Case cases[] = {
        {"[[kitchen.floors]]\nname = \"Oak\"\ntexture = \"floor_oak\"\n", "store.toml:1: kitchen.floors[0] has no price"},
        {"[[kitchen.floors]]\nname = \"Oak\"\nprice = \"5\"\ntexture = \"floor_oak\"\n", ":3: kitchen.floors[0].price must be a whole number"},
        {"[[kitchen.floors]]\nname = \"Oak\"\nprice = -1\ntexture = \"floor_oak\"\n", ":3: kitchen.floors[0].price must be from 0"},
        {"[[kitchen.floors]]\nname = \"Oak\"\nprice = 5\ntexture = \"floor_oops\"\n", ":4: kitchen.floors[0].texture: unknown texture \"floor_oops\""},
        {"[[kitchen.chairs]]\nname = \"C\"\nprice = 5\nmesh = \"sofa_x\"\nsprite = \"chair\"\n", ":4: kitchen.chairs[0].mesh: unknown mesh"},
        {"[[kitchen.furnColors]]\nname = \"C\"\nprice = 5\ncolor = \"#12345\"\n", ":4: kitchen.furnColors[0].color must be \"#rrggbb\""},
        {good + "[[kitchen.wallpapers]]\nname = \"Oak\"\nprice = 5\ntexture = \"floor_oak\"\n", ":5: kitchen sells \"Oak\" twice"},
        {"[[kitchen.floors]]\nname = \"Oak Floor\"\nprice = 5\ntexture = \"floor_oak\"\n", ":2: kitchen.floors[0].name must be one word"},
        {"[[kitchen.floors]]\nname = \"Oak\"\nprise = 5\n", ":3: unknown key kitchen.floors[0].prise"},
        {good, ":1: kitchen.products has no \"Donut\", which a mission asks for"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string error;
        auto table = platform::ParseDataText(c.text, "store.toml", error);
        // The text has to parse, wrong as its contents are, so that the refusal below is the work
        // of ReadStoreCatalogue.
        ASSERT_TRUE(table) << error;
        // The names the game knows are passed in, which lets the reader refuse a texture or mesh
        // that does not exist when the catalogue is read, before any room uses it.
        EXPECT_FALSE(ReadStoreCatalogue(*table, "store.toml", main_scene::CatalogueNamesOfTheGame(), error));
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
}

}  // namespace
