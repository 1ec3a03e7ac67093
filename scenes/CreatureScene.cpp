/*
 * Assembles the creature scene in one pass. BuildCreatureScene sets up the camera and light, then
 * has BuildCore create the gameplay components and copy the tuning numbers into them; their
 * pointers sit in one Core value that is handed from builder to builder and filled in further.
 * Sounds, canvas, room, creatures and panels follow, and near the end Wire links the components
 * with each other. The order matters: pointers are copied out of Core while the scene is being
 * built, so each has to be there before the step that reads it.
 */
#include "scenes/CreatureScene.h"

#include "creature/Attack.h"
#include "creature/Levels.h"
#include "creature/NextExperience.h"
#include "creature/NextLevel.h"
#include "creature/Room_sounds.h"
#include "creature/ZB_Development.h"
#include "creature/ZB_DayNight.h"
#include "creature/ZB_Experience.h"
#include "creature/ZB_GetCoins.h"
#include "creature/ZB_GetExperience.h"
#include "creature/ZB_GetReward.h"
#include "creature/ZB_HappyButtons.h"
#include "creature/ZB_LoadSavePrefs.h"
#include "creature/ZB_NewGame.h"
#include "creature/ZB_ScoreCoinsMain.h"
#include "creature/ZB_Sleep.h"
#include "creature/ZB_Sounds.h"
#include "creature/ZB_SpeedValueParam.h"
#include "creature/ZB_TimeGame.h"
#include "creature/ZB_TouchHappy.h"
#include "creature/ZB_TutParams.h"
#include "creature/ZB_Tutorial.h"
#include "creature/ZB_Wumple.h"
#include "pet/DayNight.h"
#include "pet/UI_Sounds.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/Light.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "scenes/CreatureSceneParts.h"
#include "scenes/SceneRegistry.h"
#include "services/AnalyticsEvents.h"

namespace wumple {

using namespace platform;
using namespace creature_scene;

namespace {

void BuildCameraAndLight(Scene& s) {
    main_scene::MainCamera(s, {0, 1.25f, 3.3f}, {0, 0.62f, 0}, 45);

    GameObject* sun = s.CreateObject("Directional Light");
    sun->transform().localRotation = Quat::Euler(40, 200, 0);
    auto* light = sun->AddComponent<Light>();
    light->color = Color::Hex(0xfff3e4);
    light->intensity = 1.0f;
    // Set along with the sun before Wire, which passes both the settings and the light to
    // TakeDayLook.
    RenderSettings& rs = s.renderSettings();
    rs.ambientColor = Color::Hex(0xe8f0f2);
    rs.ambientIntensity = 0.95f;
    rs.skyColor = Color::Hex(0xf2fbff);
    rs.groundColor = Color::Hex(0xb8c9c4);
    rs.backgroundColor = Color::Hex(0xe4f3f0);
}

// The mode's heart on one always-active object, created in the order it starts in: the clock
// and rates, the needs (which read the clock's time away), sleep, day and night, the tutorial's
// needs, the save hub (which loads the rest) and the new game.
Core BuildCore(Scene& s, const CreatureTuning& t) {
    // Core holds plain pointers, so returning it by value leaves the components where they are, on
    // their objects. Fields not set here, such as the sounds, canvas, room and level icon, are
    // filled later in the build.
    Core c;
    GameObject* gm = s.CreateObject("GameManager");
    c.timeGame = gm->AddComponent<ZB_TimeGame>();
    c.speed = gm->AddComponent<ZB_SpeedValueParam>();
    c.speed->timeNull_1 = t.timeNull_1;
    // Two rates share the field name speedSleep: this component takes speedSleepAway, while
    // ZB_Wumple below takes the tuning's own speedSleep.
    c.speed->speedSleep = t.speedSleepAway;
    c.wumple = gm->AddComponent<ZB_Wumple>();
    c.wumple->speedSleep = t.speedSleep;
    c.wumple->hunger = t.hunger;
    c.wumple->happiness = t.happiness;
    c.wumple->toilet = t.toilet;
    c.wumple->sleep = t.sleep;
    c.wumple->sick = t.sick;
    c.sleep = gm->AddComponent<ZB_Sleep>();
    c.dayNight = gm->AddComponent<ZB_DayNight>();
    c.dayNight->AmbientDay = t.AmbientDay;
    c.lighting = gm->AddComponent<DayNight>();
    c.tutParams = gm->AddComponent<ZB_TutParams>();
    c.saves = gm->AddComponent<ZB_LoadSavePrefs>();
    c.newGame = gm->AddComponent<ZB_NewGame>();
    c.tutorial = gm->AddComponent<ZB_Tutorial>();
    // The attack on an object of its own: its spawn points and attackers live under it.
    c.attack = s.CreateObject("Attack")->AddComponent<Attack>();
    c.analytics = gm->AddComponent<AnalyticsEvents>();

    // Progression, after the save hub that loads it.
    GameObject* progress = s.CreateObject("Progression");
    c.levels = progress->AddComponent<Levels>();
    c.levels->addCoinLev2 = t.addCoinLev2;
    c.levels->addCoinLev3 = t.addCoinLev3;
    c.levels->addExpLev2 = t.addExpLev2;
    c.levels->addExpLev3 = t.addExpLev3;
    c.development = progress->AddComponent<ZB_Development>();
    ZB_Development& d = *c.development;
    d.needDevelopmentLev1 = t.needDevelopmentLev1;
    d.needDevelopmentLev2 = t.needDevelopmentLev2;
    d.needDevelopmentLev3 = t.needDevelopmentLev3;
    // The current need begins as level 1's, taken from the same tuning value, so the two cannot
    // start out different.
    d.curNeedDevelopment = t.needDevelopmentLev1;
    d.addDevEat = t.addDevEat;
    d.addDevSick = t.addDevSick;
    d.addDevWash = t.addDevWash;
    d.addDevHappy = t.addDevHappy;
    d.addDevSleep = t.addDevSleep;
    c.experience = progress->AddComponent<ZB_Experience>();
    c.experience->needExperience1lev = t.needExperience1lev;
    c.experience->needExperience2lev = t.needExperience2lev;
    c.experience->needExperience3lev = t.needExperience3lev;
    c.wallet = progress->AddComponent<ZB_ScoreCoinsMain>();
    c.nextLevel = progress->AddComponent<NextLevel>();
    c.nextExperience = progress->AddComponent<NextExperience>();
    c.reward = progress->AddComponent<ZB_GetReward>();
    c.coins = progress->AddComponent<ZB_GetCoins>();
    c.coins->coinNo = t.coinPile;
    c.experienceFlight = progress->AddComponent<ZB_GetExperience>();
    c.experienceFlight->coinNo = t.experiencePile;
    c.touchHappy = progress->AddComponent<ZB_TouchHappy>();
    c.touchHappy->speedHappy = t.speedHappy;
    c.happyButtons = progress->AddComponent<ZB_HappyButtons>();
    return c;
}

// Has to run before the progress panels, whose click handlers copy c.uiSounds when they are made;
// a pointer set afterwards would not reach them. The three banks load from the same kit.sounds.
void BuildSounds(Scene& s, Kit& kit, Core& c) {
    GameObject* bank = s.CreateObject("ZB_Sounds");
    c.sounds = bank->AddComponent<ZB_Sounds>();
    // Gives each source an object of its own under the bank, so the five are set and played
    // separately; the volume of 0.6 below touches the chirps alone.
    auto source = [&](const char* name) { return s.CreateObject(name, bank)->AddComponent<AudioSource>(); };
    c.sounds->audioSource = source("Voice");
    c.sounds->audioSourceYes = source("YesLoop");
    c.sounds->audioSourceSleep = source("Snore");
    c.sounds->audioSourceHappyTouch = source("Purr");
    c.sounds->audioSourceChpok = source("Chirps");
    c.sounds->audioSourceChpok->volume = 0.6f;
    c.sounds->LoadClips(kit.sounds);

    GameObject* room = s.CreateObject("Room_sounds");
    c.roomSounds = room->AddComponent<Room_sounds>();
    c.roomSounds->audioSource = room->AddComponent<AudioSource>();
    c.roomSounds->LoadClips(kit.sounds);

    GameObject* ui = s.CreateObject("UI_Sounds");
    c.uiSounds = ui->AddComponent<UI_Sounds>();
    c.uiSounds->audioSource = ui->AddComponent<AudioSource>();
    c.uiSounds->LoadClips(kit.sounds);
}

// The references between the core's components, once every area has built its part.
void Wire(Scene& s, Core& c) {
    // Copies the pointers as Core holds them at this moment, so a component created later would
    // not be seen here. Some links run both ways, as between ZB_Wumple and ZB_TutParams, so they
    // can be set only once both sides exist.
    ZB_Wumple& w = *c.wumple;
    w.zb_speedValueParam = c.speed;
    w.zb_timeGame = c.timeGame;
    w.zb_tutParams = c.tutParams;
    w.zb_tutorial = c.tutorial;
    w.levels = c.levels;
    w.zb_sleep = c.sleep;
    c.sleep->levels = c.levels;
    c.sleep->zb_sounds = c.sounds;
    c.dayNight->levels = c.levels;
    c.dayNight->zb_sleep = c.sleep;
    c.dayNight->dayNight = c.lighting;
    // FindComponent looks the light up by type, so a second Light in the scene could be handed
    // over instead of the sun. The call stays ahead of the next line, which reads DaySkyBox from
    // the same component.
    c.lighting->TakeDayLook(s.renderSettings(), s.FindComponent<Light>());
    c.dayNight->DaySkyBox = c.lighting->DaySkyBox;
    c.lighting->AddUnlitParts(c.room);
    c.tutParams->zb_wumple = c.wumple;
    c.tutParams->zb_tutorial = c.tutorial;
    ZB_LoadSavePrefs& saves = *c.saves;
    saves.zb_scoreCoinsMain = c.wallet;
    saves.zb_experience = c.experience;
    saves.zb_development = c.development;
    saves.levels = c.levels;
    saves.zb_tutorial = c.tutorial;
    // Gets the same wallet, development, experience and levels as the save hub above, so both work
    // on one set of objects.
    ZB_NewGame& ng = *c.newGame;
    ng.zb_scoreCoinsMain = c.wallet;
    ng.zb_development = c.development;
    ng.zb_experience = c.experience;
    ng.levels = c.levels;
    ng.zb_ageIcon = c.ageIcon;
    c.analytics->zb_tutorial = c.tutorial;

    c.development->levels = c.levels;
    c.development->room_sounds = c.roomSounds;
    c.experience->nextExperience = c.nextExperience;
    c.experience->attack = c.attack;
    c.nextExperience->ui_sounds = c.uiSounds;
    c.nextExperience->zb_experience = c.experience;
    c.nextExperience->analyticsEvents = c.analytics;
    NextLevel& next = *c.nextLevel;
    next.ui_sounds = c.uiSounds;
    next.levels = c.levels;
    next.zb_getReward = c.reward;
    next.zb_development = c.development;
    next.analyticsEvents = c.analytics;
    c.reward->zb_getCoins = c.coins;
    c.reward->zb_GetExperience = c.experienceFlight;
    c.reward->levels = c.levels;
    c.reward->zb_AgeIcon = c.ageIcon;
    // The casts give the braced list one element type; ZB_GetCoins* and ZB_GetExperience* side by
    // side would not compile. Only the links both piles share are set here; the target that
    // differs follows below.
    for (RewardPile* pile : {static_cast<RewardPile*>(c.coins), static_cast<RewardPile*>(c.experienceFlight)}) {
        pile->attack = c.attack;
        pile->ui_sounds = c.uiSounds;
    }
    c.coins->zb_scoreCoinMain = c.wallet;
    c.experienceFlight->zb_experience = c.experience;
    c.touchHappy->zb_wumple = c.wumple;
    c.happyButtons->levels = c.levels;
}

}  // namespace

void BuildCreatureScene(Scene& scene, const GameConfig& config) {
    // A copy, so the builders have their numbers whether or not config.creature is set; without it
    // the shipped values apply.
    const CreatureTuning tuning = config.creature ? *config.creature : ShippedCreatureTuning();
    // The local shared_ptr keeps the assets alive through the whole build, as kit is only a
    // reference into them. Without config.assets a new set is created for this scene.
    std::shared_ptr<GameAssets> assets = config.assets ? config.assets : std::make_shared<GameAssets>();
    Kit& kit = *assets;
    BuildCameraAndLight(scene);
    Core core = BuildCore(scene, tuning);
    BuildSounds(scene, kit, core);
    GameObject* canvas = scene.CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    // Set before the progress panels, which parent their objects to it; Dialog, for one, passes
    // c.canvas straight on.
    core.canvas = canvas;
    BuildRoom(scene, kit, core);
    BuildCreatures(scene, kit, core, tuning);
    BuildHud(scene, kit, core, tuning);
    BuildProgressPanels(scene, kit, core);
    BuildFood(scene, kit, core, tuning);
    BuildCare(scene, kit, core, tuning);
    BuildAttack(scene, kit, core, tuning);
    BuildTutorial(scene, kit, core, tuning);
    Wire(scene, core);
    WireAttack(core);
}

}  // namespace wumple
