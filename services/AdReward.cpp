/*
 * Turns a watched ad, or a bare request in the no-ads flavour, into the thing it was asked for.
 * The request is not passed as an argument: the album, the offer controller and the wardrobe hold
 * pending flags, and Grant looks at them in that order. What it grants from the last two is
 * recorded in won, giftFromGardrobe and AgeAdsShowdedTrue, which AdOffer::CloseOpenGift reads
 * later.
 */
#include "services/AdReward.h"

#include "platform/runtime/Services.h"
#include "platform/services/OutsideServices.h"
#include "platform/ui/Button.h"
#include "rewards/HatWardrobe.h"
#include "rewards/PolaroidAlbum.h"
#include "rooms/GiftFoodsBase.h"
#include "services/AdOffer.h"

namespace wumple {

namespace {

// Entry i names won[i], the flag of hat i + 1, so the order here must follow the hat numbers.
constexpr std::array<const char*, AdReward::kHats> kWonNames = {"HadAdsShowdedTrue",      "ClownHatAdsShowedTrue",
                                                                "PovarHatAdsShowedTrue",  "SnailHatAdsShowedTrue",
                                                                "CarlsonHatAdsShowedTrue", "IndeecHatAdsShowedTrue"};

struct HandlerNames {
    const char* album;
    const char* foods;
    const char* wardrobe;
};

constexpr HandlerNames NamesOf(AdFlavour f) {
    switch (f) {
        case AdFlavour::Plain: return {"photoAlbum", "giftFoods", "gardrobe"};
        case AdFlavour::Alt: return {"photoAlbumAlt", "giftFoodsAlt", "gardrobeAlt"};
        default: return {"photoAlbum", "giftFoodsNoads", "gardrobeNoAds"};
    }
}

}  // namespace

void AdReward::ShowAd() {
    if (flavour_ == AdFlavour::NOads) {
        Grant();
        return;
    }
    // Without a network the request is dropped and the pending flags stay as they were.
    platform::RewardedAdNetwork* network = services().ads;
    if (!network) return;
    // The network answers on the game thread while the scene runs; a skipped ad grants nothing.
    network->ShowRewarded(adID, [this](bool watched) {
        if (watched) Grant();
    });
}

void AdReward::Grant() {
    if (showAdButton) showAdButton->interactable = false;

    if (photoAlbum && photoAlbum->isPlayedAdsPhoto) {
        // A slot outside IsShowAds marks no photo, but the request still counts as served: the
        // flag is cleared and EnablePhoto runs.
        const int slot = photoAlbum->numberObjParentCount;
        if (slot >= 0 && slot < static_cast<int>(photoAlbum->IsShowAds.size()))
            photoAlbum->IsShowAds[static_cast<std::size_t>(slot)] = true;
        photoAlbum->isPlayedAdsPhoto = false;
        photoAlbum->EnablePhoto();
    }

    // giftFromAge is cleared so that the next grant does not open the stage's gift again. YESads
    // also set readyToShowAds; clearing it makes the check below return, so this grant does not
    // pay out a wardrobe pick as well.
    if (adsShow && adsShow->giftFromAge) {
        adsShow->giftFromAge = false;
        AgeAdsShowdedTrue = true;
        adsShow->readyToShowAds = false;
        adsShow->OpenGift();
    }

    if (!adsShow || !adsShow->readyToShowAds || !gardrobe) return;
    for (int hat = 1; hat <= kHats; ++hat) {
        // adsPick is indexed by the hat number and won by one less: hat 3 uses adsPick[3] and
        // won[2], so adsPick needs at least kHats + 1 entries. The reference lets the clearing
        // below spend the request in the wardrobe itself.
        bool& pick = gardrobe->adsPick[static_cast<std::size_t>(hat)];
        if (!pick) continue;
        giftFromGardrobe = true;
        pick = false;
        won[static_cast<std::size_t>(hat - 1)] = true;
        adsShow->OpenGiftFromGardrobe();
        if (hat <= 2) adsShow->readyToShowAds = false;
    }
}

void AdReward::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    const HandlerNames names = NamesOf(flavour_);
    const AdNames ads = AdNamesOf(flavour_);
    r.Field("showAdButton", showAdButton);
    r.Field("adID", adID);
    r.Field(names.album, photoAlbum);
    r.Field(ads.offerField, adsShow);
    r.Field(names.foods, giftFoods);
    r.Field(names.wardrobe, gardrobe);
    for (std::size_t i = 0; i < won.size(); ++i) r.Field(kWonNames[i], won[i]);
    r.Field("giftFromGardrobe", giftFromGardrobe);
    r.Field("AgeAdsShowdedTrue", AgeAdsShowdedTrue);
    r.Field("isPlayedAds", isPlayedAds);
    r.Field("isShowdedAgeAds", isShowdedAgeAds);
    r.Field("foodAdsShowed", foodAdsShowed);
    r.Op(ads.showOp, this, &AdReward::ShowAd);
}

}  // namespace wumple
