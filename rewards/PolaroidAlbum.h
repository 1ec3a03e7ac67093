// What the polaroid album's three flavours share (PhotoAlbum, PhotoAlbumAlt, PhotoAlbumNoAds): a
// fixed set of slots, a range of them unlocked by each stage; in the two ad flavours an unlocked
// slot's picture is revealed by a rewarded ad. Plain saves the revealed and requested flags per
// slot, Alt the revealed ones, NoAds nothing.
#pragma once

#include <vector>

#include "core/SavesOnLeave.h"
#include "rewards/AdFlavour.h"
#include "rewards/MemoryPictures.h"

namespace wumple::platform {
class Image;
class Text;
}  // namespace wumple::platform

namespace wumple {

class AdReward;
class AgePlayer;

class PolaroidAlbum : public SavesOnLeave {
public:
    platform::GameObject* PolaroidAll = nullptr;  // its children are the slots
    std::vector<platform::GameObject*> ListOfSlides, PhotosList, AdsList, LoksList;
    std::vector<bool> BoolLocks, PickBoolAds, IsShowAds;
    platform::GameObject* FullScreenObj = nullptr;
    platform::Image* ImageFullScreenObj = nullptr;
    platform::Text* TextFullImage = nullptr;
    platform::GameObject* SelectedObj = nullptr;
    platform::GameObject* SelectedImageObj = nullptr;
    platform::Image* SelectedImageIMAGE = nullptr;  // read by nothing
    int numberObjParentCount = 0;  // the slot whose ad is pending
    bool isPlayedAdsPhoto = false;
    AgePlayer* AgePlayer_ = nullptr;
    AdReward* rewardHandler = nullptr;  // the flavour's
    // Where the pictures come from; drawn the first time the album shows.
    MemoryPicturesPtr pictures;

    AdFlavour flavour() const { return flavour_; }
    // The last slot a stage unlocks; every slot from stage 7 on.
    int LastUnlocked(int stage) const;

    void FullScreenPhotoOpen();
    void FullScreenPhotoClose();
    void EnablePhoto();
    void Locks();
    void SavePrefs();
    // Developer key Z: every slot may ask for its ad again.
    void ResetPickBool();

    void OnEnable() override;
    void Start() override;
    void Update() override;
    void Reflect(platform::Reflector& r) override;

protected:
    explicit PolaroidAlbum(AdFlavour f) : flavour_(f) {}
    void SaveForLeave() override { SavePrefs(); }
    // The whole start: the slot lists, the stored flags, the two free slots, the stage's range.
    // Also run on the scene's first frame while the album is still closed.
    void LoadKeys() override;

private:
    bool HasAds() const { return flavour_ != AdFlavour::NOads; }
    int SlotOf(const platform::GameObject* o, const std::vector<platform::GameObject*>& list) const;
    void Taps();

    AdFlavour flavour_;
};

}  // namespace wumple
