/*
 * Builds the scene that tells the end of the story: one page for each line of the tuning, each
 * with a picture above its text, plus arrows, a new game button, a review button and a loading
 * screen. BuildEndGameScene sets the light before it makes the memory pictures, since they are
 * given the render settings, and develops them before the pages take their sprites. The pages,
 * buttons and loading screen are handed to the EndGame component on the canvas, and the button
 * handlers call back into it.
 */
#include "scenes/EndGameScene.h"

#include <algorithm>
#include <array>
#include <string>

#include "content/sprites/SpriteAtlas.h"
#include "core/EndGame.h"
#include "core/Loading.h"
#include "core/ResetGame.h"
#include "platform/render/RenderSettings.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/AlbumPictures.h"
#include "scenes/SceneRegistry.h"
#include "scenes/ServicesBuilder.h"
#include "services/InAppReview.h"

namespace wumple {

using namespace platform;
using namespace main_scene;

namespace {

// The memories each page shows, in story order: the gift box, the egg, the piglet, a pig half
// grown, and the grown pig on its way (the last page always shows that one).
constexpr std::array<int, 5> kPagePictures = {0, 1, 2, 18, 33};

// The last page takes the last picture, however many pages there are. Five pages show 0, 1, 2, 18,
// 33; three show 0, 1, 33; with seven, pages 4 and 5 repeat 18 before the 33. The cap at size - 2
// keeps the last picture out of the earlier pages.
int PictureOf(int page, int pages) {
    if (page == pages - 1) return kPagePictures.back();
    return kPagePictures[static_cast<std::size_t>(std::min(page, static_cast<int>(kPagePictures.size()) - 2))];
}

GameObject* BuildPage(Scene& s, GameObject* parent, int i, const std::string& line, const SpritePtr& picture) {
    GameObject* page = s.CreateObject("Page" + std::to_string(i), parent);
    Place(page, {0.5f, 0.5f}, {0, 20}, {1000, 600});
    // The picture as a polaroid in its white frame.
    GameObject* frame = UiImage(s, "Frame", page, {0.5f, 1}, {0, -10}, {540, 430}, Color::White());
    frame->GetComponent<Image>()->raycastTarget = false;
    // The photo leaves 20 of white at the top and at each side, and 430 - 20 - 375 = 35 at the
    // bottom, which gives the polaroid look.
    GameObject* photo = UiImage(s, "Picture", frame, {0.5f, 1}, {0, -20}, {500, 375}, Color::White());
    auto* img = photo->GetComponent<Image>();
    img->sprite = picture;
    img->raycastTarget = false;
    Text* t = UiText(s, "Line", page, {0.5f, 0}, {0, 40}, {1000, 90}, line, 36);
    t->color = kInk;
    t->bold = true;
    t->raycastTarget = false;
    return page;
}

GameObject* ArrowButton(Scene& s, Kit& kit, const std::string& name, GameObject* canvas, float x, const char* icon,
                        std::function<void()> onClick) {
    GameObject* arrow = UiImage(s, name, canvas, {0.5f, 0.5f}, {x, 20}, {110, 110}, Color::Hex(0xfff7f0, 0.95f));
    arrow->GetComponent<Image>()->sprite = kit.icons->Get("button_round");
    UiIcon(s, kit, "Icon", arrow, icon, {0.5f, 0.5f}, {0, 0}, {70, 70});
    UiButton(arrow, std::move(onClick));
    return arrow;
}

}  // namespace

void BuildEndGameScene(Scene& s, const GameConfig& config) {
    // Without a tuning or assets in the config, the shipped tuning and a fresh asset set stand in,
    // so the scene can also be built on its own. The kit is a reference into the assets, so the
    // shared pointer must be held while it is used.
    const MainTuning tuning = config.main ? *config.main : ShippedTuning();
    std::shared_ptr<GameAssets> assets = config.assets ? config.assets : std::make_shared<GameAssets>();
    Kit& kit = *assets;
    // The house's warm light, so the story's pictures look like the album's.
    RenderSettings& rs = s.renderSettings();
    rs.ambientColor = Color::Hex(0xf3e6da);
    rs.ambientIntensity = 0.95f;
    rs.skyColor = Color::Hex(0xfff6ea);
    rs.groundColor = Color::Hex(0xc9a88c);
    rs.backgroundColor = Color::Hex(0xffe9d6);
    MainCamera(s, {0, 1, 3}, {0, 1, 0}, 45);

    // One request across the change of scene: a run that starts here makes it.
    s.CreateObject("ResetGame")->AddComponent<ResetGame>();
    BuildSocialSdk(s);

    GameObject* canvas = s.CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    GameObject* back = UiImage(s, "Backdrop", canvas, {0.5f, 0.5f}, {0, 0}, {2600, 1400}, Color::Hex(0xffe3cf));
    back->GetComponent<Image>()->raycastTarget = false;

    auto* story = canvas->AddComponent<EndGame>();
    MemoryPicturesPtr pictures = MakeMemoryPictures(assets, &s.services(), s.renderSettings());
    pictures->Develop();
    const auto pages = static_cast<int>(tuning.storyPages.size());
    // The pages are added in story order, so the index in EndStoryList is the page number. A
    // tuning with no pages leaves the list empty.
    for (int i = 0; i < pages; ++i)
        story->EndStoryList.push_back(BuildPage(s, canvas, i, tuning.storyPages[static_cast<std::size_t>(i)],
                                                pictures->pictures[static_cast<std::size_t>(PictureOf(i, pages))]));

    // The handlers hold a plain pointer to the story, which sits on the canvas that also carries
    // the buttons.
    story->ArrowLeft = ArrowButton(s, kit, "ArrowLeft", canvas, -560, "arrow_left", [story] { story->PickBackArrow(); });
    story->ArrowRight = ArrowButton(s, kit, "ArrowRight", canvas, 560, "arrow_right", [story] { story->PickNextArrow(); });
    GameObject* newGame =
        TextButton(s, kit, "StartNewGame", canvas, {1, 0}, {-40, 30}, "New game", Color::Hex(0x7bc86c), [story] {
            story->PickNewGame();
        })->gameObject();
    story->StartNewGame = newGame;

    // The review prompt beside it, where the device has a store to ask.
    auto* review = canvas->AddComponent<InAppReview>();
    review->reviewButton =
        TextButton(s, kit, "Review", canvas, {0, 0}, {40, 30}, "Rate us", Color::Hex(0xffb067), [review] { review->Review(); })
            ->gameObject();

    // Built last, so it comes after the pages and buttons among the canvas's children and is drawn
    // over them.
    story->loading = BuildLoadingScreen(s, canvas);
}

}  // namespace wumple
