/*
 * Fills the house's photo album panel with one of two albums. BuildAlbum makes one set of
 * pictures, then builds either 24 ready polaroid slots or a memories list that starts with only a
 * hidden slide template and its settings. Both get a scrolling window and a hidden full-screen
 * view whose close button calls back into the album component. The polaroid album is also left in
 * Core, where BuildAdOffers looks for it, so the album has to be built before the offers.
 */
#include "scenes/AlbumBuilder.h"

#include <functional>
#include <string>
#include <utility>

#include "content/sprites/SpriteAtlas.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "pet/BackGroundSound.h"
#include "rewards/FullScreenPhoto.h"
#include "rewards/PhotoAlbum.h"
#include "rewards/PhotoAlbumAlt.h"
#include "rewards/PhotoAlbumDisableTouch.h"
#include "rewards/PhotoAlbumNoAds.h"
#include "rewards/SettingForVideoRecorder.h"
#include "rewards/ads.h"
#include "rewards/PhotoAlbumOfMemories.h"
#include "rewards/SelectedPhoto.h"
#include "rewards/Slide.h"
#include "rewards/locks.h"
#include "rooms/ChangeMenu.h"
#include "scenes/AlbumPictures.h"
#include "scenes/HouseBuilder.h"
#include "scenes/MainTuning.h"

namespace wumple {

using namespace platform;
using namespace main_scene;

namespace {

// 4:3, like the 256 x 192 memory textures and the 592 x 444 full-screen image, so a picture keeps
// its proportions in all three places.
constexpr Vec2 kPicture{180, 135};

struct FullView {
    GameObject* view;
    Image* image;
    Text* text;
};

// The full-screen view over the album: the picture, its name and a close button; hidden.
FullView BuildFullView(Scene& s, Kit& kit, GameObject* album, std::function<void()> close) {
    GameObject* view = UiImage(s, "FullScreen", album, {0.5f, 0.5f}, {0, 0}, {900, 560}, Color::Hex(0x3b2a33, 0.96f));
    view->GetComponent<Image>()->sprite = kit.icons->Get("button_wide");
    GameObject* frame = UiImage(s, "Frame", view, {0.5f, 0.5f}, {0, 22}, {616, 464}, Color::Hex(0xfffaf5));
    Image* image = UiImage(s, "ImageFull", frame, {0.5f, 0.5f}, {0, 0}, {592, 444}, Color::White())->GetComponent<Image>();
    image->raycastTarget = false;
    Text* text = UiText(s, "TextFull", view, {0.5f, 0}, {0, 8}, {600, 50}, "", 36);
    text->color = Color::Hex(0xfff1e6);
    text->bold = true;
    GameObject* closeButton = UiImage(s, "Close", view, {1, 1}, {-16, -16}, {64, 64}, Color::White());
    closeButton->GetComponent<Image>()->sprite = kit.icons->Get("close");
    UiButton(closeButton, std::move(close));
    view->SetActive(false);
    return {view, image, text};
}

// The component comes first because the close button's callback captures it; the view's parts are
// handed to it afterwards.
void BuildFullScreen(Scene& s, Kit& kit, Core& c, GameObject* album) {
    auto* full = album->AddComponent<FullScreenPhoto>();
    full->gameSound = c.gameSound;
    const FullView v = BuildFullView(s, kit, album, [full] { full->CloseFullScreen(); });
    full->fullScreenObj = v.view;
    full->ImageFull = v.image;
    full->textFull = v.text;
}

// A scrolling window on the album panel; returns the content the entries go on.
GameObject* ScrollView(Scene& s, GameObject* album, Vec2 size, float contentWidth) {
    GameObject* view = UiImage(s, "Scroll", album, {0.5f, 0}, {0, 24}, size, Color(1, 1, 1, 0.01f));
    auto* scroll = view->AddComponent<ScrollRect>();
    GameObject* content = s.CreateObject("Content", view);
    // Centres the entries: in an 840 wide window with 804 of content, (840 - 804) / 2 leaves 18 on
    // each side. The height starts as the window's own, and a list that needs more must raise it,
    // as BuildPolaroids does.
    RectTransform* rt = Place(content, {0, 1}, {(size.x - contentWidth) * 0.5f, 0}, {contentWidth, size.y});
    scroll->content = rt;
    return content;
}

GameObject* SlideTemplate(Scene& s, Kit& kit, GameObject* parent) {
    GameObject* slide = UiImage(s, "SlideTemplate", parent, {0, 1}, {0, 0}, {192, 168}, Color::Hex(0xfffaf5));
    GameObject* picture = UiImage(s, "Picture", slide, {0.5f, 1}, {0, -6}, kPicture, Color::White());
    picture->AddComponent<SelectedPhoto>();
    picture->GetComponent<Image>()->raycastTarget = false;
    Text* caption = UiText(s, "Caption", slide, {0.5f, 0}, {0, 2}, {180, 26}, "", 20);
    caption->color = kInk;
    GameObject* lock = s.CreateObject("Lock", slide);
    Place(lock, {0.5f, 1}, {0, -6}, kPicture);
    lock->AddComponent<locks>();
    UiIcon(s, kit, "Icon", lock, "lock", {0.5f, 0.5f}, {0, 0}, {64, 64});
    auto* sl = slide->AddComponent<Slide>();
    sl->lockImage = lock;
    slide->SetActive(false);
    slide->MarkTemplate();
    return slide;
}

void BuildMemories(Scene& s, Kit& kit, Core& c, GameObject* album, const MemoryPicturesPtr& pictures,
                   ChangeMenu* menu) {
    Text* title = UiText(s, "Title", album, {0.5f, 1}, {0, -22}, {700, 56}, "Memories", 42);
    title->color = kInk;
    title->bold = true;
    auto* memories = album->AddComponent<PhotoAlbumOfMemories>();
    memories->agePlayer = c.agePlayer;
    memories->pictures = pictures;
    memories->columns = 4;
    memories->cellSize = {204, 178};
    // Four cells of 204 less the 12 gap that would follow the last slide, since a slide is 192
    // wide: 804.
    GameObject* content = ScrollView(s, album, {840, 448}, 4 * 204 - 12);
    memories->contentParent = content;
    // The template stays off the list, so a rebuild never copies a copy.
    GameObject* templates = s.CreateObject("Templates", album);
    templates->SetActive(false);
    memories->slideTemplate = SlideTemplate(s, kit, templates);
    if (menu) menu->photoAlbumOfMemories = memories;
}

// The polaroids' slots by stage: the gift box, the egg, then four, three, three, four, four and
// four slots for stages 2 to 7. A stage's fourth slot shows its first picture mirrored.
constexpr int kPolaroids = 24;
// Entry n is the first slot of stage n and entry n + 1 is its end, so the closing kPolaroids is
// what bounds stage 7.
constexpr int kFirstSlotOfStage[] = {0, 1, 2, 6, 9, 12, 16, 20, kPolaroids};

struct PolaroidShot {
    int memory;
    bool mirrored;
    std::string caption;
};

// Finds the stage by walking the table, then k as the place within the stage. Slot 5 gives stage 2
// and k 3: memory 2 + 0 + 0 = 2, mirrored, "Age2 posing". Slot 13 gives stage 5 and k 1: memory 2
// + 9 + 1 = 12, "Age5 dancing". The slot must be below kPolaroids, or the walk would run off the
// table.
PolaroidShot ShotOf(int slot) {
    if (slot == 0) return {0, false, "The gift box"};
    if (slot == 1) return {1, false, "The egg"};
    int stage = 2;
    while (slot >= kFirstSlotOfStage[stage + 1]) ++stage;
    const int k = slot - kFirstSlotOfStage[stage];
    static const char* const kPoses[] = {"sitting", "dancing", "asleep", "posing"};
    // The memory index follows the order ShotFor uses in AlbumPictures.cpp, three pictures a stage
    // after the first two, so the two formulas must change together.
    return {2 + 3 * (stage - 2) + k % 3, k >= 3, "Age" + std::to_string(stage) + " " + kPoses[k]};
}

// The sprite of a slot: the memory's, or the same picture facing the other way.
SpritePtr PolaroidSprite(const MemoryPicturesPtr& pictures, const PolaroidShot& shot) {
    if (static_cast<std::size_t>(shot.memory) >= pictures->pictures.size()) return nullptr;
    const SpritePtr& memory = pictures->pictures[static_cast<std::size_t>(shot.memory)];
    if (!shot.mirrored) return memory;
    // A copy, because the original belongs to the shared list. It still points at the same
    // texture, so pixels rendered later show up in both.
    auto flipped = std::make_shared<Sprite>(*memory);
    flipped->name += "_Mirrored";
    // Swapping only the horizontal ends flips left and right and leaves the vertical order alone.
    std::swap(flipped->uvMin.x, flipped->uvMax.x);
    return flipped;
}

PolaroidAlbum* AddPolaroids(AdFlavour ads, GameObject* album) {
    switch (ads) {
        case AdFlavour::Plain: return album->AddComponent<PhotoAlbum>();
        case AdFlavour::Alt: return album->AddComponent<PhotoAlbumAlt>();
        default: return album->AddComponent<PhotoAlbumNoAds>();
    }
}

void BuildPolaroids(Scene& s, Kit& kit, Core& c, GameObject* album, const MemoryPicturesPtr& pictures,
                    AdFlavour flavour) {
    Text* title = UiText(s, "Title", album, {0.5f, 1}, {0, -22}, {700, 56}, "Photo album", 42);
    title->color = kInk;
    title->bold = true;
    PolaroidAlbum* p = AddPolaroids(flavour, album);
    p->AgePlayer_ = c.agePlayer;
    p->pictures = pictures;
    constexpr int kColumns = 4;
    constexpr Vec2 kCell{204, 206};
    GameObject* all = ScrollView(s, album, {840, 448}, kColumns * kCell.x - 12);
    all->SetName("PolaroidAll");
    for (int i = 0; i < kPolaroids; ++i) {
        const PolaroidShot shot = ShotOf(i);
        // Slot 5 is column 1, row 1, so it lands at (204, -206): y goes down from the top-left
        // corner.
        GameObject* slot = UiImage(s, "Polaroid" + std::to_string(i), all, {0, 1},
                                   {kCell.x * float(i % kColumns), -kCell.y * float(i / kColumns)}, {192, 196},
                                   Color::Hex(0xfffaf5));
        slot->GetComponent<Image>()->sprite = kit.icons->Get("button_wide");
        UiButton(slot, [p] { p->FullScreenPhotoOpen(); });
        // The caption travels as the object's name; no text on the slot shows it.
        GameObject* picture = UiImage(s, shot.caption, slot, {0.5f, 1}, {0, -8}, kPicture, Color::White());
        picture->AddComponent<SelectedPhoto>();
        picture->GetComponent<Image>()->sprite = PolaroidSprite(pictures, shot);
        picture->GetComponent<Image>()->raycastTarget = false;
        GameObject* lock = s.CreateObject("Lock", slot);
        Place(lock, {0.5f, 1}, {0, -8}, kPicture);
        lock->AddComponent<locks>();
        UiIcon(s, kit, "Icon", lock, "lock", {0.5f, 0.5f}, {0, 0}, {64, 64});
        if (flavour != AdFlavour::NOads) {
            // Pressed, not clicked: the album reads the pressed object every frame.
            GameObject* ad = UiImage(s, "Ads", slot, {0.5f, 1}, {0, -40}, {88, 72}, Color::White());
            ad->GetComponent<Image>()->sprite = kit.icons->Get("ad_video");
            ad->AddComponent<ads>();
            ad->SetActive(false);
        }
    }
    // ScrollView made the content only as high as the window. Here it grows to whole rows, rounded
    // up: (24 + 3) / 4 = 6 rows of 206 make 1236, against a window of 448.
    if (auto* rt = all->GetComponent<RectTransform>()) rt->sizeDelta.y = kCell.y * float((kPolaroids + kColumns - 1) / kColumns);
    p->PolaroidAll = all;
    const FullView v = BuildFullView(s, kit, album, [p] { p->FullScreenPhotoClose(); });
    p->FullScreenObj = v.view;
    p->ImageFullScreenObj = v.image;
    p->TextFullImage = v.text;
    // BuildAdOffers reads this to link the album with the reward handler; while it is null that
    // link is skipped.
    c.polaroidAlbum = p;
}

// For recording promotional video: the switch hides the interface and keeps the music silent.
void BuildVideoRecorder(Scene& s, Core& c) {
    auto* rec = s.CreateObject("SettingForVideoRecorder")->AddComponent<SettingForVideoRecorder>();
    rec->disableUI.push_back(c.canvas);
    rec->backGroundSound = c.music;
    if (c.music) rec->audioSource = c.music->audioSource;
}

}  // namespace

void BuildAlbum(Scene& s, std::shared_ptr<GameAssets> assets, Core& c, const HouseParts& house, const MainTuning& t,
                AdFlavour ads) {
    // Comes before the panel check, so the recorder exists even in a house without an album.
    BuildVideoRecorder(s, c);
    GameObject* album = house.photoAlbum;
    if (!album) return;
    Kit& kit = *assets;
    album->AddComponent<PhotoAlbumDisableTouch>();
    MemoryPicturesPtr pictures = MakeMemoryPictures(assets, &s.services(), s.renderSettings());
    // Any other tuning value falls back to the memories.
    const bool polaroids = t.album == "polaroid";
    if (polaroids) {
        BuildPolaroids(s, kit, c, album, pictures, ads);
    } else {
        BuildMemories(s, kit, c, album, pictures, house.changeMenu);
    }
    // The close button over the list, the full-screen view over everything.
    if (GameObject* close = album->Find("Close")) close->SetAsLastSibling();
    // The polaroids' view was built before the close button moved to the front, so it has to be
    // raised again. The memories' view is created after that move and already comes last.
    if (polaroids) {
        if (GameObject* view = album->Find("FullScreen")) view->SetAsLastSibling();
    } else {
        BuildFullScreen(s, kit, c, album);
    }
}

}  // namespace wumple
