/*
 * Puts the mini-games into the main scene in two steps that share Core. BuildMiniGamesCore makes
 * the play timer and the cloud that shows the wish to play, and leaves both components in Core;
 * BuildMiniGameLauncher then makes the drop-down and gives its launcher that timer, so it has to
 * run second. Both copy pointers out of Core as they stand, so the pet, the canvas, the menus and
 * the rest must be set before the call that reads them.
 */
#include "scenes/MiniGameLauncherBuilder.h"

#include "core/AgePlayer.h"
#include "core/EnableMenuAge.h"
#include "core/Loading.h"
#include "minigames/CloudGame.h"
#include "minigames/CloudsMessageGame.h"
#include "minigames/MiniGameDropDown.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "rooms/FoodButton.h"
#include "rooms/ReflectCalls.h"
#include "scenes/MiniGameTuning.h"

namespace wumple::main_scene {

using namespace platform;

void BuildMiniGamesCore(Scene& s, Kit& kit, Core& c, const MiniGameTuning& t) {
    GameObject* o = s.CreateObject("MiniGames");
    c.cloudGame = o->AddComponent<CloudGame>();
    c.cloudGame->needGameCloudTime = t.needGameCloudTime;

    // The play-wish cloud over the pet, on the other side from the need cloud.
    GameObject* cloud = UiImage(s, "CloudGame", c.canvas, {0.5f, 0.5f}, {-170, 170}, {150, 110}, Color(1, 1, 1, 0.94f));
    auto* img = cloud->GetComponent<Image>();
    img->sprite = kit.icons->Get("cloud");
    img->raycastTarget = false;
    UiIcon(s, kit, "Picture", cloud, "game2", {0.5f, 0.5f}, {0, 4}, {64, 64});
    cloud->SetActive(false);
    // The component sits on the MiniGames object and not on the cloud, so hiding the cloud does
    // not switch it off.
    auto* wish = o->AddComponent<CloudsMessageGame>();
    wish->cloudGame = cloud;
    wish->timeForOpenCloud = t.timeForOpenCloud;
    wish->wumple = c.wumple;
    wish->agePlayer = c.agePlayer;
    wish->tutorialWumple = c.tutorial;
    wish->follow = c.pet;
    wish->followOffset = {0, 1.0f, 0};
    wish->canvasOffset = {-130, 40};
    // Holds the scene by reference, so it must not be called once the scene is gone.
    wish->toCanvas = [&s](Vec3 world, Vec2& out) { return CanvasPointOf(s, world, out); };
    c.cloudsMessageGame = wish;
}

void BuildMiniGameLauncher(Scene& s, Kit& kit, Core& c, const MiniGameTuning& t) {
    GameObject* box = UiImage(s, "MiniGameDropDown", c.canvas, {1, 1}, {-430, -20}, {190, 60}, Color::Hex(0xfff7f0, 0.95f));
    box->GetComponent<Image>()->sprite = kit.icons->Get("button_wide");
    auto* dropdown = box->AddComponent<Dropdown>();
    dropdown->targetGraphic = box->GetComponent<Image>();
    dropdown->itemHeight = 48;
    dropdown->placeholder = t.placeholder;
    const char* pictures[] = {"game1", "game2", "game3"};
    // The pictures array holds three names, so t.captions may have at most three entries; each
    // caption takes the picture at its own index.
    for (std::size_t i = 0; i < t.captions.size(); ++i) {
        dropdown->options.push_back(t.captions[i]);
        dropdown->optionImages.push_back(kit.icons->Get(pictures[i]));
    }
    // Usable once the tutorial is over, as the other menus.
    dropdown->interactable = false;

    auto* launcher = box->AddComponent<MiniGameDropDown>();
    launcher->dropdown = dropdown;
    launcher->saveAllPrefs = c.saveAll;
    launcher->loading = c.loading;
    launcher->tutorialNeedMiniGames = ComponentOfType(c.agePlayer->tutorialObject, "TutorialNeedMiniGames");
    launcher->cloudGame = c.cloudGame;
    launcher->wumple = c.wumple;
    launcher->agePlayer = c.agePlayer;
    // The list is taken once, here: a FoodButton added to the scene later would not be in it.
    launcher->foodsButtons = s.FindComponents<FoodButton>();
    launcher->missionsPrefs = c.missionsPrefs;
    launcher->managerMissions = c.managerMissions;
    dropdown->onValueChanged.AddListener([launcher](int) { launcher->OnValueChangedAPG(); });

    c.menus->deactivateDropdowns.push_back(dropdown);
    c.menus->deactivateMenu.push_back(box);
    // The way out is seen over every menu.
    if (c.loading) {
        // Done last, since the box made above would otherwise come after them on the canvas.
        if (c.loading->progressBar) c.loading->progressBar->SetAsLastSibling();
        if (c.loading->progressImage) c.loading->progressImage->gameObject()->SetAsLastSibling();
    }
}

}  // namespace wumple::main_scene
