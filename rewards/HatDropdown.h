// What the reward wardrobe's three drop-down flavours share (DropdownHat, DropdownHatAlt,
// DropdownHatNOads): eight options (the crown, six hats won with the stage gifts, "no hat"), each
// locked, offered for a rewarded ad or the player's. Plain saves a lock key and an ad key per
// hat, Alt an earned key per option, NOads nothing: its locks follow the stage.
#pragma once

#include <array>
#include <vector>

#include "core/SavesOnLeave.h"
#include "platform/render/Texture.h"
#include "rewards/AdFlavour.h"

namespace wumple::platform {
class Dropdown;
}

namespace wumple {

class AgePlayer;
class HatWardrobe;

class HatDropdown : public SavesOnLeave {
public:
    static constexpr int kOptions = 8;
    static constexpr int kNoHat = 7;  // the last option takes the hat off
    static constexpr int kFirstGiftHat = 1, kLastGiftHat = 6;
    static constexpr int kFirstGiftStage = 2, kLastGiftStage = 7;  // stage S gives hat S - 1

    int value = kNoHat;
    HatWardrobe* gardrobe = nullptr;
    platform::SpritePtr LockImage;
    platform::SpritePtr AdsImage;  // the option's picture while it is offered for an ad
    platform::Dropdown* dropDown = nullptr;
    AgePlayer* agePlayer = nullptr;
    std::vector<bool> lockedItems = std::vector<bool>(kOptions, false);
    std::vector<bool> ShowedAds = std::vector<bool>(kOptions, false);  // earned
    platform::SpritePtr hatImage, clownHatImage, povarHatImage, snailHatImage, carlsonHatImage, IndeecHatImage;
    std::vector<platform::SpritePtr> optionsSprites;  // each option's own picture, recorded at start
    platform::SpritePtr HatGiftImage;

    AdFlavour flavour() const { return flavour_; }
    // The sprite fields of hats 1..6, in option order.
    std::array<platform::SpritePtr*, 6> GiftSprites();
    // Whether choosing the option asks for a rewarded ad rather than wearing the hat.
    bool OffersAd(int option) const;

    void OnValueChanged();
    void GetRewardNewStage();
    void NoGetRewardNewStage();
    // The hat is the player's (plain: unlocked and earned; Alt: earned; NOads: unlocked).
    void UnlockedHat(AgePlayer* ageplayer, int indexUnlock);
    // The hat is offered for a rewarded ad: unlocked, not earned, the ad picture.
    void AddAds(AgePlayer* ageplayer, int indexUnlock);
    void UpdateLocksImages();
    void SavePrefs();

    void Start() override;
    void Update() override;
    void Reflect(platform::Reflector& r) override;

protected:
    explicit HatDropdown(AdFlavour f) : flavour_(f) {}
    void SaveForLeave() override { SavePrefs(); }
    void LoadKeys() override;

private:
    // Records the scene's pictures and sets "no hat"; once, whichever of start and load is first.
    void Prepare();
    void StageLocks();
    void SetImage(int option, const platform::SpritePtr& sprite);
    platform::SpritePtr Own(int option) const;
    // The gift's stage S (2..7) as its option, or -1 outside the gift stages.
    int GiftOption() const;

    AdFlavour flavour_;
    bool prepared_ = false;
};

}  // namespace wumple
