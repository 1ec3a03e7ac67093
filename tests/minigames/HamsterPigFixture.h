// The real "HamsterPig" scene on the journaled save, with its tuning at hand and taps on its 3D
// things and its buttons as a player's pointer makes them.
#pragma once

#include "app/ScriptRunner.h"
#include "minigames/LaunchFixture.h"
#include "minigames/hp/HP_Instantiate_Player.h"
#include "platform/runtime/Random.h"
#include "scenes/MiniGameTuning.h"

namespace wumple::testing {

struct HamsterGame : LaunchGame {
    Random random{7};
    HamsterGame() {
        sceneName = "HamsterPig";
        config.minigames = ShippedMiniGameTuning();
    }
    MiniGameTuning::Hp& hp() { return config.minigames->hp; }
    // Builds the scene; with `shuffled`, holes and looks are drawn at random (else the first).
    void Play(bool shuffled = false) {
        Start();
        if (shuffled) services.random = &random;
        Frames(1);
    }
    // The pigs and bombs on the field, pigs first.
    GameObject* Piece(int i) { return Get<HP_Instantiate_Player>().made.at(std::size_t(i)); }
    // A press and release on a thing of the field or a button, where the player sees it.
    void TapOn(const GameObject& o) {
        Vec2 p;
        ASSERT_TRUE(app::ScreenPositionOf(o, p)) << o.Path();
        Tap(p);
    }
    void TapOn(const char* name) {
        GameObject* o = scene().Find(name);
        ASSERT_NE(o, nullptr) << name;
        TapOn(*o);
    }
    // Frames until `done` holds, at most `seconds`; false if it never did.
    template <class F>
    bool Until(F done, double seconds) {
        for (int i = 0; i < int(seconds / dt); ++i) {
            if (done()) return true;
            Frames(1);
        }
        return done();
    }
};

}  // namespace wumple::testing
