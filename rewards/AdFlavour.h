// The three interchangeable sets of the ad-rewarded components: plain and Alt hand a rewarded ad
// to an ad network (none is linked, so nothing comes back), NOads grants the reward at once.
// The reward wardrobe and the polaroid album share one implementation each and differ by this.
#pragma once

#include <string_view>

namespace wumple {

enum class AdFlavour { Plain, Alt, NOads };

// The console names of the flavour's reward handler and ad-offer controller fields, and of the
// handler's show operation.
struct AdNames {
    std::string_view handlerField, offerField, showOp;
};

constexpr AdNames AdNamesOf(AdFlavour f) {
    switch (f) {
        case AdFlavour::Plain: return {"rewardedAds", "adsShow", "ShowAd"};
        case AdFlavour::Alt: return {"altReward", "adsShowAlt", "ShowRewardedAd"};
        default: return {"rewardedNOads", "adsShowNOads", "ShowAd"};
    }
}

}  // namespace wumple
