/*
 * Asks for a touch on the pet once the mission step is finished. Update raises target, cursor and
 * cloud a single time, and ClickTouchDrag sets isTouches, which turns Active false and so silences
 * every entry point here.
 */
#include "tutorial/TutorialNeedTouch.h"

#include "platform/scene/GameObject.h"
#include "tutorial/TutorialNeedMission.h"
#include "tutorial/TutorialWumple.h"

namespace wumple {

bool TutorialNeedTouch::Active() const {
    const TutorialNeedMission* before = tutorialWumple ? tutorialWumple->tutorialNeedMission : nullptr;
    return Running() && before && before->isFinishMissionTutorial && !isTouches;
}

void TutorialNeedTouch::Update() {
    if (a || !Active()) return;
    a = true;
    Show(touchTarget, true);
    Cursor(touchTarget, "NeedToTouch");
    Show(cloud, true);
}

void TutorialNeedTouch::ClickTouchDrag() {
    if (!Active()) return;
    HideCursor();
    isTouches = true;
    Show(touchTarget, false);
    Show(cloud, false);
}

void TutorialNeedTouch::StartDrag() {
    // MoveCursor made the cursor a child of touchTarget, so it disappears along with it; the cloud
    // stays until ClickTouchDrag.
    if (Active()) Show(touchTarget, false);
}

void TutorialNeedTouch::Reflect(platform::Reflector& r) {
    ReflectStep(r);
    r.Field("isTouches", isTouches);
    r.Field("a", a);
    r.Field("touchTarget", touchTarget);
    r.Op("ClickTouchDrag", this, &TutorialNeedTouch::ClickTouchDrag);
    r.Op("StartDrag", this, &TutorialNeedTouch::StartDrag);
}

}  // namespace wumple
