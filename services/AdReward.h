// What the three flavours of the reward handler share (RewardedAds, AltReward, RewardedNOads):
// the grant of whatever a rewarded ad was asked for (a polaroid, the stage's gift, a wardrobe
// hat), run at once in the no-ads flavour and, in the other two, when the ad network reports the
// ad watched to the end.
#pragma once

#include <array>
#include <string>

#include "platform/scene/Component.h"
#include "rewards/AdFlavour.h"

namespace wumple::platform {
class Button;
}

namespace wumple {

class AdOffer;
class GiftFoodsBase;
class HatWardrobe;
class PolaroidAlbum;

class AdReward : public platform::Component {
public:
    static constexpr int kHats = 6;  // the wardrobe's gift hats, slots 1..6

    platform::Button* showAdButton = nullptr;  // made unpressable by every show
    std::string adID;                          // the network's ad unit; the no-ads flavour has none
    PolaroidAlbum* photoAlbum = nullptr;
    AdOffer* adsShow = nullptr;
    GiftFoodsBase* giftFoods = nullptr;  // the gift foods, which ask through ShowAd
    HatWardrobe* gardrobe = nullptr;
    // HadAdsShowdedTrue, ClownHatAdsShowedTrue, ...: the hat of slot i + 1 was won.
    std::array<bool, kHats> won{};
    bool giftFromGardrobe = false;   // the gift panel shows a wardrobe hat
    bool AgeAdsShowdedTrue = false;  // the gift panel shows the stage's hat
    bool isPlayedAds = false, isShowdedAgeAds = false, foodAdsShowed = false;  // read by nothing

    AdFlavour flavour() const { return flavour_; }

    // The flavour's show operation (AltReward's is ShowRewardedAd).
    void ShowAd();
    // What a watched ad grants: the pending polaroid, the stage's gift, the asked-for hats.
    void Grant();

    void Reflect(platform::Reflector& r) override;

protected:
    explicit AdReward(AdFlavour f) : flavour_(f) {}

private:
    AdFlavour flavour_;
};

}  // namespace wumple
