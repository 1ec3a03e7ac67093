// The game process and its save folder: a problem with the save reaches the player's messages,
// whichever mode the run starts in.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/App.h"
#include "platform/prefs/TempDir.h"

using namespace wumple;
using namespace wumple::app;

namespace {

TEST(AppSave, ADamagedSaveIsToldToThePlayerInEveryMode) {
    for (const char* scene : {"Wumple", "Creature"}) {
        SCOPED_TRACE(scene);
        platform::testing::TempDir dir;
        const std::string save = dir / "save";
        std::filesystem::create_directories(save);
        const std::string file = std::string(scene) == "Creature" ? "creature.sqlite3" : "prefs.sqlite3";
        platform::testing::WriteFile(save + "/" + file, "not a save at all, just words in a file");
        AppOptions options;
        options.headless = true;
        options.scene = scene;
        options.saveDir = save;
        App app(options, true);
        std::string error;
        ASSERT_TRUE(app.Start(error)) << error;
        ASSERT_FALSE(app.notices().empty());
        EXPECT_NE(app.notices().showing()[0].find("damaged"), std::string::npos) << app.notices().showing()[0];
        app.Shutdown();
    }
}

}  // namespace
