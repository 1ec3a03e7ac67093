// What the hat and album tests share: the real main scene, a list chosen from as a tap does, and
// a tap on an object where it shows.
#pragma once

#include <gtest/gtest.h>

#include "app/ScriptRunner.h"
#include "core/MainSceneFixture.h"
#include "platform/ui/Dropdown.h"

namespace wumple::testing {

struct HatsGame : MainGame {
    // Opens the list, chooses an option and closes it; then a frame.
    void ChooseIn(Dropdown& list, int option) {
        list.Show();
        list.SetValue(option);
        list.Hide();
        Frames(1);
    }
    void TapObject(const GameObject& o) {
        Vec2 p;
        ASSERT_TRUE(app::ScreenPositionOf(o, p)) << o.Path();
        Tap(p);
    }
};

}  // namespace wumple::testing
