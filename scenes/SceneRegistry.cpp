/*
 * Turns the game's data texts into one checked config and hands that config to the scene builders.
 * LoadGameConfig reads the tuning first, then the store, whose prices are checked together with
 * the tuning, then the missions, which are read against the store. RegisterScenes copies the
 * config into the builders that take one, so loading has to be finished before it is called.
 */
#include "scenes/SceneRegistry.h"

#include "platform/data/DataFile.h"
#include "platform/prefs/SqlitePrefsStore.h"
#include "platform/scene/SceneManager.h"
#include "scenes/AngryPigGiftsScene.h"
#include "scenes/CirclePigScene.h"
#include "scenes/CreatureScene.h"
#include "scenes/DemoScene.h"
#include "scenes/EndGameScene.h"
#include "scenes/HamsterPigScene.h"
#include "scenes/MainScene.h"
#include "scenes/StoreBuilder.h"

namespace wumple {

bool LoadGameConfig(const std::string& tuningFile, GameConfig& config, std::string& error) {
    const std::string source = tuningFile.empty() ? kShippedTuningName : tuningFile;
    // Either branch yields an optional table. The source name goes into later error messages, so a
    // bad value is reported against the text it came from.
    auto table = tuningFile.empty() ? platform::ParseDataText(std::string(ShippedTuningText()), source, error)
                                    : platform::LoadDataFile(tuningFile, error);
    if (!table) return false;
    auto main = ReadMainTuning(*table, source, error);
    if (!main) return false;
    auto creature = ReadCreatureTuning(*table, source, error);
    if (!creature) return false;
    auto minigames = ReadMiniGameTuning(*table, source, error);
    if (!minigames) return false;
    auto storeTable = platform::ParseDataText(std::string(ShippedStoreText()), kShippedStoreName, error);
    if (!storeTable) return false;
    auto store = ReadStoreCatalogue(*storeTable, kShippedStoreName, main_scene::CatalogueNamesOfTheGame(), error);
    if (!store || !CheckTutorialCoins(*main, *store, source, error)) return false;
    auto missionsTable = platform::ParseDataText(std::string(ShippedMissionsText()), kShippedMissionsName, error);
    if (!missionsTable) return false;
    auto missions = ReadMissionCatalogue(*missionsTable, kShippedMissionsName, *store, error);
    if (!missions) return false;
    // The config is filled only after every check has passed, so a failed load leaves the caller's
    // config as it was. The moves also have to wait until here, because the checks above still
    // read main and store.
    config.missions = std::move(missions);
    config.store = std::move(store);
    config.tuning = std::move(*table);
    config.tuningSource = source;
    config.main = std::move(main);
    config.creature = std::move(creature);
    config.minigames = std::move(minigames);
    return true;
}

void RegisterScenes(platform::SceneManager& scenes, const GameConfig& config) {
    // The capture is by value: a scene built later sees the config as it was at registration, and
    // the caller's object may be gone by then.
    scenes.Register("Wumple", [config](platform::Scene& scene) { BuildMainScene(scene, config); });
    scenes.Register("Demo", BuildDemoScene);
    scenes.Register("AngryPigGifts", [config](platform::Scene& scene) { apg_scene::BuildAngryPigGiftsScene(scene, config); });
    scenes.Register(kEndGameScene, [config](platform::Scene& scene) { BuildEndGameScene(scene, config); });
    scenes.Register("CirclePig", [config](platform::Scene& scene) { cp_scene::BuildCirclePigScene(scene, config); });
    scenes.Register("HamsterPig", [config](platform::Scene& scene) { hp_scene::BuildHamsterPigScene(scene, config); });
    scenes.Register(kCreatureScene, [config](platform::Scene& scene) { BuildCreatureScene(scene, config); });
}

std::string SaveFileFor(std::string_view scene) {
    // Comparing a string_view with the constant compares the text, not the pointers.
    return scene == kCreatureScene ? "creature.sqlite3" : platform::SqlitePrefsStore::kFileName;
}

}  // namespace wumple
