/*
 * Keeps each hat option's locked and earned flags in step with the picture shown for it, by rules
 * that differ per flavour. LoadKeys fills the flags from the saved keys or the pet's stage,
 * StageLocks reapplies the stage rule every frame for Alt and NOads, and UpdateLocksImages turns
 * flags into pictures. The pictures are also state: OffersAd reads them to tell an ad offer from a
 * wearable hat, so flags and pictures must change together. Player choices go through
 * OnValueChanged to the wardrobe, and stage gifts through GetRewardNewStage or
 * NoGetRewardNewStage.
 */
#include "rewards/HatDropdown.h"

#include <algorithm>
#include <string>

#include "core/AgePlayer.h"
#include "pet/ReflectHelpers.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Dropdown.h"
#include "rewards/HatWardrobe.h"

namespace wumple {

namespace {

// Hats 1..6: the plain flavour's lock keys; each ad key is the lock key and "Ads".
constexpr std::array<const char*, 6> kHatKeys = {"Hat", "ClownHat", "PovarHat", "SnailHat", "CarlsonHat", "IndeecHat"};
constexpr const char* kAltKey = "ShowedAdsDropdown";

// Hats count from 1 and the table from 0, so hat 2 gives "ClownHatAds". The hat must be 1 to 6, as
// there is no bounds check.
std::string AdKey(int hat) { return std::string(kHatKeys[static_cast<std::size_t>(hat - 1)]) + "Ads"; }
std::string LockKey(int hat) { return kHatKeys[static_cast<std::size_t>(hat - 1)]; }

// A stored 1 or 0; anything else, or no key, leaves the flag as it was.
bool ReadFlag(const platform::PrefsStore& prefs, const std::string& key, bool& flag) {
    if (!prefs.HasKey(key)) return false;
    const int v = prefs.GetInt(key);
    if (v != 0 && v != 1) return false;
    flag = v == 1;
    return true;
}

}  // namespace

// The order is a contract: GiftHatImage indexes this array by stage minus 2 and by the handler's
// won flags.
std::array<platform::SpritePtr*, 6> HatDropdown::GiftSprites() {
    return {&hatImage, &clownHatImage, &povarHatImage, &snailHatImage, &carlsonHatImage, &IndeecHatImage};
}

// Reads the pictures Prepare recorded, so before that, or for an option out of range, the result
// is null or whatever the scene had set.
platform::SpritePtr HatDropdown::Own(int option) const {
    return option >= 0 && option < static_cast<int>(optionsSprites.size()) ? optionsSprites[static_cast<std::size_t>(option)]
                                                                            : nullptr;
}

void HatDropdown::SetImage(int option, const platform::SpritePtr& sprite) {
    if (!dropDown || option < 0 || option >= static_cast<int>(dropDown->optionImages.size())) return;
    dropDown->optionImages[static_cast<std::size_t>(option)] = sprite;
}

bool HatDropdown::OffersAd(int option) const {
    if (option < kFirstGiftHat || option > kLastGiftHat) return false;
    const auto o = static_cast<std::size_t>(option);
    // The plain flavour judges the first hat by its flags, the others by their picture.
    if (flavour_ == AdFlavour::Plain && option == 1) return !lockedItems[o] && !ShowedAds[o];
    // Comparing with AdsImage means an option counts as offered only once its picture has been
    // refreshed. A null AdsImage is ruled out first, or options without a picture would match it.
    return dropDown && o < dropDown->optionImages.size() && AdsImage && dropDown->optionImages[o] == AdsImage;
}

// At stage 5 this gives option 4, the snail hat.
int HatDropdown::GiftOption() const {
    if (!agePlayer || agePlayer->age < kFirstGiftStage || agePlayer->age > kLastGiftStage) return -1;
    return agePlayer->age - 1;
}

void HatDropdown::Prepare() {
    // A second run would record lock and ad pictures as the options' own, because SetImage
    // overwrites optionImages. Own could then no longer restore a hat's picture.
    if (prepared_) return;
    prepared_ = true;
    // Brings both lists to eight entries, since later code indexes them unchecked; entries already
    // present keep their values.
    lockedItems.resize(kOptions, false);
    ShowedAds.resize(kOptions, false);
    if (dropDown) {
        dropDown->SetValueWithoutNotify(kNoHat);
        optionsSprites = dropDown->optionImages;
    }
    value = kNoHat;
    lockedItems[0] = lockedItems[kNoHat] = false;
}

void HatDropdown::Start() { EnsureLoaded(); }

void HatDropdown::LoadKeys() {
    Prepare();
    const platform::PrefsStore* prefs = services().prefs;
    switch (flavour_) {
        case AdFlavour::Plain:
            if (!prefs) break;
            for (int j = kFirstGiftHat; j <= kLastGiftHat; ++j) {
                const auto o = static_cast<std::size_t>(j);
                // Starting from the current flags lets a missing or invalid key keep the value the
                // scene gave.
                bool earned = ShowedAds[o], locked = lockedItems[o];
                if (ReadFlag(*prefs, AdKey(j), earned)) ShowedAds[o] = earned;
                // Without a valid lock key the option keeps both its lock flag and its picture,
                // though an ad key read above still counts.
                if (!ReadFlag(*prefs, LockKey(j), locked)) continue;
                lockedItems[o] = locked;
                if (locked && !earned) SetImage(j, LockImage);
                else if (!locked) SetImage(j, earned ? Own(j) : AdsImage);
            }
            break;
        case AdFlavour::Alt:
            for (int j = 0; j < kOptions; ++j) {
                bool earned = false;
                // Unlike Plain, a missing key here means not earned, whatever the flag held
                // before.
                if (prefs) ReadFlag(*prefs, kAltKey + std::to_string(j), earned);
                ShowedAds[static_cast<std::size_t>(j)] = earned;
            }
            StageLocks();
            break;
        case AdFlavour::NOads:
            // All gift hats are locked first because StageLocks only ever opens them in this
            // flavour. Below stage 2 it returns early and they stay locked.
            for (int j = kFirstGiftHat; j <= kLastGiftHat; ++j) lockedItems[static_cast<std::size_t>(j)] = true;
            StageLocks();
            break;
    }
}

void HatDropdown::Update() {
    if (flavour_ == AdFlavour::Alt) StageLocks();
    if (dropDown) value = dropDown->value();
    if (flavour_ == AdFlavour::NOads) StageLocks();
}

// Stage s opens the options below s. At stage 4, options 1 to 3 are open and 4 to 6 locked; at
// stage 9, s is capped at 7 and every hat is open.
void HatDropdown::StageLocks() {
    if (flavour_ == AdFlavour::Plain || !agePlayer || agePlayer->age < kFirstGiftStage) return;
    // Every stage past the last gift keeps its rule: a grown pet keeps the hats it earned growing.
    const int s = std::min(agePlayer->age, kLastGiftStage);
    if (flavour_ == AdFlavour::Alt) {
        // Alt rewrites all locks on each pass, so a lock flag changed elsewhere lasts only until
        // the next one. The crown, option 0, is open here because s is at least 2.
        for (int j = 0; j <= kLastGiftHat; ++j) {
            const bool locked = j >= s;
            lockedItems[static_cast<std::size_t>(j)] = locked;
            SetImage(j, locked ? LockImage : Own(j));
        }
    } else {
        for (int j = kFirstGiftHat; j < s; ++j) lockedItems[static_cast<std::size_t>(j)] = false;
    }
    // Runs after the loop above so that, in Alt, the ad picture replaces the own picture of open
    // but unearned hats.
    UpdateLocksImages();
}

void HatDropdown::UpdateLocksImages() {
    for (int j = kFirstGiftHat; j <= kLastGiftHat; ++j) {
        const auto o = static_cast<std::size_t>(j);
        const bool locked = lockedItems[o], earned = ShowedAds[o];
        switch (flavour_) {
            case AdFlavour::Plain:
                // A hat both locked and earned matches neither branch and keeps its picture.
                if (locked && !earned) SetImage(j, LockImage);
                else if (!locked) SetImage(j, earned ? Own(j) : AdsImage);
                break;
            case AdFlavour::Alt:
                if (!locked && !earned) SetImage(j, AdsImage);
                break;
            case AdFlavour::NOads: SetImage(j, locked ? LockImage : Own(j)); break;
        }
    }
}

void HatDropdown::OnValueChanged() {
    if (!dropDown) return;
    const int v = dropDown->value();
    if (v >= 0 && v < kNoHat) {
        // A locked choice changes nothing on the pet: the hat worn before stays on.
        if (lockedItems[static_cast<std::size_t>(v)]) return;
        if (gardrobe) gardrobe->Pick(v);
        if (v == 1 && flavour_ != AdFlavour::Alt) UpdateLocksImages();
    } else if (v == kNoHat && gardrobe) {
        // The wardrobe also lands here when its ad request moves the list to "no hat" and that
        // change is reported to this method.
        gardrobe->TakeOff();
    }
}

void HatDropdown::UnlockedHat(AgePlayer* ageplayer, int indexUnlock) {
    if (!ageplayer || indexUnlock < kFirstGiftHat || indexUnlock > kLastGiftHat) return;
    const auto o = static_cast<std::size_t>(indexUnlock);
    // Alt skips the lock because StageLocks derives it: at stage 5 the gift is option 4, already
    // among the open options 0 to 4.
    if (flavour_ != AdFlavour::Alt) lockedItems[o] = false;
    if (flavour_ != AdFlavour::NOads) ShowedAds[o] = true;
    SetImage(indexUnlock, Own(indexUnlock));
}

// In NOads the ad picture does not last: the UpdateLocksImages call in NoGetRewardNewStage puts
// the hat's own picture back, so a declined gift is wearable there.
void HatDropdown::AddAds(AgePlayer* ageplayer, int indexUnlock) {
    if (!ageplayer || indexUnlock < kFirstGiftHat || indexUnlock > kLastGiftHat) return;
    const auto o = static_cast<std::size_t>(indexUnlock);
    lockedItems[o] = false;
    ShowedAds[o] = false;
    SetImage(indexUnlock, AdsImage);
}

void HatDropdown::GetRewardNewStage() {
    const int option = GiftOption();
    if (option < 0) return;
    UnlockedHat(agePlayer, option);
    // Alt needs no refresh here, as its Update redraws the pictures every frame.
    if (flavour_ != AdFlavour::Alt) UpdateLocksImages();
}

void HatDropdown::NoGetRewardNewStage() {
    // The Alt flavour offers no declined gift for an ad.
    const int option = GiftOption();
    if (option < 0 || flavour_ == AdFlavour::Alt) return;
    AddAds(agePlayer, option);
    UpdateLocksImages();
}

void HatDropdown::SavePrefs() {
    platform::PrefsStore* prefs = services().prefs;
    // Saving before the keys were loaded would overwrite the stored progress with the starting
    // flags.
    if (!prefs || !keysLoaded()) return;
    if (flavour_ == AdFlavour::Plain) {
        for (int j = kFirstGiftHat; j <= kLastGiftHat; ++j) {
            const auto o = static_cast<std::size_t>(j);
            prefs->SetInt(LockKey(j), lockedItems[o] ? 1 : 0);
            prefs->SetInt(AdKey(j), ShowedAds[o] ? 1 : 0);
        }
    } else if (flavour_ == AdFlavour::Alt) {
        for (int j = 0; j < kOptions; ++j) prefs->SetInt(kAltKey + std::to_string(j), ShowedAds[static_cast<std::size_t>(j)] ? 1 : 0);
    }
}

void HatDropdown::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("value", value);
    r.Field("gardrobe", gardrobe);
    ReflectAsset(r, "LockImage", LockImage);
    ReflectAsset(r, "AdsImage", AdsImage);
    r.Field("dropDown", dropDown);
    r.Field("agePlayer", agePlayer);
    r.Field("lockedItems", lockedItems);
    if (flavour_ != AdFlavour::NOads) r.Field("ShowedAds", ShowedAds);
    ReflectAsset(r, "hatImage", hatImage);
    ReflectAsset(r, "clownHatImage", clownHatImage);
    ReflectAsset(r, "povarHatImage", povarHatImage);
    ReflectAsset(r, "snailHatImage", snailHatImage);
    ReflectAsset(r, "carlsonHatImage", carlsonHatImage);
    ReflectAsset(r, "IndeecHatImage", IndeecHatImage);
    ReflectAssets(r, "optionsSprites", optionsSprites);
    ReflectAsset(r, "HatGiftImage", HatGiftImage);
    r.Op("OnValueChanged", this, &HatDropdown::OnValueChanged);
    r.Op("GetRewardNewStage", this, &HatDropdown::GetRewardNewStage);
    r.Op("NoGetRewardNewStage", this, &HatDropdown::NoGetRewardNewStage);
    r.Op("UpdateLocksImages", this, &HatDropdown::UpdateLocksImages);
    if (flavour_ != AdFlavour::NOads) r.Op("SavePrefs", this, &HatDropdown::SavePrefs);
    // The console names the option only: the age component is the drop-down's own.
    // (Not a structured binding: the web build's compiler cannot capture one in a lambda.)
    for (const auto& entry : {std::pair{"UnlockedHat", &HatDropdown::UnlockedHat}, std::pair{"AddAds", &HatDropdown::AddAds}}) {
        // Copied out and captured by value, since entry refers to a temporary list that ends with
        // the loop.
        const auto fn = entry.second;
        r.Op(entry.first, 1, [this, fn](const platform::OpArgs& a, std::string& error) -> std::string {
            int index = 0;
            // Only unparsable text reports an error; a number outside 1 to 6 is silently ignored
            // by the method called.
            if (!platform::detail::ParseArg(a[0], index)) error = "expects a whole number, got '" + a[0] + "'";
            else (this->*fn)(agePlayer, index);
            return {};
        });
    }
}

}  // namespace wumple
