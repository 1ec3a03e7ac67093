// What the files that build the main scene share: the content kit, the components that other
// areas wire to, and small helpers for shapes and UI rects.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "scenes/GameAssets.h"
#include "platform/math/Math.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

namespace wumple::platform {
class Scene;
class GameObject;
class RectTransform;
class Text;
class Slider;
class AudioSource;
class Image;
class Button;
}  // namespace wumple::platform

namespace wumple::content {
class ModelBuilder;
}

namespace wumple {

class TimeGame;
class SpeedValueParam;
class ParametrsMain;
class Bedroom;
class Wumple;
class AgeFloat;
class AgePlayer;
class FocusPauseFloatAge;
class EnableMenuAge;
class SaveAllPrefs;
class TutorialWumple;
class TutorialPrefs;
class GameSound;
class UI_Sounds;
class BackGroundSound;
class MainEmocions;
class ScoreCoinsMain;
class MissionCoin;
class ManagerMissions;
class MissionsPrefs;
class CloudMissions;
class CoinMenuAnim;
class Gift;
class AgeIconsProgressMenu;
class Kaka;
class HospitalMove;
class GardrobeHats;
class HatDropdown;
class PolaroidAlbum;
class AgeReward;
class StoreMain;
class StoreSaveLoad;
class Loading;
class CloudGame;
class CloudsMessageGame;

namespace main_scene {

// Warm dark brown for text on the menus' light panels.
inline constexpr platform::Color kInk = platform::Color::Hex(0x6b4a3b);

constexpr int kStageCount = 14;  // gift box, egg, eleven growing stages, the last stage

using Kit = GameAssets;

// Components that more than one area of the scene wires to.
struct Core {
    TimeGame* timeGame = nullptr;
    SpeedValueParam* speed = nullptr;
    ParametrsMain* amounts = nullptr;
    Bedroom* bedroom = nullptr;
    Wumple* wumple = nullptr;
    AgeFloat* ageFloat = nullptr;
    AgePlayer* agePlayer = nullptr;
    FocusPauseFloatAge* focusAge = nullptr;
    EnableMenuAge* menus = nullptr;
    SaveAllPrefs* saveAll = nullptr;
    TutorialWumple* tutorial = nullptr;
    TutorialPrefs* tutorialPrefs = nullptr;

    platform::GameObject* pet = nullptr;     // parent of the stage models
    platform::GameObject* canvas = nullptr;  // the main UI canvas
    platform::AudioSource* voice = nullptr;    // the pet's emotion source
    platform::AudioSource* effects = nullptr;  // general effects
    GameSound* gameSound = nullptr;
    UI_Sounds* uiSounds = nullptr;
    BackGroundSound* music = nullptr;
    MainEmocions* emotions = nullptr;
    ScoreCoinsMain* wallet = nullptr;
    MissionCoin* missionCoin = nullptr;  // on the missions object, made before the wallet
    ManagerMissions* managerMissions = nullptr;
    MissionsPrefs* missionsPrefs = nullptr;
    CloudMissions* cloudMissions = nullptr;
    CoinMenuAnim* coinMenu = nullptr;
    Gift* gift = nullptr;
    AgeIconsProgressMenu* rewardMenuIcons = nullptr;
    Kaka* kaka = nullptr;
    HospitalMove* hospital = nullptr;
    GardrobeHats* gardrobeHats = nullptr;  // the stage wardrobe, when the scene shows it
    AgeReward* ageReward = nullptr;
    HatDropdown* rewardDropdown = nullptr;  // the reward wardrobe's, when the scene shows it
    PolaroidAlbum* polaroidAlbum = nullptr;  // when the scene shows the polaroid album
    StoreMain* storeMain = nullptr;
    StoreSaveLoad* storeSaves[4] = {};  // kitchen, bathroom, bedroom, living room
    Loading* loading = nullptr;
    CloudGame* cloudGame = nullptr;
    CloudsMessageGame* cloudsMessageGame = nullptr;
};

// The scene's main camera at `pos` looking at `target`, with the ray caster that lets the
// pointer reach 3D colliders.
platform::GameObject* MainCamera(platform::Scene& s, platform::Vec3 pos, platform::Vec3 target, float fieldOfView);
// The pig of a growing stage (2 .. the last), as the scene and the album's pictures show it.
platform::GameObject* BuildStagePig(content::ModelBuilder& b, platform::GameObject* parent, int stage,
                                    const std::string& name);
// The glossy pill for an image of this tint: the pink one under light tints (panels), a white one
// under coloured tints (buttons), which would turn muddy over the pink.
const char* PillSprite(platform::Color tint);
// How wide the pet's basket is at a stage (1 = as built), so the stage's pig fits on it.
float BasketWidth(int stage);

platform::GameObject* Shape(platform::Scene& s, const std::string& name, platform::GameObject* parent,
                            const platform::MeshPtr& mesh, platform::MaterialPtr mat, platform::Vec3 pos,
                            platform::Vec3 scale = {1, 1, 1});

// UI rects in canvas units (1280 x 720, y up): anchor and pivot at `anchor`, offset `pos`.
platform::RectTransform* Place(platform::GameObject* o, platform::Vec2 anchor, platform::Vec2 pos,
                               platform::Vec2 size);
platform::GameObject* UiImage(platform::Scene& s, const std::string& name, platform::GameObject* parent,
                              platform::Vec2 anchor, platform::Vec2 pos, platform::Vec2 size, platform::Color color);
platform::Text* UiText(platform::Scene& s, const std::string& name, platform::GameObject* parent,
                       platform::Vec2 anchor, platform::Vec2 pos, platform::Vec2 size, const std::string& text,
                       int fontSize);
// A sprite from the icon atlas, kept in shape; it only shows, presses go through it.
platform::Image* UiIcon(platform::Scene& s, Kit& kit, const std::string& name, platform::GameObject* parent,
                        const std::string& sprite, platform::Vec2 anchor, platform::Vec2 pos, platform::Vec2 size);
// A hint bubble in the menus' glossy style: a cream pill with bold ink text. It only reads:
// presses go through it to what it points at. Starts hidden.
platform::GameObject* UiHint(platform::Scene& s, Kit& kit, const std::string& name, platform::GameObject* parent,
                             platform::Vec2 anchor, platform::Vec2 pos, platform::Vec2 size, const std::string& text,
                             int fontSize = 28);
// Where a point of the room shows on the canvas, as an anchored position from the canvas's
// centre (the canvas is laid out for 1280x720); false without a main camera or behind it.
bool CanvasPointOf(platform::Scene& s, platform::Vec3 world, platform::Vec2& out);
// Makes the object a button over its image.
platform::Button* UiButton(platform::GameObject* o, std::function<void()> onClick);
// The loading screen's bar along the bottom of the canvas, hidden until a scene loads.
Loading* BuildLoadingScreen(platform::Scene& s, platform::GameObject* canvas);
platform::Slider* UiSlider(platform::Scene& s, const std::string& name, platform::GameObject* parent,
                           platform::Vec2 anchor, platform::Vec2 pos, platform::Vec2 size);
// A line of ink text on a card, placed from the card's top; presses go through it.
platform::Text* InkText(platform::Scene& s, const std::string& name, platform::GameObject* parent, platform::Vec2 pos,
                        platform::Vec2 size, const std::string& text, int fontSize, bool bold);
// A cream card centred on its parent, in the menus' glossy style.
platform::GameObject* CardPanel(platform::Scene& s, Kit& kit, const std::string& name, platform::GameObject* parent,
                                platform::Vec2 size);
// A glossy pill of the colour with a bold white caption.
platform::Button* TextButton(platform::Scene& s, Kit& kit, const std::string& name, platform::GameObject* parent,
                             platform::Vec2 anchor, platform::Vec2 pos, const std::string& caption,
                             platform::Color color, std::function<void()> onClick);

}  // namespace main_scene
}  // namespace wumple
