/*
 * Runs the guide as a chain of steps driven by Update, which calls Step each frame until isFinish
 * is set. Step finds the first step flag still false and does that step's set-up once, guarded by
 * a latch; after that the branch idles until the flag turns true. Wait covers a control with the
 * invisible button, whose press sets the flag through a Click handler, and the next branch then
 * presses the real control. Mark opens an area for direct use instead, and its flag comes from
 * elsewhere. The last step sets isFinish, which hides the canvas and lets ZB_Wumple drain the
 * needs, and starts EndCorut for the closing show.
 */
#include "creature/ZB_Tutorial.h"

#include "creature/Attack.h"
#include "creature/WallFall.h"
#include "creature/ZB_NewGame.h"
#include "creature/ZB_Sleep.h"
#include "creature/ZB_Tutorial_Finish.h"
#include "pet/UI_Sounds.h"
#include "platform/anim/Animator.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/runtime/Services.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CutoutOverlay.h"
#include "platform/ui/RectTransform.h"
#include "services/AnalyticsEvents.h"

namespace wumple {

using platform::RectTransform;

// Only the finish is kept in the prefs, not the step flags. loaded_ is raised here to let
// SavePrefs write from now on.
void ZB_Tutorial::LoadPrefs() {
    loaded_ = true;
    isFinish = services().prefs->GetInt(kFinishKey) == 1;
}

void ZB_Tutorial::SavePrefs() {
    // Before loading, isFinish still has its default false, and writing it would replace a stored
    // 1 with 0.
    if (loaded_) services().prefs->SetInt(kFinishKey, isFinish ? 1 : 0);
}

// The cursor starts as a child of the invisible button; later Mark moves it to cursorAnchor and
// Wait brings it back.
void ZB_Tutorial::Start() {
    if (cursor && unmaskButton) cursor->SetParent(unmaskButton->gameObject());
}

// Takes the latch by reference and flips it, so the first call gives true and later ones false.
// Step enters the same branch every frame, and this keeps its set-up to the first of them.
bool ZB_Tutorial::Once(bool& latch) {
    if (latch) return false;
    latch = true;
    return true;
}

void ZB_Tutorial::SoundDone() {
    if (ui_sounds) ui_sounds->DoneSound();
}

// A null target changes nothing, so the hole and the button stay where the step before left them.
void ZB_Tutorial::UnmaskTarget(RectTransform* target) {
    if (!target) return;
    if (unmask) unmask->holeTarget = target;
    // The invisible button lies exactly over the target, whatever parents either has.
    if (unmaskButton) PlaceOver(unmaskButton->gameObject(), target);
}

// Turns the target's screen rectangle into an offset from the screen's middle, in canvas units.
// The y difference is taken the other way round from x, because screen y grows downwards and
// anchored y upwards. On a 1000 by 2000 screen at scale 2, a target at (100, 300) sized 200 by 100
// has its centre at (200, 350), which gives position (-150, 325) and size 100 by 50.
void ZB_Tutorial::PlaceOver(platform::GameObject* o, RectTransform* target) {
    auto* rt = o ? o->GetComponent<RectTransform>() : nullptr;
    const platform::Canvas* canvas = target ? target->canvas() : nullptr;
    if (!rt || !canvas) return;
    const float scale = canvas->Scale();
    const platform::Vec2 screen = canvas->ScreenSize();
    const platform::Rect r = target->ScreenRect();
    // Anchors and pivot must share the centre point, since the position below is that of the
    // rectangle's middle; equal anchors also make sizeDelta the full size.
    rt->anchorMin = rt->anchorMax = rt->pivot = {0.5f, 0.5f};
    rt->anchoredPosition = {(r.x + r.width * 0.5f - screen.x * 0.5f) / scale,
                            (screen.y * 0.5f - (r.y + r.height * 0.5f)) / scale};
    rt->sizeDelta = {r.width / scale, r.height / scale};
}

// Sets up a step that ends with a press on the invisible button. The handler only raises a flag;
// the real control is pressed by Step's next branch on a later Update.
void ZB_Tutorial::Wait(RectTransform* target, void (ZB_Tutorial::*handler)()) {
    UnmaskTarget(target);
    if (!unmaskButton) return;
    unmaskButton->gameObject()->SetActive(true);
    // Without this the handlers of earlier steps would stay attached and run on this press too.
    unmaskButton->onClick.RemoveAllListeners();
    ZB_Tutorial* self = this;
    // The listener runs after Wait has returned, so it holds copies of both pointers. The
    // component pointer is a raw one, so this object must outlive the listener.
    unmaskButton->onClick.AddListener([self, handler] { (self->*handler)(); });
    if (cursor) {
        cursor->SetParent(unmaskButton->gameObject());
        // A zero offset puts the cursor on its anchor point in the button, whatever offset it had
        // under its former parent.
        if (auto* c = cursor->GetComponent<RectTransform>()) c->anchoredPosition = {};
        cursor->SetActive(true);
    }
}

// The area and the cursor's place are separate: the food step opens the whole menu mask but points
// at the content inside it. With the button off no Click handler can end the step, so its flag has
// to be set by other means.
void ZB_Tutorial::Mark(RectTransform* area, RectTransform* cursorOn) {
    if (unmask) unmask->holeTarget = area;
    if (unmaskButton) unmaskButton->gameObject()->SetActive(false);
    if (cursor && cursorOn && cursorAnchor) {
        PlaceOver(cursorAnchor, cursorOn);
        cursor->SetParent(cursorAnchor);
        if (auto* c = cursor->GetComponent<RectTransform>()) {
            // These anchors stay on the cursor for later Wait calls, which reset its position but
            // not its anchors.
            c->anchorMin = c->anchorMax = {0.5f, 0.5f};
            c->anchoredPosition = {};
        }
        cursor->SetActive(true);
    }
}

// The real control's own press, as the player's would be.
void ZB_Tutorial::Press(RectTransform* target) {
    if (!target) return;
    if (auto* button = target->gameObject()->GetComponent<platform::Button>()) button->Click();
}

// Names in neither list keep their value, so a step has to switch off the pose it inherits: the
// shop step sets UpLeft and clears DropFood. Clearing comes first, so a name in both lists would
// end up true.
void ZB_Tutorial::Cursor(std::initializer_list<const char*> on, std::initializer_list<const char*> off) {
    auto* anim = cursor ? cursor->GetComponent<platform::Animator>() : nullptr;
    if (!anim) return;
    for (const char* name : off) anim->SetBool(name, false);
    for (const char* name : on) anim->SetBool(name, true);
}

// A finished guide, whether loaded as such or just completed, does nothing but keep its canvas
// hidden.
void ZB_Tutorial::Update() {
    if (isFinish) {
        if (canvasTut && canvasTut->activeSelf()) canvasTut->SetActive(false);
        return;
    }
    Step();
}

// The order of the branches is the order of the guide, and each branch relies on all flags above
// it being true. With isClickFood true and isDropFood false, for example, the second branch runs
// and spends latch b. A new step needs its own flag and latch, and a place in this chain. The
// latches' letters carry no order: a3 sits between l and n.
void ZB_Tutorial::Step() {
    if (!isClickFood) {
        if (Once(a)) {
            if (zb_newGame) zb_newGame->NewGame();
            Wait(foodButton, &ZB_Tutorial::ClickFood);
        }
    } else if (!isDropFood) {
        if (Once(b)) {
            // The player's press landed on the invisible button, so the food button itself is
            // pressed here, one step later. The other Press calls in this chain follow the same
            // pattern.
            Press(foodButton);
            if (zb_newGame) zb_newGame->CountProduct();
            Mark(foodMenuMask, foodMenuContent);
            Cursor({"DropFood"}, {});
        }
    } else if (!isClickShop) {
        if (Once(c)) {
            SoundDone();
            Wait(shopButton, &ZB_Tutorial::ClickShop);
            Cursor({"UpLeft"}, {"DropFood"});
        }
    } else if (!isClickShopProduct) {
        if (Once(d)) {
            Press(shopButton);
            // The target is the first entry of the food list, looked up after the shop button's
            // press. With an empty list shopFoodButton keeps the value it already had.
            if (contentFood && contentFood->gameObject()->childCount() > 0)
                shopFoodButton = contentFood->gameObject()->child(0)->GetComponent<RectTransform>();
            Wait(shopFoodButton, &ZB_Tutorial::ClickShopProduct);
        }
    } else if (!isBuy) {
        if (Once(e)) {
            Press(shopFoodButton);
            // No player action is awaited here: the flag is raised at once, and the next Update
            // moves on to the close button. The two closing steps and the age-opening step do the
            // same.
            isBuy = true;
        }
    } else if (!isClickButtonNoShop) {
        if (Once(f)) {
            Wait(shopButtonNo, &ZB_Tutorial::ClickNoButtonShop);
            Cursor({"RightUp"}, {"UpLeft"});
        }
    } else if (!isCloseShop) {
        if (Once(g)) {
            Press(shopButtonNo);
            isCloseShop = true;
        }
    } else if (!isClickToilet) {
        if (Once(h)) {
            SoundDone();
            Wait(toiletButton, &ZB_Tutorial::ClickToilet);
            Cursor({}, {"DropFood", "RightUp"});
        }
    } else if (!isGubka) {
        // No handler in this class sets isGubka, nor isWash, isHappy, isHospital, isSleep or
        // isAttack; those steps last until something else raises the flag.
        if (Once(i)) {
            Press(toiletButton);
            Mark(gubkaMask, gubkaMask);
            Cursor({"Gubka"}, {});
        }
    } else if (!isWash) {
        if (Once(j)) {
            SoundDone();
            Mark(dushMask, dushMask);
            Cursor({"Dush"}, {"Gubka"});
        }
    } else if (!isClickHappy) {
        if (Once(k)) {
            SoundDone();
            Wait(happyButton, &ZB_Tutorial::ClickHappy);
            Cursor({"DownRight"}, {"Dush"});
        }
    } else if (!isHappy) {
        if (Once(l)) {
            Press(happyButton);
            Mark(buttonSongMask, buttonSongMask);
            Cursor({"UpLeft"}, {"DownRight"});
        }
    } else if (!isClickHospital) {
        if (Once(a3)) {
            SoundDone();
            Wait(hospitalButton, &ZB_Tutorial::ClickHospital);
            Cursor({"DownRight"}, {"UpLeft"});
        }
    } else if (!isHospital) {
        // No new target is chosen, so the highlight stays on the hospital button until isHospital
        // is set.
        if (Once(n)) Press(hospitalButton);
    } else if (!isClickSleep) {
        if (Once(o)) {
            Wait(sleepButton, &ZB_Tutorial::ClickSleep);
            Cursor({"DownRight"}, {"RightUp"});
        }
    } else if (!isSleep) {
        if (Once(p)) {
            Press(sleepButton);
            // The cursor stays hidden until the age step's Wait turns it on again.
            if (cursor) cursor->SetActive(false);
        }
    } else if (!isAttack) {
        if (Once(q)) {
            if (zb_sleep) zb_sleep->WakeUp();
            if (canvasTut) canvasTut->SetActive(false);
        }
        // Outside the latch on purpose of repetition: isAttack on the attack object is raised
        // again every frame until this step's own isAttack flag is set.
        if (attack) attack->isAttack = true;
    } else if (!isClickAge) {
        // Returning before the latch is tested keeps r unspent, so the set-up happens on the first
        // frame after isFall clears.
        if (wallFall && wallFall->isFall) return;
        if (Once(r)) {
            SoundDone();
            // The attack step hid the whole canvas, so it has to come back before the age icon can
            // be highlighted.
            if (canvasTut) canvasTut->SetActive(true);
            Wait(ageIconRect, &ZB_Tutorial::ClickAgeIcon);
            Cursor({"UpLeft"}, {"RightUp", "DownRight"});
        }
    } else if (!isOpenAge) {
        if (Once(s)) {
            // The highlighted rectangle, ageIconRect, and the button to press are separate members
            // here, so the button is clicked directly and not through Press.
            if (ageButton) ageButton->Click();
            isOpenAge = true;
        }
    } else if (!isClickButtonNoAge) {
        if (Once(t)) {
            Wait(ageButtonNo, &ZB_Tutorial::ClickNoButtonAge);
            Cursor({"RightUp"}, {"UpLeft"});
        }
    } else if (!isCloseAge) {
        if (Once(a1)) {
            Press(ageButtonNo);
            isCloseAge = true;
        }
    } else if (Once(a2)) {
        SoundDone();
        m = true;
        // From the next Update on Step is no longer called and the canvas is hidden; the sequence
        // carries on by itself.
        isFinish = true;
        StartSequence(EndCorut());
    }
}

// Suspends for kEndDelay, 1.5 seconds, then starts the reward show and sends the event. Each of
// the two is skipped if its object is not wired.
platform::Sequence ZB_Tutorial::EndCorut() {
    co_await platform::Wait(kEndDelay);
    isFinish = true;
    if (zb_tutorial_finish) zb_tutorial_finish->Finish();
    if (analyticsEvents) analyticsEvents->SendEvents("Finish_tut");
}

// Binds each name to the member itself, so a renamed member needs its string kept in step by hand.
void ZB_Tutorial::Reflect(platform::Reflector& rf) {
    Component::Reflect(rf);
    rf.Field("isClickFood", isClickFood);
    rf.Field("isDropFood", isDropFood);
    rf.Field("isClickShop", isClickShop);
    rf.Field("isClickShopProduct", isClickShopProduct);
    rf.Field("isBuy", isBuy);
    rf.Field("isClickButtonNoShop", isClickButtonNoShop);
    rf.Field("isCloseShop", isCloseShop);
    rf.Field("isClickToilet", isClickToilet);
    rf.Field("isGubka", isGubka);
    rf.Field("isWash", isWash);
    rf.Field("isClickHappy", isClickHappy);
    rf.Field("isHappy", isHappy);
    rf.Field("isClickHospital", isClickHospital);
    rf.Field("isHospital", isHospital);
    rf.Field("isClickSleep", isClickSleep);
    rf.Field("isSleep", isSleep);
    rf.Field("isAttack", isAttack);
    rf.Field("isClickAge", isClickAge);
    rf.Field("isOpenAge", isOpenAge);
    rf.Field("isClickButtonNoAge", isClickButtonNoAge);
    rf.Field("isCloseAge", isCloseAge);
    rf.Field("isFinish", isFinish);
    rf.Field("unmask", unmask);
    rf.Field("unmaskButton", unmaskButton);
    rf.Field("cursor", cursor);
    rf.Field("canvasTut", canvasTut);
    rf.Field("cursorAnchor", cursorAnchor);
    rf.Field("foodButton", foodButton);
    rf.Field("foodMenuMask", foodMenuMask);
    rf.Field("foodMenuContent", foodMenuContent);
    rf.Field("shopButton", shopButton);
    rf.Field("shopFoodButton", shopFoodButton);
    rf.Field("contentFood", contentFood);
    rf.Field("shopButtonNo", shopButtonNo);
    rf.Field("toiletButton", toiletButton);
    rf.Field("gubkaMask", gubkaMask);
    rf.Field("dushMask", dushMask);
    rf.Field("happyButton", happyButton);
    rf.Field("buttonSongMask", buttonSongMask);
    rf.Field("hospitalButton", hospitalButton);
    rf.Field("sleepButton", sleepButton);
    rf.Field("ageIconRect", ageIconRect);
    rf.Field("ageButton", ageButton);
    rf.Field("ageButtonNo", ageButtonNo);
    rf.Field("irisShot", irisShot);
    rf.Field("ui_sounds", ui_sounds);
    rf.Field("zb_newGame", zb_newGame);
    rf.Field("attack", attack);
    rf.Field("wallFall", wallFall);
    rf.Field("analyticsEvents", analyticsEvents);
    rf.Field("zb_sleep", zb_sleep);
    rf.Field("zb_tutorial_finish", zb_tutorial_finish);
    // The two arrays are paired by index and must keep the same order and length. Index 12 is n in
    // both, because m is no latch and is bound separately below.
    bool* latches[] = {&a, &b, &c, &d, &e, &f, &g, &h, &i, &j, &k, &l, &n, &o, &p, &q, &r, &s, &t};
    const char* names[] = {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "n", "o", "p", "q", "r", "s", "t"};
    for (std::size_t x = 0; x < std::size(latches); ++x) rf.Field(names[x], *latches[x]);
    rf.Field("a1", a1);
    rf.Field("a2", a2);
    rf.Field("a3", a3);
    rf.Field("a4", a4);
    rf.Field("m", m);
    // The handlers are offered by name too, so a step's flag can be raised without the invisible
    // button; DropFood is never passed to Wait.
    rf.Op("ClickFood", this, &ZB_Tutorial::ClickFood);
    rf.Op("DropFood", this, &ZB_Tutorial::DropFood);
    rf.Op("ClickShop", this, &ZB_Tutorial::ClickShop);
    rf.Op("ClickShopProduct", this, &ZB_Tutorial::ClickShopProduct);
    rf.Op("ClickNoButtonShop", this, &ZB_Tutorial::ClickNoButtonShop);
    rf.Op("ClickToilet", this, &ZB_Tutorial::ClickToilet);
    rf.Op("ClickHappy", this, &ZB_Tutorial::ClickHappy);
    rf.Op("ClickHospital", this, &ZB_Tutorial::ClickHospital);
    rf.Op("ClickSleep", this, &ZB_Tutorial::ClickSleep);
    rf.Op("ClickAgeIcon", this, &ZB_Tutorial::ClickAgeIcon);
    rf.Op("ClickNoButtonAge", this, &ZB_Tutorial::ClickNoButtonAge);
    rf.Op("SoundDone", this, &ZB_Tutorial::SoundDone);
    rf.Op("LoadPrefs", this, &ZB_Tutorial::LoadPrefs);
    rf.Op("SavePrefs", this, &ZB_Tutorial::SavePrefs);
}

}  // namespace wumple
