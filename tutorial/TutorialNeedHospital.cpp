/*
 * Once the age icon step is finished, Update sets the pet's needs a single time and points at the
 * hospital button. ClickHospital takes the pointers away but leaves isFinishHospital as it is; the
 * mission step waits for that flag.
 */
#include "tutorial/TutorialNeedHospital.h"

#include "core/Wumple.h"
#include "platform/scene/GameObject.h"
#include "tutorial/TutorialNeedAgeIcon.h"
#include "tutorial/TutorialWumple.h"

namespace wumple {

void TutorialNeedHospital::Update() {
    const TutorialNeedAgeIcon* before = tutorialWumple ? tutorialWumple->tutorialNeedAgeIcon : nullptr;
    if (a || !Running() || !before || !before->isFinishAgeIcon || isFinishHospital) return;
    a = true;
    Show(cloud, true);
    // Well in every way but health, so the lesson is the hospital.
    if (::wumple::Wumple* pet = tutorialWumple->wumple) {
        pet->hunger = 90;
        pet->toilet = 90;
        pet->happiness = 90;
        pet->sick = 0;
    }
    Show(hospitalButton, true);
    Cursor(hospitalButton, "NeedToHospital");
}

void TutorialNeedHospital::ClickHospital() {
    // Needs the setup from Update. Since a stays true afterwards, Update does not bring the button
    // back.
    if (!a || isFinishHospital || !Running()) return;
    Show(hospitalButton, false);
    Show(cloud, false);
    HideCursor();
}

void TutorialNeedHospital::Reflect(platform::Reflector& r) {
    ReflectStep(r);
    r.Field("isFinishHospital", isFinishHospital);
    r.Field("a", a);
    r.Field("hospitalButton", hospitalButton);
    r.Op("ClickHospital", this, &TutorialNeedHospital::ClickHospital);
}

}  // namespace wumple
