// The real creature scene on the headless main-scene harness, with shortcuts to its parts.
#pragma once

#include <gtest/gtest.h>

#include "content/models/ModelBuilder.h"
#include "core/MainSceneFixture.h"
#include "creature/Levels.h"
#include "creature/ZB_Animation_Toilet.h"
#include "creature/ZB_Development.h"
#include "creature/ZB_Experience.h"
#include "creature/ZB_ScoreCoinsMain.h"
#include "creature/ZB_Sleep.h"
#include "creature/ZB_Tutorial.h"
#include "creature/ZB_Wumple.h"
#include "platform/anim/Animator.h"
#include "platform/console/Console.h"

namespace wumple::testing {

struct CreatureGame : MainGame {
    CreatureGame() { sceneName = kCreatureScene; }

    ZB_Wumple& needs() { return Get<ZB_Wumple>(); }
    Levels& levels() { return Get<Levels>(); }
    ZB_Animation_Toilet& creature() { return *levels().cur_zb_animation_toilet; }
    platform::Animator& controller() { return *levels().cur_animator; }

    // A saved game in free play at level 1, every need at `need`, saved just now.
    void SaveFreePlay(float need = 80) {
        for (const char* key : {"_hunger", "_happiness", "_toilet", "_sleep", "_sick"}) prefs->SetFloat(key, need);
        prefs->SetInt("isFinish", 1);
        prefs->SetInt("Level1", 1);
        prefs->SetInt("MainScore", 100);
        const std::string now = clock.Now().ToString();
        for (const char* key : {"LastTime", "LastTimeParametrs"}) prefs->SetString(key, now);
    }
    // Starts on such a save and runs the first frame.
    platform::Scene& StartFreePlay(float need = 80) {
        SaveFreePlay(need);
        platform::Scene& s = Start();
        Frames(1);
        return s;
    }
    std::string Call(const std::string& op, const std::vector<std::string>& args = {}) {
        std::string result, error;
        EXPECT_TRUE(platform::Console(scene()).Call(op, args, result, error)) << op << ": " << error;
        return result;
    }
    platform::GameObject* Part(const std::string& name) {
        return content::ModelBuilder::FindPart(levels().cur_animator->gameObject(), name);
    }
};

}  // namespace wumple::testing
