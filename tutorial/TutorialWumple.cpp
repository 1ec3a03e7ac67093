/*
 * Holds what the tutorial's steps share: the finished flag, a single cursor that is moved by
 * giving it a new parent, and the state of four menu icons. Steps call MoveCursor, often on each
 * frame, and HideCursor when a target is done. Whether an icon can be used and whether it is shown
 * are set apart: ActivateIcons goes by FINISH_tutoial, Update by the pet's age.
 */
#include "tutorial/TutorialWumple.h"

#include "core/AgePlayer.h"
#include "core/AgeReward.h"
#include "core/Wumple.h"
#include "pet/GameSound.h"
#include "pet/MainEmocions.h"
#include "pet/TouchWumpleEvents.h"
#include "pet/UI_Sounds.h"
#include "platform/anim/Animator.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/RectTransform.h"
#include "tutorial/TutorialSteps.h"

namespace wumple {

namespace {

void Usable(platform::Selectable* s, bool usable) {
    if (s) s->interactable = usable;
}

platform::Button* ButtonOf(platform::GameObject* o) { return o ? o->GetComponent<platform::Button>() : nullptr; }

void ShowObject(platform::GameObject* o, bool shown) {
    if (o && o->activeSelf() != shown) o->SetActive(shown);
}

}  // namespace

// A null parent leaves the cursor as it is, still shown if it was. The new parent is set before
// the positions are zeroed, because both are relative to it.
void TutorialWumple::MoveCursor(platform::GameObject* parent, const std::string& animNameStr) {
    if (!TutCursor || !parent) return;
    if (TutCursor->parent() != parent) TutCursor->SetParent(parent);
    if (auto* rt = TutCursor->GetComponent<platform::RectTransform>()) {
        rt->anchorMin = rt->anchorMax = rt->pivot = {0.5f, 0.5f};
        rt->anchoredPosition = {};
    }
    TutCursor->transform().localPosition = {};
    TutCursor->SetAsLastSibling();  // over the target's own pictures
    ShowObject(TutCursor, true);
    // Only a change of animation restarts it: steps point again every frame.
    if (animationCursor && (cursorAnimation != animNameStr || cursorParent != parent->name()))
        animationCursor->Play(animNameStr);
    // Stored only after the comparison above, which needs the previous call's values. Parents are
    // compared by name, so a move between two objects of the same name with the same animation
    // does not restart it.
    cursorParent = parent->name();
    cursorAnimation = animNameStr;
}

void TutorialWumple::HideCursor() {
    if (!TutCursor) return;
    ShowObject(TutCursor, false);
    // Takes the cursor out of the target it pointed at, so it no longer depends on that menu
    // object.
    if (parentKittenButton && TutCursor->parent() != parentKittenButton) TutCursor->SetParent(parentKittenButton);
    cursorParent = parentKittenButton ? parentKittenButton->name() : "";
    // With the name empty, the next MoveCursor sees a change and plays its animation from the
    // start, even on the same target: after "NeedWash" is hidden, "NeedWash" differs from "".
    cursorAnimation.clear();
}

void TutorialWumple::ActivateIcons() {
    const bool usable = FINISH_tutoial;
    Usable(miniGameIcon, usable);
    Usable(DropdownGard, usable);
    Usable(ButtonOf(FotoIcon), usable);
    Usable(storeButton, usable);
    // Must follow the general setting above, which would otherwise lock DropdownGard again: it
    // opens as soon as its own step is done, ahead of the other three.
    if (tutorialNeedGardrobe && tutorialNeedGardrobe->isFinishGardrobe) Usable(DropdownGard, true);
}

// Ignores the finished flag. The icons stay usable afterwards, but their visibility lasts only
// until the next Update, which sets it from the age again.
void TutorialWumple::ActivateAllIcons() {
    ShowIcons(true);
    Usable(miniGameIcon, true);
    Usable(DropdownGard, true);
    Usable(ButtonOf(FotoIcon), true);
    Usable(storeButton, true);
}

void TutorialWumple::ShowIcons(bool shown) {
    ShowObject(storeButton ? storeButton->gameObject() : nullptr, shown);
    ShowObject(miniGameIcon ? miniGameIcon->gameObject() : nullptr, shown);
    ShowObject(FotoIcon, shown);
    ShowObject(DropdownGard ? DropdownGard->gameObject() : nullptr, shown);
}

// The age test leaves the flag alone at age 2 and sets it from 3 on; Running then answers false in
// each step that uses it.
void TutorialWumple::Start() {
    HideCursor();
    ActivateIcons();
    // A pet that is already older never runs the tutorial.
    if (agePlayer && agePlayer->age > 2) FINISH_tutoial = true;
}

// Icons are hidden at age 1 and shown from 2; a missing agePlayer counts as too young. ShowObject
// acts only on a difference, so the call on each frame switches nothing needlessly.
void TutorialWumple::Update() {
    // Hidden for the gift box and the egg.
    ShowIcons(agePlayer && agePlayer->age > 1);
}

// The cursor and the targets live under the menus they point at: they go with the tutorial.
void TutorialWumple::OnDisable() { HideCursor(); }

void TutorialWumple::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("FINISH_tutoial", FINISH_tutoial);
    r.Field("isNeedToKitchen", isNeedToKitchen);
    r.Field("TutCursor", TutCursor);
    r.Field("animationCursor", animationCursor);
    r.Field("parentKittenButton", parentKittenButton);
    r.Field("storeButton", storeButton);
    r.Field("miniGameIcon", miniGameIcon);
    r.Field("FotoIcon", FotoIcon);
    r.Field("DropdownGard", DropdownGard);
    r.Field("kitchen", kitchen);
    r.Field("bathrom", bathrom);
    r.Field("bedroom", bedroom);
    r.Field("livingroom", livingroom);
    r.Field("agePlayer", agePlayer);
    r.Field("wumple", wumple);
    r.Field("mainEmocions", mainEmocions);
    r.Field("touchWumpleEvents", touchWumpleEvents);
    r.Field("ageReward", ageReward);
    r.Field("gameSound", gameSound);
    r.Field("uiSounds", uiSounds);
    r.Field("tutorialGift", tutorialGift);
    r.Field("tutorialNeedToKitchen", tutorialNeedToKitchen);
    r.Field("tutorialNeedToToilet", tutorialNeedToToilet);
    r.Field("tutorialNeedGetReward", tutorialNeedGetReward);
    r.Field("tutorialNeedGardrobe", tutorialNeedGardrobe);
    r.Field("tutorialNeedPhoto", tutorialNeedPhoto);
    r.Field("tutorialNeedStore", tutorialNeedStore);
    r.Field("tutorialNeedMiniGames", tutorialNeedMiniGames);
    r.Field("tutorialNeedAgeIcon", tutorialNeedAgeIcon);
    r.Field("tutorialNeedHospital", tutorialNeedHospital);
    r.Field("tutorialNeedMission", tutorialNeedMission);
    r.Field("tutorialNeedTouch", tutorialNeedTouch);
    r.Field("tutorialFinishReward", tutorialFinishReward);
    r.Field("cursorParent", cursorParent);
    r.Field("cursorAnimation", cursorAnimation);
    // Takes an object's name and an animation name. An unknown object is reported through error
    // and the cursor stays put. A step that points on each frame will take the cursor back on its
    // next Update.
    r.Op("MoveCursor", 2, [this](const platform::OpArgs& args, std::string& error) -> std::string {
        platform::GameObject* parent = gameObject()->scene()->Find(args[0]);
        if (!parent) {
            error = "no object '" + args[0] + "'";
            return {};
        }
        MoveCursor(parent, args[1]);
        return {};
    });
    r.Op("HideCursor", this, &TutorialWumple::HideCursor);
    r.Op("ActivateIcons", this, &TutorialWumple::ActivateIcons);
    r.Op("ActivateAllIcons", this, &TutorialWumple::ActivateAllIcons);
}

}  // namespace wumple
