/*
 * Walks the player through the store after the photo step: open it, claim a coin gift, then take
 * the first wallpaper for the room on show. ClickStoreButton and GetCoinsClaimButt record progress
 * in flags, and Update shows what belongs to each stage. PointAtWallpaper may need several frames,
 * so pointing_ keeps Update retrying. pickWallp completes the purchase and hands over by setting
 * isNeedPickGame on the mini-games step, which also stops this step's Update.
 */
#include "tutorial/TutorialNeedStore.h"

#include <algorithm>
#include <string>

#include "pet/UI_Sounds.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"
#include "store/ScoreCoinsMain.h"
#include "store/StoreMain.h"
#include "platform/ui/Button.h"
#include "platform/ui/CutoutOverlay.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "store/BuyButton.h"
#include "store/RoomStore.h"
#include "store/ScoreCoinsMain.h"
#include "store/SelectStoreMenu.h"
#include "store/StoreMain.h"
#include "tutorial/TutorialNeedGardrobe.h"
#include "tutorial/TutorialNeedMiniGames.h"
#include "tutorial/TutorialNeedPhoto.h"
#include "tutorial/TutorialWumple.h"

namespace wumple {

namespace {

// A null store means that no usable wallpaper was found, and callers test just that. With a store
// set, category is a valid index and holds at least one item.
struct Wallpaper {
    RoomStore* store = nullptr;
    platform::GameObject* panel = nullptr;
    int category = -1;
};

// The store of the room that is shown, checked kitchen, bathroom, living room, bedroom, and
// its wallpapers.
Wallpaper ShownRoomWallpaper(const TutorialWumple& t, const StoreMain& m) {
    const struct {
        platform::GameObject* room;
        StoreRoom store;
        platform::GameObject* panel;
    } order[] = {{t.kitchen, StoreRoom::Kitchen, m.storeKitchenObj},
                 {t.bathrom, StoreRoom::Bathroom, m.storeBathroomObj},
                 {t.livingroom, StoreRoom::LivingRoom, m.storeLivingObj},
                 {t.bedroom, StoreRoom::Bedroom, m.storeBedroomObj}};
    // The first active room decides. If it has no store or no wallpapers, the result is empty and
    // later rooms are not tried.
    for (const auto& o : order) {
        if (!o.room || !o.room->activeSelf()) continue;
        Wallpaper w{m.Store(o.store), o.panel, -1};
        if (!w.store) return {};
        const auto& cats = w.store->categories();
        // There is no early exit, so the last match wins: with wallpaper tabs at indexes 1 and 3,
        // category ends as 3.
        for (std::size_t i = 0; i < cats.size(); ++i)
            if (cats[i].info->tab == StoreTab::Wallp) w.category = static_cast<int>(i);
        // The count test lets callers take item 0 without checking again.
        return w.category >= 0 && w.store->ItemCount(w.category) > 0 ? w : Wallpaper{};
    }
    return {};
}

}  // namespace

void TutorialNeedStore::Update() {
    const TutorialNeedPhoto* before = tutorialWumple ? tutorialWumple->tutorialNeedPhoto : nullptr;
    if (!Running() || !before || !before->finishIconPhoto) return;
    const TutorialNeedMiniGames* next = tutorialWumple->tutorialNeedMiniGames;
    // The next step's flag serves as this step's finish mark, as there is no separate one here.
    if (next && next->isNeedPickGame) return;
    if (!isClickedStoreIcon) {
        if (tutorialWumple->storeButton) {
            tutorialWumple->storeButton->interactable = true;
            Cursor(tutorialWumple->storeButton->gameObject(), "NeedPickGardrobe");
        }
        Show(storeTarget, true);
        Show(cloud, true);
        return;
    }
    if (!a) {
        a = true;
        // True here when the gift was claimed before this block first ran, so the player goes
        // straight to the wallpaper and is not offered the coins again.
        if (isGetCoinsStore) {
            Show(coinPanel, false);
            PointAtWallpaper();
        } else {
            if (tutorialWumple->uiSounds) tutorialWumple->uiSounds->OpenMenuSound();
            if (coinText) coinText->text = std::to_string(claimCoinInt);
            Show(coinPanel, true);
            HideCursor();
        }
    }
    // The store makes its buttons as its panel first shows: the wallpaper's may come a frame late.
    if (pointing_) PointAtWallpaper();
}

void TutorialNeedStore::ClickStoreButton() {
    const TutorialNeedPhoto* before = tutorialWumple ? tutorialWumple->tutorialNeedPhoto : nullptr;
    if (!Running() || !before || !before->finishIconPhoto || isClickedStoreIcon) return;
    isClickedStoreIcon = true;
    if (storeMain) storeMain->ActiveStore();
    Show(storeTarget, false);
    // The store covers the room: the cloud would only sit on its shelves.
    Show(cloud, false);
}

void TutorialNeedStore::GetCoinsClaimButt() {
    // isGetCoinsStore makes the gift a single payment, 30 coins by default.
    if (!Running() || !isClickedStoreIcon || isGetCoinsStore) return;
    Show(coinPanel, false);
    if (scoreCoinsMain) scoreCoinsMain->Earn(claimCoinInt, false);
    if (tutorialWumple->uiSounds) tutorialWumple->uiSounds->Kassa();
    isGetCoinsStore = true;
    PointAtWallpaper();
}

void TutorialNeedStore::PointAtWallpaper() {
    // Set first and cleared only once the wallpaper's button is found, so every early return below
    // leaves it true and Update tries again.
    pointing_ = true;
    if (!storeMain || !tutorialWumple) return;
    // The store may have been closed meanwhile: the lesson needs it open.
    if (!storeMain->isStoreMenuActive) storeMain->ActiveStore();
    const Wallpaper w = ShownRoomWallpaper(*tutorialWumple, *storeMain);
    if (!w.store) return;
    // The wallpaper tab is selected before its button is looked up, and again on each retry.
    if (auto* tabs = w.panel ? w.panel->GetComponent<SelectStoreMenu>() : nullptr) tabs->SelectWallp();
    platform::GameObject* button = w.store->Item(w.category, 0).newButPref;
    if (!button || !wallpButton) return;
    pointing_ = false;
    // Follows the store's button if a different room is now shown; a repeat call for the same
    // button skips the move.
    if (wallpButton->parent() != button) wallpButton->SetParent(button);
    if (auto* rt = wallpButton->GetComponent<platform::RectTransform>()) rt->Stretch();
    wallpButton->SetAsLastSibling();
    Show(wallpButton, true);
    // The hole is tied to the store's own button, so that spot stays clear of the dimming.
    if (auto* overlay = storePanel ? storePanel->GetComponent<platform::CutoutOverlay>() : nullptr)
        overlay->holeTarget = button->GetComponent<platform::RectTransform>();
    Show(storePanel, true);
    Cursor(wallpButton, "NeedPickGardrobe");
    if (auto* b = wallpButton->GetComponent<platform::Button>()) b->interactable = true;
}

// Buys item 0 for the player and closes the lesson. The price is taken whatever the balance: with
// 30 coins, a price of 20 leaves 10, while a price of 50 leaves 0.
void TutorialNeedStore::pickWallp() {
    if (!Running() || !isGetCoinsStore || !storeMain || !tutorialWumple) return;
    TutorialNeedMiniGames* next = tutorialWumple->tutorialNeedMiniGames;
    // After the handover another press is ignored, so the price is not taken twice.
    if (next && next->isNeedPickGame) return;
    // Looked up afresh, so the purchase goes to the room shown at the moment of the press; an
    // empty result returns before anything changes.
    const Wallpaper w = ShownRoomWallpaper(*tutorialWumple, *storeMain);
    if (!w.store) return;
    StoreItem& item = w.store->Item(w.category, 0);
    // Bought and chosen for the player; the other wallpapers keep their choice.
    item.isBuyed = true;
    item.isSelect = true;
    item.UpdateGalka();
    // The button has its own copies of both flags, so they are set along with the item's before
    // its price display is refreshed.
    if (auto* b = item.newButPref ? item.newButPref->GetComponent<BuyButton>() : nullptr) {
        b->isBuyed = true;
        b->isSelect = true;
        b->isByedUpdatePriceButt();
    }
    storeMain->ApplyCategory(*w.store, w.category);
    // The lesson always buys it, but a balance too small goes to 0, never into debt.
    if (scoreCoinsMain) scoreCoinsMain->scoreMainInt = std::max(0, scoreCoinsMain->scoreMainInt - item.price);
    if (tutorialWumple->uiSounds) tutorialWumple->uiSounds->Kassa();
    Show(storePanel, false);
    Show(wallpButton, false);
    // Must come before ActivateMiniZone, which places the cursor on the games menu; hiding it
    // later would remove that new pointer.
    HideCursor();
    if (next) {
        // Set before the call so that the mini-games step is already active when its zone is
        // shown.
        next->isNeedPickGame = true;
        next->ActivateMiniZone();
    }
    Show(cloud, false);
    // Called directly, so the hearts play again even though the wardrobe step has had its
    // reaction.
    if (tutorialWumple->tutorialNeedGardrobe) tutorialWumple->tutorialNeedGardrobe->Happy();
}

void TutorialNeedStore::Reflect(platform::Reflector& r) {
    ReflectStep(r);
    r.Field("isClickedStoreIcon", isClickedStoreIcon);
    r.Field("isGetCoinsStore", isGetCoinsStore);
    r.Field("a", a);
    r.Field("claimCoinInt", claimCoinInt);
    r.Field("storeTarget", storeTarget);
    r.Field("coinPanel", coinPanel);
    r.Field("coinText", coinText);
    r.Field("storePanel", storePanel);
    r.Field("wallpButton", wallpButton);
    r.Field("storeMain", storeMain);
    r.Field("scoreCoinsMain", scoreCoinsMain);
    r.Op("ClickStoreButton", this, &TutorialNeedStore::ClickStoreButton);
    r.Op("GetCoinsClaimButt", this, &TutorialNeedStore::GetCoinsClaimButt);
    r.Op("pickWallp", this, &TutorialNeedStore::pickWallp);
}

}  // namespace wumple
