/*
 * Runs a new stage's gift offer and the panel that shows a won hat. Accepting the offer sets flags
 * here, which the reward handler's Grant reads before it calls OpenGift or OpenGiftFromGardrobe.
 * Closing the panel goes the other way: it reads the handler's flags, passes the hat to the
 * drop-down and clears them. One class serves the three flavours, so the steps and reflected names
 * that differ are chosen by flavour_.
 */
#include "services/AdOffer.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Dropdown.h"
#include "rewards/GiftHatImage.h"
#include "rewards/HatDropdown.h"
#include "services/AdReward.h"

namespace wumple {

namespace {

void Show(platform::GameObject* o, bool shown) {
    if (o) o->SetActive(shown);
}

struct OfferNames {
    const char* handler;
    const char* dropdown;
    const char* giftImage;
};

constexpr OfferNames NamesOf(AdFlavour f) {
    switch (f) {
        case AdFlavour::Plain: return {"rewardedAds", "dropdownHatScript", "changeGiftHatImage"};
        case AdFlavour::Alt: return {"altReward", "dropdownHatAltScript", "changeGiftHatImageAlt"};
        default: return {"rewardedNOAds", "dropdownHatNoAdsScript", "changeGiftHatImageNoAds"};
    }
}

}  // namespace

void AdOffer::Start() {
    Show(ageAds, false);
    Show(openGift, false);
    Show(dailyAds, false);
}

void AdOffer::AgeAds() { Show(ageAds, true); }

// Both flags are set before ShowAd because in the no-ads flavour that call runs Grant at once, and
// Grant opens the stage's gift only if it finds giftFromAge true.
void AdOffer::YESads() {
    giftFromAge = true;
    readyToShowAds = true;
    if (flavour_ == AdFlavour::NOads && rewardHandler) rewardHandler->ShowAd();
}

// Refusing clears giftFromAge, so a later grant cannot take the offer as accepted.
void AdOffer::NOAds() {
    isNoAdsPick = false;
    giftFromAge = false;
    Show(ageAds, false);
    if (flavour_ != AdFlavour::Alt && dropdownHat) dropdownHat->NoGetRewardNewStage();
}

void AdOffer::OpenGift() {
    Show(ageAds, false);
    Show(openGift, true);
    if (changeGiftHatImage) changeGiftHatImage->ChangeImageGift();
}

void AdOffer::OpenGiftFromGardrobe() {
    if (changeGiftHatImage) changeGiftHatImage->ChangeImageFromGardrobe();
    Show(openGift, true);
}

// The two flags are checked apart, so one close can settle both kinds of gift.
// CloseOpenGiftFromGardrobe has to read the won hats before the fill wipes them; in the other
// order no hat would be unlocked.
void AdOffer::CloseOpenGift() {
    if (!ClosesGift() || !rewardHandler) return;
    AdReward& h = *rewardHandler;
    if (h.giftFromGardrobe) {
        CloseOpenGiftFromGardrobe();
        h.giftFromGardrobe = false;
        h.won.fill(false);
        Show(openGift, false);
    }
    if (h.AgeAdsShowdedTrue) {
        Show(openGift, false);
        if (dropdownHat) dropdownHat->GetRewardNewStage();
        h.AgeAdsShowdedTrue = false;
    }
}

// Hats are numbered from 1 and won from 0, so hat 3 is unlocked by won[2]. The first and last gift
// hat must stay within 1 to AdReward::kHats, or the index leaves the array.
void AdOffer::CloseOpenGiftFromGardrobe() {
    if (!ClosesGift() || !rewardHandler || !dropdownHat) return;
    for (int hat = HatDropdown::kFirstGiftHat; hat <= HatDropdown::kLastGiftHat; ++hat)
        if (rewardHandler->won[static_cast<std::size_t>(hat - 1)]) dropdownHat->UnlockedHat(dropdownHat->agePlayer, hat);
}

void AdOffer::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    const OfferNames names = NamesOf(flavour_);
    r.Field("ageAds", ageAds);
    r.Field("openGift", openGift);
    if (flavour_ != AdFlavour::NOads) r.Field("dailyAds", dailyAds);
    if (flavour_ == AdFlavour::Plain) r.Field("interstitialAds", interstitialAds);
    r.Field("readyToShowAds", readyToShowAds);
    r.Field("giftFromAge", giftFromAge);
    r.Field("isNoAdsPick", isNoAdsPick);
    r.Field(names.handler, rewardHandler);
    r.Field(names.dropdown, dropdownHat);
    r.Field("dropdownComponent", dropdownComponent);
    r.Field(names.giftImage, changeGiftHatImage);
    r.Op("AgeAds", this, &AdOffer::AgeAds);
    r.Op("YESads", this, &AdOffer::YESads);
    r.Op("NOAds", this, &AdOffer::NOAds);
    r.Op("OpenGift", this, &AdOffer::OpenGift);
    r.Op("OpenGiftFromGardrobe", this, &AdOffer::OpenGiftFromGardrobe);
    // The Alt flavour gets no close operations, matching the early return both methods take for
    // it.
    if (ClosesGift()) {
        r.Op("CloseOpenGift", this, &AdOffer::CloseOpenGift);
        r.Op("CloseOpenGiftFromGardrobe", this, &AdOffer::CloseOpenGiftFromGardrobe);
    }
}

}  // namespace wumple
