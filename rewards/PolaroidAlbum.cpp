/*
 * Runs the slots of all three album flavours on parallel lists, where one index means the same
 * child of PolaroidAll throughout. LoadKeys builds the lists and reads the stored flags;
 * EnablePhoto then turns flags and stage into what each slot shows, and repeats this on every
 * Update. Taps maps the selected object back to an index, to request an ad or to fill the
 * full-screen view that FullScreenPhotoOpen shows. SavePrefs writes the flags back when that view
 * closes and through the base class's leave hook.
 */
#include "rewards/PolaroidAlbum.h"

#include <algorithm>
#include <string>

#include "core/AgePlayer.h"
#include "core/DevKeys.h"
#include "pet/ReflectHelpers.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "rewards/SelectedPhoto.h"
#include "rewards/ads.h"
#include "rewards/locks.h"
#include "services/AdReward.h"

namespace wumple {

using platform::GameObject;

namespace {

constexpr const char* kShownKey = "IsShowAds";
constexpr const char* kAskedKey = "PickBoolAds";
constexpr int kFreeSlots = 2;  // the gift box and the egg need no ad

void Show(GameObject* o, bool shown) {
    if (o) o->SetActive(shown);
}

// Null when the slot has no such marker. LoadKeys stores that null too, so the lists stay aligned
// by index and Show skips the gap.
template <class Marker>
GameObject* Marked(GameObject* slot) {
    auto* m = slot->GetComponentInChildren<Marker>(true);
    return m ? m->gameObject() : nullptr;
}

// A stored 1 sets the flag; anything else, or no key, leaves it unset.
bool StoredFlag(const platform::PrefsStore* prefs, const std::string& key) { return prefs && prefs->GetInt(key) == 1; }

}  // namespace

// Stage 4 gives slot 11, or slot 9 in an album of only 10 slots. An empty album gives -1 from
// stage 0 on, which unlocks nothing.
int PolaroidAlbum::LastUnlocked(int stage) const {
    constexpr int kLast[] = {1, 1, 5, 8, 11, 15, 19};
    const int all = static_cast<int>(ListOfSlides.size()) - 1;
    // From stage 7 every slot: a grown pet keeps the album it had (stages 9 on as 7 and 8).
    return stage < 0 ? kLast[0] : stage < 7 ? std::min(kLast[stage], all) : all;
}

void PolaroidAlbum::OnEnable() {
    if (pictures) pictures->Develop();
}

void PolaroidAlbum::Start() {
    Show(FullScreenObj, false);
    EnsureLoaded();
}

void PolaroidAlbum::LoadKeys() {
    // Emptied first, so a second run or lists filled beforehand cannot leave extra entries that
    // shift the indices.
    ListOfSlides.clear();
    PhotosList.clear();
    AdsList.clear();
    LoksList.clear();
    if (PolaroidAll)
        for (const auto& child : PolaroidAll->children()) {
            GameObject* slot = child.get();
            ListOfSlides.push_back(slot);
            PhotosList.push_back(Marked<SelectedPhoto>(slot));
            // Stays empty in the no-ads flavour, so reads of AdsList by index must sit behind
            // HasAds().
            if (HasAds()) AdsList.push_back(Marked<ads>(slot));
            LoksList.push_back(Marked<locks>(slot));
        }
    const std::size_t n = ListOfSlides.size();
    // Slots begin locked and unrevealed; EnablePhoto below opens those the stage has reached.
    BoolLocks.assign(n, true);
    PickBoolAds.assign(n, false);
    IsShowAds.assign(n, false);
    const platform::PrefsStore* prefs = services().prefs;
    if (HasAds())
        for (std::size_t i = 0; i < n; ++i) {
            // The key ends in the slot's position, as in IsShowAds5, so reordering the children of
            // PolaroidAll would move stored reveals to other pictures. Plain and Alt use the same
            // key names.
            const std::string index = std::to_string(i);
            IsShowAds[i] = StoredFlag(prefs, kShownKey + index);
            if (flavour_ == AdFlavour::Plain) PickBoolAds[i] = StoredFlag(prefs, kAskedKey + index);
        }
    // Runs after the stored flags are read, so it overrides them. The bound copes with an album of
    // fewer than two slots.
    for (std::size_t i = 0; i < std::min<std::size_t>(kFreeSlots, n); ++i) {
        if (HasAds()) Show(AdsList[i], false);
        Show(LoksList[i], false);
        BoolLocks[i] = false;
        // Marked as already requested as well as revealed, so Taps does not ask for an ad for a
        // free slot.
        PickBoolAds[i] = IsShowAds[i] = true;
    }
    EnablePhoto();
}

void PolaroidAlbum::EnablePhoto() {
    // The size check keeps a call made before LoadKeys has sized the flags from indexing past
    // their end.
    if (!AgePlayer_ || BoolLocks.size() != ListOfSlides.size()) return;
    const int stage = AgePlayer_->age;
    const std::size_t n = ListOfSlides.size();
    auto ad = [&](std::size_t i) { return HasAds() ? AdsList[i] : nullptr; };
    if (stage <= 1) {
        // Before hatching only the gift box and the egg show; the later reveals are forgotten.
        for (std::size_t i = kFreeSlots; i < n; ++i) {
            Show(ad(i), false);
            Show(LoksList[i], true);
            Show(PhotosList[i], false);
            // Cleared in memory here; the store follows at the next SavePrefs.
            if (HasAds()) IsShowAds[i] = false;
            if (flavour_ == AdFlavour::Alt) BoolLocks[i] = true;
        }
        return;
    }
    const int last = LastUnlocked(stage);
    for (std::size_t i = 0; i < n; ++i) {
        // At stage 3 this covers slots 0 to 8. Each shows either its picture or its ad button,
        // never both.
        if (static_cast<int>(i) <= last) {
            BoolLocks[i] = false;
            Show(LoksList[i], false);
            const bool shown = !HasAds() || IsShowAds[i];
            Show(PhotosList[i], shown);
            Show(ad(i), !shown);
        } else {
            Show(PhotosList[i], false);
            Show(ad(i), false);
            if (flavour_ != AdFlavour::Alt) Show(LoksList[i], true);
            if (flavour_ == AdFlavour::NOads) BoolLocks[i] = true;
        }
    }
}

int PolaroidAlbum::SlotOf(const GameObject* o, const std::vector<GameObject*>& list) const {
    // Without this, a null would match the first slot that lacks the marked child.
    if (!o) return -1;
    const auto it = std::find(list.begin(), list.end(), o);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

void PolaroidAlbum::Update() {
    // Comes before Taps, so a tap is judged by this frame's locks and ad buttons.
    EnablePhoto();
    Taps();
    if (HasAds()) ResetPickBool();
}

// Works from the current selection, not from a click event, so it repeats each frame while the
// pointer is over the interface and something stays selected. Both branches must therefore bear
// repetition.
void PolaroidAlbum::Taps() {
    const platform::EventSystem& events = scene().eventSystem();
    if (!events.IsPointerOverGameObject()) return;
    GameObject* selected = events.currentSelectedGameObject();
    if (!selected) return;
    // The pressed object stays selected after its button hides: only a shown button asks.
    if (const int i = HasAds() ? SlotOf(selected, AdsList) : -1;
        i >= 0 && selected->activeInHierarchy() && !PickBoolAds[static_cast<std::size_t>(i)]) {
        // Set before the ad is requested, so the following frames do not request it again. The
        // request itself reveals nothing: IsShowAds is left alone, and numberObjParentCount
        // records which slot is waiting.
        PickBoolAds[static_cast<std::size_t>(i)] = true;
        numberObjParentCount = i;
        isPlayedAdsPhoto = true;
        if (rewardHandler) rewardHandler->ShowAd();
    }
    // Only fills the full-screen view with the picture and its object name; FullScreenPhotoOpen
    // makes it visible. A locked slot leaves the earlier content in place.
    if (const int i = SlotOf(selected, ListOfSlides); i >= 0 && !BoolLocks[static_cast<std::size_t>(i)]) {
        SelectedObj = selected;
        SelectedImageObj = PhotosList[static_cast<std::size_t>(i)];
        auto* picture = SelectedImageObj ? SelectedImageObj->GetComponent<platform::Image>() : nullptr;
        if (ImageFullScreenObj && picture) ImageFullScreenObj->sprite = picture->sprite;
        if (TextFullImage && SelectedImageObj) TextFullImage->text = SelectedImageObj->name();
    }
}

void PolaroidAlbum::FullScreenPhotoOpen() {
    const GameObject* selected = scene().eventSystem().currentSelectedGameObject();
    bool open = false;
    for (std::size_t i = 0; i < ListOfSlides.size() && selected; ++i)
        if (ListOfSlides[i] && ListOfSlides[i]->name() == selected->name()) open = !BoolLocks[i];
    Show(FullScreenObj, open);
    EnablePhoto();
}

void PolaroidAlbum::FullScreenPhotoClose() {
    if (HasAds()) {
        SavePrefs();
        // SavePrefs only sets values in the store; this asks the store to save them.
        if (platform::PrefsStore* prefs = services().prefs; prefs && keysLoaded()) prefs->Save();
    }
    Show(FullScreenObj, false);
}

// The reverse of EnablePhoto: reads the flags from the overlays' own active state. A slot without
// an overlay counts as unlocked.
void PolaroidAlbum::Locks() {
    for (std::size_t i = 0; i < LoksList.size() && i < BoolLocks.size(); ++i)
        BoolLocks[i] = LoksList[i] && LoksList[i]->activeSelf();
}

void PolaroidAlbum::SavePrefs() {
    platform::PrefsStore* prefs = services().prefs;
    // Refused until the keys are loaded, so starting values cannot overwrite stored ones.
    if (!prefs || !keysLoaded() || !HasAds()) return;
    for (std::size_t i = 0; i < IsShowAds.size(); ++i) {
        const std::string index = std::to_string(i);
        prefs->SetInt(kShownKey + index, IsShowAds[i] ? 1 : 0);
        if (flavour_ == AdFlavour::Plain) prefs->SetInt(kAskedKey + index, PickBoolAds[i] ? 1 : 0);
    }
}

void PolaroidAlbum::ResetPickBool() {
    if (!DevResetPressed(*this)) return;
    // A slot asks again only while its ad button shows, so revealed pictures are unaffected. In
    // Plain the cleared flags reach the store with the next SavePrefs.
    std::fill(PickBoolAds.begin(), PickBoolAds.end(), false);
}

void PolaroidAlbum::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("PolaroidAll", PolaroidAll);
    r.Field("ListOfSlides", ListOfSlides);
    r.Field("PhotosList", PhotosList);
    if (HasAds()) r.Field("AdsList", AdsList);
    r.Field("LoksList", LoksList);
    r.Field("BoolLocks", BoolLocks);
    if (HasAds()) {
        r.Field("PickBoolAds", PickBoolAds);
        r.Field("IsShowAds", IsShowAds);
    }
    r.Field("FullScreenObj", FullScreenObj);
    r.Field("ImageFullScreenObj", ImageFullScreenObj);
    r.Field("TextFullImage", TextFullImage);
    r.Field("SelectedObj", SelectedObj);
    r.Field("SelectedImageObj", SelectedImageObj);
    r.Field("SelectedImageIMAGE", SelectedImageIMAGE);
    if (HasAds()) {
        r.Field("numberObjParentCount", numberObjParentCount);
        r.Field("isPlayedAdsPhoto", isPlayedAdsPhoto);
    }
    r.Field("AgePlayer_", AgePlayer_);
    // The member is the same in all flavours, but its reflected name is looked up by flavour.
    r.Field(AdNamesOf(flavour_).handlerField, rewardHandler);
    r.Op("FullScreenPhotoOpen", this, &PolaroidAlbum::FullScreenPhotoOpen);
    r.Op("FullScreenPhotoClose", this, &PolaroidAlbum::FullScreenPhotoClose);
    r.Op("EnablePhoto", this, &PolaroidAlbum::EnablePhoto);
    r.Op("Locks", this, &PolaroidAlbum::Locks);
    r.Op("SavePrefs", this, &PolaroidAlbum::SavePrefs);
    if (HasAds()) r.Op("ResetPickBool", this, &PolaroidAlbum::ResetPickBool);
}

}  // namespace wumple
