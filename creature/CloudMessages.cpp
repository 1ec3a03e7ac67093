/*
 * Each frame this picks at most one need picture from the creature's stats and switches the cloud
 * objects to match. The stats come from ZB_Wumple, the busy states from whichever animator Levels
 * currently points at. Update draws with the isOn left from before and recomputes it last, so a
 * busy animation hides the cloud on the following update.
 */
#include "creature/CloudMessages.h"

#include "creature/Levels.h"
#include "creature/ZB_Wumple.h"
#include "pet/ReflectHelpers.h"
#include "platform/anim/Animator.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"

namespace wumple {

namespace {

// Runs every frame, so SetActive is called only on a real change.
void Show(platform::GameObject* o, bool shown) {
    if (o && o->activeSelf() != shown) o->SetActive(shown);
}

}  // namespace

void CloudMessages::Picture(const platform::SpritePtr& sprite) {
    if (imageCloud) imageCloud->sprite = sprite;
}

void CloudMessages::Update() {
    // Without both references isOn is not recomputed here: it stays as the scene or another
    // component set it.
    if (!zb_wumple || !levels) {
        if (!isOn) Show(cloudObj, false);
        return;
    }
    const ZB_Wumple& w = *zb_wumple;
    // The sleeping cloud belongs to the whole sleep, which also keeps the need cloud off.
    Show(cloudSleeping, w.isSleep);
    bool shown = false;
    if (isOn) {
        if (w.isSleep) {
            // The picture changes but shown stays false, so a sleeping creature has no need cloud.
            Picture(sleepingSprite);
        } else if (w.hunger < 60) {
            // The first match wins: hunger 50 with toilet 10 still shows hunger. The limits are
            // strict, so hunger at exactly 60 is no need.
            Picture(hungerSprite);
            shown = true;
        } else if (w.toilet < 40) {
            Picture(toiletSprite);
            shown = true;
        } else if (w.sick < 40) {
            Picture(sickSprite);
            shown = true;
        } else if (w.sleep < 30) {
            Picture(sleepSprite);
            shown = true;
        }
    }
    Show(cloudObj, shown);
    // With no current animator nothing counts as busy and the cloud is on.
    const platform::Animator* a = levels->cur_animator;
    isOn = !(a && (a->GetBool("Pick1") || a->GetBool("Pick2") || a->GetBool("WashOut") || a->GetBool("GetOut") ||
                   a->GetBool("Song") || a->GetBool("Sleep")));
}

void CloudMessages::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("isOn", isOn);
    r.Field("cloudObj", cloudObj);
    r.Field("cloudSleeping", cloudSleeping);
    r.Field("imageCloud", imageCloud);
    ReflectAsset(r, "hungerSprite", hungerSprite);
    ReflectAsset(r, "toiletSprite", toiletSprite);
    ReflectAsset(r, "sleepSprite", sleepSprite);
    ReflectAsset(r, "sleepingSprite", sleepingSprite);
    ReflectAsset(r, "sickSprite", sickSprite);
    r.Field("zb_wumple", zb_wumple);
    r.Field("levels", levels);
}

}  // namespace wumple
