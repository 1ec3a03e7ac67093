// What the files that build the creature scene share: the components the areas wire to, and
// the layout of the room they agree on.
#pragma once

#include <vector>

#include "scenes/CreatureTuning.h"
#include "scenes/MainSceneParts.h"

namespace wumple {

class ZB_TimeGame;
class ZB_SpeedValueParam;
class ZB_Wumple;
class ZB_Sleep;
class ZB_DayNight;
class ZB_TutParams;
class ZB_LoadSavePrefs;
class ZB_NewGame;
class ZB_Tutorial;
class Attack;
class AnalyticsEvents;
class Levels;
class ZB_Development;
class ZB_Experience;
class ZB_ScoreCoinsMain;
class NextLevel;
class NextExperience;
class ZB_GetReward;
class ZB_GetCoins;
class ZB_GetExperience;
class ZB_AgeIcon;
class ZB_TouchHappy;
class ZB_HappyButtons;
class ZB_Sounds;
class Room_sounds;
class UI_Sounds;
class DayNight;
class Parasite_Animation;
class StartAttack;
class WallFall;
class CM_Instantiate;
class Attack_timer;
class SignalLight;
class AttackSound;
class Weapon;
class Attack_Disable_Buttons;
class ZB_Store_Kitchen;
class ZB_StoreOpenClose;
class ZB_FoodButton;
class ZB_Gubka_Drag_Drop;
class ZB_Dush_UpDown;
class Shpric;

namespace creature_scene {

using main_scene::Kit;

// The components that more than one area wires to, in the order the core creates them.
struct Core {
    // The mode's heart, on one always-active object in the order its frames must run.
    ZB_TimeGame* timeGame = nullptr;
    ZB_SpeedValueParam* speed = nullptr;
    ZB_Wumple* wumple = nullptr;
    ZB_Sleep* sleep = nullptr;
    ZB_DayNight* dayNight = nullptr;
    ZB_TutParams* tutParams = nullptr;
    ZB_LoadSavePrefs* saves = nullptr;
    ZB_NewGame* newGame = nullptr;
    ZB_Tutorial* tutorial = nullptr;
    Attack* attack = nullptr;
    AnalyticsEvents* analytics = nullptr;
    DayNight* lighting = nullptr;

    // Progression.
    Levels* levels = nullptr;
    ZB_Development* development = nullptr;
    ZB_Experience* experience = nullptr;
    ZB_ScoreCoinsMain* wallet = nullptr;
    NextLevel* nextLevel = nullptr;
    NextExperience* nextExperience = nullptr;
    ZB_GetReward* reward = nullptr;
    ZB_GetCoins* coins = nullptr;
    ZB_GetExperience* experienceFlight = nullptr;
    ZB_TouchHappy* touchHappy = nullptr;
    ZB_HappyButtons* happyButtons = nullptr;
    ZB_AgeIcon* ageIcon = nullptr;

    // Sound banks.
    ZB_Sounds* sounds = nullptr;
    Room_sounds* roomSounds = nullptr;
    UI_Sounds* uiSounds = nullptr;

    // The attack.
    StartAttack* startAttack = nullptr;
    WallFall* wallFall = nullptr;
    CM_Instantiate* cmInstantiate = nullptr;
    Attack_timer* attackTimer = nullptr;
    SignalLight* signalLight = nullptr;
    AttackSound* attackSound = nullptr;
    Weapon* weapon = nullptr;
    Attack_Disable_Buttons* disableButtons = nullptr;
    Parasite_Animation* parasite = nullptr;
    // The care buttons an attack switches off, as each area builds its own.
    std::vector<platform::Button*> careButtons;
    platform::GameObject* cloud = nullptr;     // the thought clouds' parent
    platform::Image* hungerFill = nullptr;     // the need gauges' fills
    platform::Image* toiletFill = nullptr;
    platform::Image* sickFill = nullptr;

    // Feeding.
    ZB_FoodButton* zbFoodButton = nullptr;
    platform::GameObject* foodMenu = nullptr;
    platform::GameObject* foodContent = nullptr;  // the menu's slots
    ZB_Store_Kitchen* foodStore = nullptr;
    ZB_StoreOpenClose* storeOpenClose = nullptr;

    // Washing and the hospital.
    ZB_Gubka_Drag_Drop* sponge = nullptr;
    ZB_Dush_UpDown* showerArm = nullptr;
    platform::GameObject* washTools = nullptr;
    Shpric* shpric = nullptr;

    platform::GameObject* room = nullptr;      // the room's furniture
    platform::GameObject* creature = nullptr;  // parent of the three level models
    platform::GameObject* canvas = nullptr;
};

// The room: the creature stands at the origin facing the camera (+Z), the back wall behind it.
constexpr float kBackZ = -2.2f;
constexpr float kHalfWidth = 3.2f;
constexpr float kWallHeight = 3.0f;

// Builders of the areas, called in this order by BuildCreatureScene.
void BuildRoom(platform::Scene& s, Kit& kit, Core& c);
void BuildCreatures(platform::Scene& s, Kit& kit, Core& c, const CreatureTuning& t);
void BuildHud(platform::Scene& s, Kit& kit, Core& c, const CreatureTuning& t);
void BuildProgressPanels(platform::Scene& s, Kit& kit, Core& c);
// Feeding: the food button, its menu of food slots, and the food store.
void BuildFood(platform::Scene& s, Kit& kit, Core& c, const CreatureTuning& t);
// Washing and the hospital: the sponge, the shower, the brush, the skins, the syringe.
void BuildCare(platform::Scene& s, Kit& kit, Core& c, const CreatureTuning& t);
// The attack: the wall, the street behind it with its attackers, the gun, the alarm and the clock.
void BuildAttack(platform::Scene& s, Kit& kit, Core& c, const CreatureTuning& t);
// The tutorial's layer, marked areas and celebration, and the developer's test panel; last, so
// that it draws over everything.
void BuildTutorial(platform::Scene& s, Kit& kit, Core& c, const CreatureTuning& t);
// Wires what the attack reaches in the other areas, once they are built.
void WireAttack(Core& c);

// A round button with an icon on it, as the mode's controls look.
platform::Button* RoundButton(platform::Scene& s, Kit& kit, const std::string& name, platform::GameObject* parent,
                              const std::string& icon, platform::Vec2 anchor, platform::Vec2 pos, float size,
                              platform::Color color, std::function<void()> onClick);
// A rounded light panel (the wide button's sprite, 9-sliced).
platform::GameObject* Panel(platform::Scene& s, Kit& kit, const std::string& name, platform::GameObject* parent,
                            platform::Vec2 anchor, platform::Vec2 pos, platform::Vec2 size);
// A label in the game's warm ink.
platform::Text* Label(platform::Scene& s, const std::string& name, platform::GameObject* parent, platform::Vec2 anchor,
                      platform::Vec2 pos, platform::Vec2 size, const std::string& text, int fontSize, bool bold = false);

}  // namespace creature_scene
}  // namespace wumple
