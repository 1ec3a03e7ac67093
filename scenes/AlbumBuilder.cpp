#include "scenes/AlbumBuilder.h"

#include <string>

#include "content/sprites/SpriteAtlas.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "rewards/FullScreenPhoto.h"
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

const Color kInk = Color::Hex(0x6b4a3b);
constexpr Vec2 kPicture{180, 135};

// The full-screen view over the album: the picture, its name and a close button.
FullScreenPhoto* BuildFullScreen(Scene& s, Kit& kit, Core& c, GameObject* album) {
    auto* full = album->AddComponent<FullScreenPhoto>();
    full->gameSound = c.gameSound;
    GameObject* view = UiImage(s, "FullScreen", album, {0.5f, 0.5f}, {0, 0}, {900, 560}, Color::Hex(0x3b2a33, 0.96f));
    view->GetComponent<Image>()->sprite = kit.icons->Get("button_wide");
    GameObject* frame = UiImage(s, "Frame", view, {0.5f, 0.5f}, {0, 22}, {616, 464}, Color::Hex(0xfffaf5));
    full->ImageFull = UiImage(s, "ImageFull", frame, {0.5f, 0.5f}, {0, 0}, {592, 444}, Color::White())->GetComponent<Image>();
    full->ImageFull->raycastTarget = false;
    full->textFull = UiText(s, "TextFull", view, {0.5f, 0}, {0, 8}, {600, 50}, "", 36);
    full->textFull->color = Color::Hex(0xfff1e6);
    full->textFull->bold = true;
    GameObject* close = UiImage(s, "Close", view, {1, 1}, {-16, -16}, {64, 64}, Color::White());
    close->GetComponent<Image>()->sprite = kit.icons->Get("close");
    UiButton(close, [full] { full->CloseFullScreen(); });
    view->SetActive(false);
    full->fullScreenObj = view;
    return full;
}

// A scrolling window on the album panel; returns the content the entries go on.
GameObject* ScrollView(Scene& s, GameObject* album, Vec2 size, float contentWidth) {
    GameObject* view = UiImage(s, "Scroll", album, {0.5f, 0}, {0, 24}, size, Color(1, 1, 1, 0.01f));
    auto* scroll = view->AddComponent<ScrollRect>();
    GameObject* content = s.CreateObject("Content", view);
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
    GameObject* content = ScrollView(s, album, {840, 448}, 4 * 204 - 12);
    memories->contentParent = content;
    // The template stays off the list, so a rebuild never copies a copy.
    GameObject* templates = s.CreateObject("Templates", album);
    templates->SetActive(false);
    memories->slideTemplate = SlideTemplate(s, kit, templates);
    if (menu) menu->photoAlbumOfMemories = memories;
}

}  // namespace

void BuildAlbum(Scene& s, std::shared_ptr<GameAssets> assets, Core& c, const HouseParts& house, const MainTuning& t) {
    GameObject* album = house.photoAlbum;
    if (!album) return;
    Kit& kit = *assets;
    MemoryPicturesPtr pictures = MakeMemoryPictures(assets, &s.services(), s.renderSettings());
    (void)t;
    BuildMemories(s, kit, c, album, pictures, house.changeMenu);
    // The close button over the list, the full-screen view over everything.
    if (GameObject* close = album->Find("Close")) close->SetAsLastSibling();
    BuildFullScreen(s, kit, c, album);
}

}  // namespace wumple
