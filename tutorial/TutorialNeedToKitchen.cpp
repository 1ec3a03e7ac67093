#include "tutorial/TutorialNeedToKitchen.h"

#include "core/Wumple.h"
#include "platform/scene/GameObject.h"
#include "tutorial/TipsManager.h"
#include "tutorial/TutorialWumple.h"

namespace wumple {

void TutorialNeedToKitchen::Update() {
    // Once fed (or with the tutorial over) the eat cloud stays away.
    if (isFinishEating || !Running()) Show(cloud, false);
    if (!tutorialWumple || !tutorialWumple->isNeedToKitchen || !Running()) return;
    if (isEated) {
        // Quit during the meal's wait: the rest of the meal happens now, on the restored needs.
        if (!isFinishEating && !c) {
            c = true;
            FinishEating();
        }
        return;
    }
    if (!a) {
        a = true;
        TipsManager::DisplayTip(*this, tip);
    }
    if (!b) {
        b = true;
        StartSequence(CloudLater());
    }
    const bool inKitchen = tutorialWumple->kitchen && tutorialWumple->kitchen->activeSelf();
    Show(kitchenButtonTarget, !inKitchen);
    Show(foodMenuTarget, inKitchen);
    if (inKitchen)
        Cursor(foodMenuTarget ? foodMenuTarget : foodMenu, "NeedFeed");
    else
        Cursor(kitchenButton, "NeedToKitchen");
}

platform::Sequence TutorialNeedToKitchen::CloudLater() {
    co_await platform::Wait(2.5f);
    if (!isEated && Running()) Show(cloud, true);
}

void TutorialNeedToKitchen::ClickFoodMenu() {
    if (isEated || !Running() || !tutorialWumple->isNeedToKitchen) return;
    StartSequence(ClickFoodMenuCorut());
}

platform::Sequence TutorialNeedToKitchen::ClickFoodMenuCorut() {
    Show(cloud, false);
    Show(foodMenuTarget, false);
    Show(kitchenButtonTarget, false);
    isEated = true;
    TipsManager::DisableTip(*this);
    HideCursor();
    co_await platform::Wait(3.5f);
    c = true;
    FinishEating();
}

// The meal makes the pet dirty for the next step; the step ends a frame after the needs change.
void TutorialNeedToKitchen::FinishEating() {
    if (tutorialWumple && tutorialWumple->wumple) {
        tutorialWumple->wumple->hunger = 60;
        tutorialWumple->wumple->toilet = 0;
    }
    StartSequence(EndNextFrame());
}

platform::Sequence TutorialNeedToKitchen::EndNextFrame() {
    co_await platform::NextFrame();
    isFinishEating = true;
    DoneSound();
}

void TutorialNeedToKitchen::Reflect(platform::Reflector& r) {
    ReflectStep(r);
    r.Field("isEated", isEated);
    r.Field("isFinishEating", isFinishEating);
    r.Field("a", a);
    r.Field("b", b);
    r.Field("c", c);
    r.Field("kitchenButton", kitchenButton);
    r.Field("kitchenButtonTarget", kitchenButtonTarget);
    r.Field("foodMenu", foodMenu);
    r.Field("foodMenuTarget", foodMenuTarget);
    r.Field("tip", tip);
    r.Op("ClickFoodMenu", this, &TutorialNeedToKitchen::ClickFoodMenu);
}

}  // namespace wumple
