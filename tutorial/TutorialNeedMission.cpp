/*
 * Runs the mission lesson after the hospital step, and on every Update also decides whether the
 * mission buttons are usable. The lesson advances through flags set by outside calls:
 * ClickMissionButton sets isClicked, MissionWindowOpened sets isClickedMission1, and
 * ClickButtonNoTut finishes. Update reads these flags in that order and sets up each stage once,
 * guarded by c, d and e.
 */
#include "tutorial/TutorialNeedMission.h"

#include "core/AgePlayer.h"
#include "missions/MissionsCanvas.h"
#include "missions/OpenMissions.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "tutorial/TutorialNeedHospital.h"
#include "tutorial/TutorialWumple.h"

namespace wumple {

namespace {

void Usable(platform::Button* b, bool usable) {
    if (b) b->interactable = usable;
}

// The list's entries are made as it opens: the first one shown, once there.
platform::GameObject* FirstEntry(const MissionsCanvas* list) {
    if (!list || !list->content) return nullptr;
    // Inactive children are passed over, so the result is the first active one in child order, or
    // null while none exists.
    for (const auto& child : list->content->children())
        if (child->activeSelf()) return child.get();
    return nullptr;
}

}  // namespace

// Called before the step's own gate, so it works from the start of the tutorial. At age 1 the b
// branch disables missionButton and hides the text; when the age reaches 2, the a branch shows the
// text and sets both buttons to readyMission. Each branch runs once: repeating the a branch with
// readyMission false would undo the enabling that Update does when the lesson begins.
void TutorialNeedMission::UpdateButtons() {
    const AgePlayer* age = tutorialWumple ? tutorialWumple->agePlayer : nullptr;
    if (!age) return;
    platform::GameObject* text = missionTextButton ? missionTextButton->gameObject() : nullptr;
    // Has no once-only flag, so the buttons are opened again on each Update while the tutorial is
    // not running.
    if (!Running()) {
        Usable(missionButton, true);
        Usable(missionTextButton, true);
        Show(text, true);
    } else if (age->age > 1 && !a) {
        a = true;
        Show(text, true);
        Usable(missionButton, readyMission);
        Usable(missionTextButton, readyMission);
    } else if (age->age <= 1 && !b) {
        b = true;
        Usable(missionButton, false);
        Show(text, false);
    }
}

void TutorialNeedMission::Update() {
    UpdateButtons();
    const TutorialNeedHospital* before = tutorialWumple ? tutorialWumple->tutorialNeedHospital : nullptr;
    if (!Running() || !before || !before->isFinishHospital || isFinishMissionTutorial) return;
    if (!isClicked) {
        if (!c) {
            c = true;
            Show(missionTarget, true);
            Usable(missionButton, true);
            if (missionButton) Cursor(missionButton->gameObject(), "NeedPickGardrobe");
            Show(cloud, true);
            DoneSound();
        }
        return;
    }
    if (!isClickedMission1) {
        if (!d) {
            // d is set only when an entry is found; until then each Update looks again, and the
            // pointer stays on the mission button.
            if (platform::GameObject* entry = FirstEntry(missionsCanvas)) {
                d = true;
                Show(missionTarget, false);
                // The list covers the room; the cloud would sit on its first missions.
                Show(cloud, false);
                if (menuTarget) {
                    // Placed under the entry so that the marker belongs to that entry, and then
                    // stretched to fit it.
                    menuTarget->SetParent(entry);
                    if (auto* rt = menuTarget->GetComponent<platform::RectTransform>()) rt->Stretch();
                    Show(menuTarget, true);
                }
                Cursor(entry, "NeedPickGardrobe");
            }
        }
        return;
    }
    if (!e) {
        e = true;
        Show(menuTarget, false);
        Show(windowTarget, true);
        Cursor(refuseButton, "NeedPickGardrobe");
    }
}

void TutorialNeedMission::ClickMissionButton() {
    if (Running() && TutorialShown()) isClicked = true;
}

void TutorialNeedMission::MissionWindowOpened() {
    // Windows opened before the mission button was pressed do not advance the lesson.
    if (Running() && isClicked) isClickedMission1 = true;
}

void TutorialNeedMission::ClickButtonNoTut() {
    // Refusing counts only after a mission window has opened, and the finish flag keeps a second
    // press from playing the sound and closing things again.
    if (!Running() || !TutorialShown() || !isClickedMission1 || isFinishMissionTutorial) return;
    HideCursor();
    Show(cloud, false);
    isFinishMissionTutorial = true;
    DoneSound();
    Show(windowTarget, false);
    if (openMissions) openMissions->CloseMisCanv();
    // The list under the window goes too: the pet is the next thing to touch.
    if (missionsCanvas) missionsCanvas->CloseMissions();
}

void TutorialNeedMission::Reflect(platform::Reflector& r) {
    ReflectStep(r);
    r.Field("isFinishMissionTutorial", isFinishMissionTutorial);
    r.Field("isClicked", isClicked);
    r.Field("isClickedMission1", isClickedMission1);
    r.Field("readyMission", readyMission);
    r.Field("a", a);
    r.Field("b", b);
    r.Field("c", c);
    r.Field("d", d);
    r.Field("e", e);
    r.Field("missionButton", missionButton);
    r.Field("missionTextButton", missionTextButton);
    r.Field("missionTarget", missionTarget);
    r.Field("menuTarget", menuTarget);
    r.Field("windowTarget", windowTarget);
    r.Field("refuseButton", refuseButton);
    r.Field("missionsCanvas", missionsCanvas);
    r.Field("openMissions", openMissions);
    r.Op("ClickMissionButton", this, &TutorialNeedMission::ClickMissionButton);
    r.Op("ClickButtonNoTut", this, &TutorialNeedMission::ClickButtonNoTut);
    r.Op("MissionWindowOpened", this, &TutorialNeedMission::MissionWindowOpened);
}

}  // namespace wumple
