// Step 6: the store, a coin gift, and the first wallpaper of the room bought for the player.
#pragma once

#include <string>

#include "platform/sequence/Sequence.h"
#include "tutorial/TutorialStep.h"

namespace wumple::platform {
class Text;
}  // namespace wumple::platform

namespace wumple {

class ScoreCoinsMain;
class StoreMain;

class TutorialNeedStore : public TutorialStep {
    WUMPLE_COMPONENT(TutorialNeedStore)
public:
    bool isClickedStoreIcon = false;
    bool isGetCoinsStore = false;
    bool a = false;  // what follows the store button ran
    int claimCoinInt = 30;
    platform::GameObject* storeTarget = nullptr;
    platform::GameObject* coinPanel = nullptr;  // the coin gift
    platform::Text* coinText = nullptr;
    platform::GameObject* storePanel = nullptr;   // the tutorial store panel: dims all but the wallpaper
    platform::GameObject* wallpButton = nullptr;  // the tutorial wallpaper button
    StoreMain* storeMain = nullptr;
    ScoreCoinsMain* scoreCoinsMain = nullptr;

    void ClickStoreButton();
    void GetCoinsClaimButt();
    void pickWallp();

    void Update() override;

private:
    void PointAtWallpaper();
    bool pointing_ = false;  // the wallpaper button waits for the store's buttons
    void Reflect(platform::Reflector& r) override;
};

}  // namespace wumple
