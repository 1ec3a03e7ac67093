/*
 * Runs the wash lesson as a chain of flags polled by Update. Once the feeding step has
 * isFinishEating, the cursor points at the bathroom button or the wash target until ButtonWashPick
 * sets goWash. From then on Update follows the sponge and shower flags, and the latches a to e let
 * each change act once. Seeing finishDush sets isWashed, which ends the step.
 */
#include "tutorial/TutorialNeedToToilet.h"

#include "core/Wumple.h"
#include "pet/TouchWumpleEvents.h"
#include "platform/scene/GameObject.h"
#include "rooms/Bathroom.h"
#include "rooms/CameraBath.h"
#include "tutorial/TutorialNeedToKitchen.h"
#include "tutorial/TutorialWumple.h"

namespace wumple {

void TutorialNeedToToilet::Update() {
    // Stands before the guards so the cloud also goes away when the tutorial ends elsewhere or
    // isWashed was restored from the prefs.
    if (isWashed || !Running()) Show(cloud, false);
    const TutorialNeedToKitchen* before = tutorialWumple ? tutorialWumple->tutorialNeedToKitchen : nullptr;
    if (!Running() || !before || !before->isFinishEating || isWashed) return;
    if (!goWash) {
        if (!a) {
            a = true;
            Show(cloud, true);
        }
        // Not latched like the cloud: the player can enter or leave the bathroom at will, so
        // targets and cursor are chosen again on each Update.
        const bool inBathroom = tutorialWumple->bathrom && tutorialWumple->bathrom->activeSelf();
        Show(toiletZone, inBathroom);
        Show(washTarget, inBathroom);
        Show(bathroomButtonTarget, !inBathroom);
        if (inBathroom)
            Cursor(washTarget, "NeedWash");
        else
            Cursor(bathroomButton, "NeedToKitchen");
        return;
    }
    if (givedGubka && !b) {
        b = true;
        HideCursor();
    }
    // Separate ifs rather than an else chain, so flags that arrive together are handled in order:
    // with needGiveDush and giveDush both set, the cursor is placed on the shower and then hidden.
    if (needGiveDush && !c) {
        c = true;
        Show(spongeTarget, false);
        Show(showerTarget, true);
        Cursor(showerTarget, "NeedPickGardrobe");
    }
    if (giveDush && !d) {
        d = true;
        HideCursor();
    }
    if (finishDush && !e) {
        e = true;
        Show(showerTarget, false);
        if (tutorialWumple->wumple) tutorialWumple->wumple->toilet = 80;
        isWashed = true;
    }
}

void TutorialNeedToToilet::ButtonWashPick() {
    if (!Running() || goWash || isWashed) return;
    // Stops Update from pointing at the wash target again, and makes a second press return at the
    // guard above.
    goWash = true;
    if (bathroom) bathroom->Wash();
    if (cameraBath) cameraBath->MoveToBath();
    Show(washTarget, false);
    Show(spongeTarget, true);
    Cursor(spongeTarget, "NeedGubka");
    Show(toiletZone, false);
    Show(cloud, false);
}

void TutorialNeedToToilet::ToiletZonePick() {
    // The lesson is the wash: the toilet gets a no.
    if (tutorialWumple && tutorialWumple->touchWumpleEvents) tutorialWumple->touchWumpleEvents->NoForTutorial();
}

void TutorialNeedToToilet::Reflect(platform::Reflector& r) {
    ReflectStep(r);
    r.Field("isWashed", isWashed);
    r.Field("goWash", goWash);
    r.Field("givedGubka", givedGubka);
    r.Field("needGiveDush", needGiveDush);
    r.Field("giveDush", giveDush);
    r.Field("finishDush", finishDush);
    r.Field("a", a);
    r.Field("b", b);
    r.Field("c", c);
    r.Field("d", d);
    r.Field("e", e);
    r.Field("bathroomButton", bathroomButton);
    r.Field("bathroomButtonTarget", bathroomButtonTarget);
    r.Field("toiletZone", toiletZone);
    r.Field("washTarget", washTarget);
    r.Field("spongeTarget", spongeTarget);
    r.Field("showerTarget", showerTarget);
    r.Field("bathroom", bathroom);
    r.Field("cameraBath", cameraBath);
    r.Op("ButtonWashPick", this, &TutorialNeedToToilet::ButtonWashPick);
    r.Op("ToiletZonePick", this, &TutorialNeedToToilet::ToiletZonePick);
}

}  // namespace wumple
