/*
 * Puts the chosen hat on the visible stage model, or asks for an ad when the drop-down says the
 * hat is offered for one. Start lists the hat points once, Update tracks the visible one, and Pick
 * decides between ad request, taking off and putting on. newHat and the worn flags describe the
 * same hat and must change together.
 */
#include "rewards/HatWardrobe.h"

#include "core/AgePlayer.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Dropdown.h"
#include "rewards/HatDropdown.h"
#include "rewards/HatPoints.h"
#include "services/AdOffer.h"
#include "services/AdReward.h"

namespace wumple {

namespace {

constexpr std::array<const char*, HatWardrobe::kHats> kWornNames = {
    "isCrown", "isHat", "isClownHat", "isPovarHat", "isSnailHat", "isCarlsonHat", "isIndeecHat"};
// Entry 0 is null because the crown has no ad pick; Reflect therefore starts this table at 1.
constexpr std::array<const char*, HatWardrobe::kHats> kPickNames = {
    nullptr, "HatAdsPick", "ClownHatAdsPick", "PovarHatAdsPick", "SnailHatAdsPick", "CarlsonHatAdsPick", "IndeecHatAdsPick"};

}  // namespace

void HatWardrobe::Start() {
    hatPoints = hat_points::List(playerGeneral);
    if (!dropDownComponent && DropDownHat) dropDownComponent = DropDownHat->GetComponent<platform::Dropdown>();
}

void HatWardrobe::Update() {
    CurrentPointHat = hat_points::Current(hatPoints);
    if (DropDownHat && agePlayer) {
        const int age = agePlayer->age;
        DropDownHat->SetActive(age != 0 && age != 1 && age != 8);
    }
}

void HatWardrobe::RemoveWorn() {
    hat_points::Remove(newHat);
    // The object is destroyed by the scene, so keeping the pointer would leave it dangling.
    newHat = nullptr;
}

void HatWardrobe::TakeOff() {
    RemoveWorn();
    worn.fill(false);
}

void HatWardrobe::Pick(int v) {
    if (v < 0 || v >= kHats) return;
    // Comes before any change, so an ad request does not take the worn hat off at this point.
    if (dropDownScript && dropDownScript->OffersAd(v)) {
        RequestAd(v);
        return;
    }
    const auto i = static_cast<std::size_t>(v);
    if (worn[i]) {
        RemoveWorn();
        worn[i] = false;
        // The list shows what the pet wears, so choosing the hat again later is a change.
        if (dropDownComponent) dropDownComponent->SetValueWithoutNotify(HatDropdown::kNoHat);
        return;
    }
    RemoveWorn();
    // Looked up again because the shown model may have changed since the last Update.
    CurrentPointHat = hat_points::Current(hatPoints);
    newHat = hat_points::PutOn(CurrentPointHat, i < hatVariants.size() ? hatVariants[i] : nullptr);
    worn.fill(false);
    // Without a point or template nothing is put on, and the flag stays false; the old hat is gone
    // either way.
    worn[i] = newHat != nullptr;
}

void HatWardrobe::RequestAd(int v) {
    if (adOffer) adOffer->readyToShowAds = true;
    // Alt keeps only the newest request; the other flavours leave earlier picks set.
    if (flavour_ == AdFlavour::Alt) adsPick.fill(false);
    // Set before ShowAd, so the pick is already in place while that call runs.
    adsPick[static_cast<std::size_t>(v)] = true;
    if (rewardHandler) rewardHandler->ShowAd();
    if (dropDownComponent) dropDownComponent->SetValue(HatDropdown::kNoHat);
}

void HatWardrobe::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    const AdNames names = AdNamesOf(flavour_);
    r.Field("playerGeneral", playerGeneral);
    r.Field("hatPoints", hatPoints);
    r.Field("hatVariants", hatVariants);
    r.Field("CurrentPointHat", CurrentPointHat);
    r.Field("agePlayer", agePlayer);
    for (std::size_t i = 0; i < kHats; ++i) r.Field(kWornNames[i], worn[i]);
    r.Field("newHat", newHat);
    r.Field("DropDownHat", DropDownHat);
    r.Field("dropDownComponent", dropDownComponent);
    r.Field("dropDownScript", dropDownScript);
    r.Field(names.handlerField, rewardHandler);
    r.Field(names.offerField, adOffer);
    for (std::size_t i = 1; i < kHats; ++i) r.Field(kPickNames[i], adsPick[i]);
    r.Field("currentPickHat", currentPickHat);
    r.Field("nameOfHat", nameOfHat);
    r.Field("indexHat", indexHat);
    r.Op("PickCrown", this, &HatWardrobe::PickCrown);
    r.Op("PickHat", this, &HatWardrobe::PickHat);
    r.Op("PickClownHat", this, &HatWardrobe::PickClownHat);
    r.Op("PickPovarHat", this, &HatWardrobe::PickPovarHat);
    r.Op("PickSnailHat", this, &HatWardrobe::PickSnailHat);
    r.Op("PickCarlsonHat", this, &HatWardrobe::PickCarlsonHat);
    r.Op("PickIndeecHat", this, &HatWardrobe::PickIndeecHat);
}

}  // namespace wumple
