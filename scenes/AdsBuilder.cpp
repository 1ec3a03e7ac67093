#include "scenes/AdsBuilder.h"

#include "content/sprites/SpriteAtlas.h"
#include "core/AgePlayer.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "rewards/GiftHatImage.h"
#include "rewards/HatDropdown.h"
#include "rewards/HatWardrobe.h"
#include "pet/MainEmocions.h"
#include "rewards/PolaroidAlbum.h"
#include "rooms/GiftFoodsBase.h"
#include "services/AdsShow.h"
#include "services/AdsShowAlt.h"
#include "services/AdsShowNOads.h"
#include "services/AltReward.h"
#include "services/RewardedAds.h"
#include "services/RewardedNOads.h"

namespace wumple {

using namespace platform;
using namespace main_scene;

namespace {

struct OfferParts {
    AdOffer* offer;
    AdReward* handler;
};

template <class O, class H>
OfferParts AddFlavour(GameObject* holder) {
    return {holder->AddComponent<O>(), holder->AddComponent<H>()};
}

OfferParts AddFlavour(AdFlavour ads, GameObject* holder) {
    switch (ads) {
        case AdFlavour::Plain: return AddFlavour<AdsShow, RewardedAds>(holder);
        case AdFlavour::Alt: return AddFlavour<AdsShowAlt, AltReward>(holder);
        default: return AddFlavour<AdsShowNOads, RewardedNOads>(holder);
    }
}

// The new stage's offer. It speaks of a gift: what the player gets is a gift, given at once.
GameObject* BuildOffer(Scene& s, Kit& kit, GameObject* canvas, AdOffer& offer) {
    GameObject* panel = CardPanel(s, kit, "AgeAds", canvas, {640, 420});
    InkText(s, "Title", panel, {0, -30}, {600, 60}, "A gift for the new stage!", 42, true);
    InkText(s, "Text", panel, {0, -90}, {600, 40}, "Your pet has grown. Open the present?", 28, false);
    UiIcon(s, kit, "Gift", panel, "gift", {0.5f, 0.5f}, {0, -10}, {130, 130});
    TextButton(s, kit, "Yes", panel, {0.5f, 0}, {-120, 30}, "Open it", Color::Hex(0x7bc86c), [&offer] { offer.YESads(); });
    TextButton(s, kit, "No", panel, {0.5f, 0}, {120, 30}, "No, thanks", Color::Hex(0xc9a8b8), [&offer] { offer.NOAds(); });
    return panel;
}

GameObject* BuildGiftPanel(Scene& s, Kit& kit, GameObject* canvas, AdOffer& offer, Image*& picture) {
    GameObject* gift = CardPanel(s, kit, "OpenGiftAds", canvas, {620, 480});
    InkText(s, "Title", gift, {0, -30}, {560, 60}, "A new hat!", 44, true);
    UiIcon(s, kit, "Burst", gift, "star", {0.5f, 0.5f}, {0, 4}, {280, 280})->color = Color(1, 1, 1, 0.45f);
    picture = UiIcon(s, kit, "HatImage", gift, "gift", {0.5f, 0.5f}, {0, 4}, {200, 200});
    Text* hint = UiText(s, "Text", gift, {0.5f, 0}, {0, 104}, {560, 40}, "Put it on from the wardrobe.", 28);
    hint->color = kInk;
    // Alt has no close operation: its panel only hides.
    TextButton(s, kit, "Close", gift, {0.5f, 0}, {0, 20}, "Great!", Color::Hex(0xff86ab), [&offer, gift] {
        if (offer.flavour() == AdFlavour::Alt) gift->SetActive(false);
        else offer.CloseOpenGift();
    });
    return gift;
}

}  // namespace

void BuildAdOffers(Scene& s, Kit& kit, Core& c, AdFlavour ads) {
    GameObject* holder = s.CreateObject("Ads", c.canvas);
    Place(holder, {0.5f, 0.5f}, {0, 0}, {1280, 720});
    const OfferParts parts = AddFlavour(ads, holder);
    AdOffer& offer = *parts.offer;
    AdReward& handler = *parts.handler;
    offer.rewardHandler = &handler;
    handler.adsShow = &offer;

    offer.ageAds = BuildOffer(s, kit, holder, offer);
    Image* picture = nullptr;
    offer.openGift = BuildGiftPanel(s, kit, holder, offer, picture);
    if (ads != AdFlavour::NOads) {
        offer.dailyAds = UiImage(s, "DailyAds", holder, {0.5f, 0.5f}, {0, 0}, {10, 10}, Color(1, 1, 1, 0));
        if (ads == AdFlavour::Plain) {
            offer.interstitialAds = UiImage(s, "InterstitialAds", holder, {0.5f, 0.5f}, {0, 0}, {10, 10}, Color(1, 1, 1, 0));
            offer.interstitialAds->SetActive(false);
        }
    }
    // The handler's own button is nothing the player presses: it stays hidden, and the first
    // grant makes it unpressable for good.
    GameObject* button = UiImage(s, "ShowAdButton", holder, {0.5f, 0.5f}, {0, 0}, {10, 10}, Color(1, 1, 1, 0));
    handler.showAdButton = UiButton(button, [&handler] { handler.ShowAd(); });
    button->SetActive(false);

    // The reward wardrobe and the polaroid album ask for their rewards here when the scene shows them.
    if (auto* wardrobe = s.FindComponent<HatWardrobe>()) {
        wardrobe->rewardHandler = &handler;
        wardrobe->adOffer = &offer;
        handler.gardrobe = wardrobe;
        offer.dropdownHat = c.rewardDropdown;
        offer.dropdownComponent = wardrobe->dropDownComponent;
        // A new stage offers its gift here, not on the stage wardrobe's reward panel.
        c.agePlayer->adOffer = &offer;
        // Without ads a slot on offer is a gift, and shows as one.
        if (ads == AdFlavour::NOads && c.rewardDropdown) c.rewardDropdown->AdsImage = kit.icons->Get("gift");
    }
    if (auto* giftImage = s.FindComponent<GiftHatImage>()) {
        giftImage->curImage = picture;
        giftImage->rewardHandler = &handler;
        offer.changeGiftHatImage = giftImage;
    }
    if (c.polaroidAlbum) {
        c.polaroidAlbum->rewardHandler = &handler;
        handler.photoAlbum = c.polaroidAlbum;
    }
    // The gift foods' overlays ask for their ads here too.
    if (GiftFoodsBase* gifts = c.emotions ? c.emotions->giftFoods : nullptr) {
        gifts->rewardHandler = &handler;
        handler.giftFoods = gifts;
    }
    offer.ageAds->SetActive(false);
    offer.openGift->SetActive(false);
}

}  // namespace wumple
