// What the three flavours of the gift panel's picture share (ChangeGiftHatImage, ...Alt,
// ...NOads): the hat of the stage's gift, and in the plain flavour the hat won from the wardrobe.
#pragma once

#include "platform/scene/Component.h"
#include "rewards/AdFlavour.h"

namespace wumple::platform {
class Image;
}

namespace wumple {

class AdReward;
class AgePlayer;
class HatDropdown;
class HatWardrobe;

class GiftHatImage : public platform::Component {
public:
    AgePlayer* agePlayer = nullptr;
    platform::Image* curImage = nullptr;  // the gift panel's picture
    HatDropdown* dropdown = nullptr;       // holds the hat sprites
    AdReward* rewardHandler = nullptr;  // its result flags
    HatWardrobe* gardrobe = nullptr;

    // Stages 2..7: the hat of that stage's gift; other stages leave the picture.
    void ChangeImageGift();
    // The hat whose result flag the reward handler has set (the last set one).
    void ChangeImageFromGardrobe();

    void Reflect(platform::Reflector& r) override;

protected:
    explicit GiftHatImage(AdFlavour f) : flavour_(f) {}

private:
    AdFlavour flavour_;
};

}  // namespace wumple
