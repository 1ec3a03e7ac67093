#include "rewards/GiftHatImage.h"

#include <array>
#include <string>

#include "core/AgePlayer.h"
#include "pet/ReflectHelpers.h"
#include "platform/ui/Image.h"
#include "rewards/HatDropdown.h"
#include "rewards/HatWardrobe.h"

namespace wumple {

namespace {

// The reward handler's result flags of hats 1..6.
constexpr std::array<const char*, 6> kWonFlags = {"HadAdsShowdedTrue",      "ClownHatAdsShowedTrue",
                                                  "PovarHatAdsShowedTrue",  "SnailHatAdsShowedTrue",
                                                  "CarlsonHatAdsShowedTrue", "IndeecHatAdsShowedTrue"};

}  // namespace

void GiftHatImage::ChangeImageGift() {
    if (!agePlayer || !curImage || !dropdown) return;
    const int age = agePlayer->age;
    if (age < HatDropdown::kFirstGiftStage || age > HatDropdown::kLastGiftStage) return;
    curImage->sprite = *dropdown->GiftSprites()[static_cast<std::size_t>(age - HatDropdown::kFirstGiftStage)];
}

void GiftHatImage::ChangeImageFromGardrobe() {
    if (flavour_ != AdFlavour::Plain || !curImage || !dropdown) return;
    const auto sprites = dropdown->GiftSprites();
    for (std::size_t i = 0; i < kWonFlags.size(); ++i)
        if (ReadBoolField(rewardHandler, kWonFlags[i])) curImage->sprite = *sprites[i];
}

void GiftHatImage::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    const char* suffix = flavour_ == AdFlavour::Plain ? "" : flavour_ == AdFlavour::Alt ? "Alt" : "NOads";
    r.Field("agePlayer", agePlayer);
    r.Field("curImage", curImage);
    r.Field(std::string("dropdownHat") + suffix, dropdown);
    r.Field(AdNamesOf(flavour_).handlerField, rewardHandler);
    r.Field(std::string("gardrobe") + suffix, gardrobe);
    r.Op("ChangeImageGift", this, &GiftHatImage::ChangeImageGift);
    r.Op("ChangeImageFromGardrobe", this, &GiftHatImage::ChangeImageFromGardrobe);
}

}  // namespace wumple
