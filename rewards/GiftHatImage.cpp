/*
 * Chooses the sprite of the gift panel's picture, either from the pet's stage or from the reward
 * handler's won flags. Both paths index HatDropdown::GiftSprites, whose entry 0 is hat 1, and
 * leave the picture alone when a reference is missing.
 */
#include "rewards/GiftHatImage.h"

#include <array>
#include <string>

#include "core/AgePlayer.h"
#include "platform/ui/Image.h"
#include "rewards/HatDropdown.h"
#include "rewards/HatWardrobe.h"
#include "services/AdReward.h"

namespace wumple {

void GiftHatImage::ChangeImageGift() {
    if (!agePlayer || !curImage || !dropdown) return;
    const int age = agePlayer->age;
    if (age < HatDropdown::kFirstGiftStage || age > HatDropdown::kLastGiftStage) return;
    // Stage 2 maps to entry 0 and stage 7 to entry 5; the range check above keeps the index inside
    // the six sprites.
    curImage->sprite = *dropdown->GiftSprites()[static_cast<std::size_t>(age - HatDropdown::kFirstGiftStage)];
}

void GiftHatImage::ChangeImageFromGardrobe() {
    // Every flavour: a wardrobe gift shows the hat it gives, not the last stage gift's.
    if (!curImage || !dropdown || !rewardHandler) return;
    const auto sprites = dropdown->GiftSprites();
    // No break, so the highest set flag wins; with none set the picture stays.
    for (std::size_t i = 0; i < sprites.size(); ++i)
        if (rewardHandler->won[i]) curImage->sprite = *sprites[i];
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
