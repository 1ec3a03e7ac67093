/*
 * Turns three level flags into one visible model and the cur_ pointers through which other
 * components reach the creature. UpdateLevels runs at Start and on every frame, so a flag changed
 * from outside, as NextLevel does, takes effect without a call. The flags travel to and from the
 * preferences through LoadPrefs and SavePrefs, in that order. AfterMeal starts a delayed sequence
 * that plays a meal's reactions on the current creature.
 */
#include "creature/Levels.h"

#include "creature/ZB_Animation_Toilet.h"
#include "creature/ZB_FoodReactions.h"
#include "platform/anim/Animator.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/runtime/Services.h"
#include "platform/scene/GameObject.h"

namespace wumple {

namespace {

// UpdateLevels calls this every frame, so SetActive is kept for real changes.
void Show(platform::GameObject* o, bool shown) {
    if (o && o->activeSelf() != shown) o->SetActive(shown);
}

}  // namespace

// Tests from the top down, so level1 and level3 both set give 3. UpdateLevels agrees, since its
// last matching row wins.
int Levels::CurrentLevel() const { return level3 ? 3 : level2 ? 2 : level1 ? 1 : 0; }

void Levels::LoadPrefs() {
    loaded_ = true;
    const platform::PrefsStore& prefs = *services().prefs;
    // Only a stored 1 sets a flag: anything else leaves it as the scene has it.
    if (prefs.GetInt("Level1") == 1) level1 = true;
    if (prefs.GetInt("Level2") == 1) level2 = true;
    if (prefs.GetInt("Level3") == 1) level3 = true;
}

void Levels::SavePrefs() {
    // Before loading, the flags hold only the scene's values, and writing those would overwrite
    // the stored progress.
    if (!loaded_) return;
    platform::PrefsStore& prefs = *services().prefs;
    // Zeros are written too, so a level left behind is cleared: after moving from 1 to 2 the store
    // holds 0, 1, 0 and the next load does not bring level 1 back.
    prefs.SetInt("Level1", level1 ? 1 : 0);
    prefs.SetInt("Level2", level2 ? 1 : 0);
    prefs.SetInt("Level3", level3 ? 1 : 0);
}

void Levels::UpdateLevels() {
    // In the order 1, 2, 3: with several flags set the highest wins; with none nothing switches.
    const struct {
        bool on;
        ZB_Animation_Toilet* anim;
        platform::Animator* animator;
        ZB_FoodReactions* food;
    } sets[] = {{level1, zb_anim_lev1, animator_lev1, zb_food_reac1},
                {level2, zb_anim_lev2, animator_lev2, zb_food_react2},
                {level3, zb_anim_lev3, animator_lev3, zb_food_react3}};
    // Row k of sets belongs to model k, so both arrays must stay in level order.
    platform::GameObject* models[] = {zorbo, glitch_toilet, kelvo_broken};
    for (int k = 0; k < 3; ++k) {
        if (!sets[k].on) continue;
        for (int m = 0; m < 3; ++m) Show(models[m], m == k);
        // All three pointers change together, so no caller pairs one level's animator with another
        // level's food reactions.
        cur_zb_animation_toilet = sets[k].anim;
        cur_animator = sets[k].animator;
        cur_food_react = sets[k].food;
    }
}

void Levels::Start() { UpdateLevels(); }
void Levels::Update() { UpdateLevels(); }

void Levels::AfterMeal(bool puk, bool otrizhka, bool be, bool mmm) {
    StartSequence(AfterMealCorut(puk, otrizhka, be, mmm));
}

platform::Sequence Levels::AfterMealCorut(bool puk, bool otrizhka, bool be, bool mmm) {
    co_await platform::Wait(kAfterMealSeconds);
    // Read after the wait, so if the level changes during those 2.5 seconds the reactions go to
    // the new creature.
    ZB_FoodReactions* react = cur_food_react;
    if (!react) co_return;
    if (puk) react->Puk();
    if (otrizhka) react->Otrizhka();
    if (be) react->Be();
    if (mmm) react->Mmm();
    // Mmm does not end a meal: with mmm alone, Mmm plays and MealEnd follows at once. With any of
    // the other three, the ending is left to that reaction.
    if (!puk && !otrizhka && !be) react->MealEnd();
}

void Levels::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("level1", level1);
    r.Field("level2", level2);
    r.Field("level3", level3);
    r.Field("zorbo", zorbo);
    r.Field("glitch_toilet", glitch_toilet);
    r.Field("kelvo_broken", kelvo_broken);
    r.Field("zb_anim_lev1", zb_anim_lev1);
    r.Field("zb_anim_lev2", zb_anim_lev2);
    r.Field("zb_anim_lev3", zb_anim_lev3);
    r.Field("animator_lev1", animator_lev1);
    r.Field("animator_lev2", animator_lev2);
    r.Field("animator_lev3", animator_lev3);
    r.Field("zb_food_reac1", zb_food_reac1);
    r.Field("zb_food_react2", zb_food_react2);
    r.Field("zb_food_react3", zb_food_react3);
    r.Field("cur_zb_animation_toilet", cur_zb_animation_toilet);
    r.Field("cur_animator", cur_animator);
    r.Field("cur_food_react", cur_food_react);
    r.Field("addCoinLev2", addCoinLev2);
    r.Field("addCoinLev3", addCoinLev3);
    r.Field("addExpLev2", addExpLev2);
    r.Field("addExpLev3", addExpLev3);
    r.Op("LoadPrefs", this, &Levels::LoadPrefs);
    r.Op("SavePrefs", this, &Levels::SavePrefs);
    r.Op("UpdateLevels", this, &Levels::UpdateLevels);
}

}  // namespace wumple
