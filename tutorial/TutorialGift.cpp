/*
 * Guides the first taps with the cursor, in two stages chosen by the pet's age. At age 0 it points
 * at the gift until a tap is counted; at age 1 it waits a while and points at the egg if many taps
 * remain. Both stages share one target object.
 */
#include "tutorial/TutorialGift.h"

#include "core/AgePlayer.h"
#include "core/Stage01.h"
#include "platform/scene/GameObject.h"
#include "rewards/Gift.h"
#include "tutorial/TutCursor.h"
#include "tutorial/TutorialWumple.h"

namespace wumple {

void TutorialGift::Update() {
    const AgePlayer* age = tutorialWumple ? tutorialWumple->agePlayer : nullptr;
    if (!age || !Running()) return;
    if (age->age == 0 && !a) {
        if (!gift || gift->pickCount <= 0) {
            // Placed once, so the cursor is not set up again on each frame of waiting.
            if (!c) {
                Show(target, true);
                Cursor(target, "CursorPick");
            }
            c = true;
        } else {
            HideCursor();
            Show(target, false);
            a = true;
        }
    }
    if (age->age == 1 && egg && egg->PickCount > 5 && !b) {
        b = true;
        StartSequence(EggHint());
    }
}

platform::Sequence TutorialGift::EggHint() {
    // The conditions are tested again after the wait: a count of 8 that has dropped to 5 gets no
    // cursor, and b prevents another try.
    co_await platform::Wait(3);
    // Tapped far enough in the meantime: the egg has taken the hint.
    if (egg && egg->PickCount > 5 && Running()) {
        Show(target, true);
        Cursor(target, "CursorPick");
    }
}

void TutorialGift::DisableCursor() {
    // The circle is an object of its own inside TutCursor, so it is put away separately from the
    // cursor.
    if (tutorialWumple && tutorialWumple->TutCursor)
        if (auto* cursor = tutorialWumple->TutCursor->GetComponent<TutCursor>()) cursor->CircleDisable();
    HideCursor();
    Show(target, false);
}

void TutorialGift::Reflect(platform::Reflector& r) {
    ReflectStep(r);
    r.Field("target", target);
    r.Field("gift", gift);
    r.Field("egg", egg);
    r.Field("a", a);
    r.Field("b", b);
    r.Field("c", c);
    r.Op("DisableCursor", this, &TutorialGift::DisableCursor);
}

}  // namespace wumple
