// What the three flavours of the ad-offer controller share (AdsShow, AdsShowAlt, AdsShowNOads):
// the new stage's gift offer and the gift panel that shows a won hat. The reward handler grants
// what was asked for and opens the panel; closing it hands the hat to the drop-down.
#pragma once

#include "platform/scene/Component.h"
#include "rewards/AdFlavour.h"

namespace wumple::platform {
class Dropdown;
}

namespace wumple {

class AdReward;
class HatDropdown;
class GiftHatImage;

class AdOffer : public platform::Component {
public:
    platform::GameObject* ageAds = nullptr;    // the new stage's offer
    platform::GameObject* openGift = nullptr;  // the gift panel with the won hat
    platform::GameObject* dailyAds = nullptr;         // plain and Alt: hidden at start, no more
    platform::GameObject* interstitialAds = nullptr;  // plain: not used
    bool readyToShowAds = false;  // a wardrobe hat is asked for
    bool giftFromAge = false;     // the stage's offer was accepted
    bool isNoAdsPick = false;     // read by nothing
    AdReward* rewardHandler = nullptr;
    HatDropdown* dropdownHat = nullptr;
    platform::Dropdown* dropdownComponent = nullptr;
    GiftHatImage* changeGiftHatImage = nullptr;

    AdFlavour flavour() const { return flavour_; }

    void AgeAds();
    void YESads();
    void NOAds();
    void OpenGift();
    void OpenGiftFromGardrobe();
    // Plain and NOads: the panel's close button; the hat won is handed to the drop-down.
    void CloseOpenGift();
    void CloseOpenGiftFromGardrobe();

    void Start() override;
    void Reflect(platform::Reflector& r) override;

protected:
    explicit AdOffer(AdFlavour f) : flavour_(f) {}

private:
    bool ClosesGift() const { return flavour_ != AdFlavour::Alt; }

    AdFlavour flavour_;
};

}  // namespace wumple
