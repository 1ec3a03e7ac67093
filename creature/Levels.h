// The creature's level (1..3): which model shows, and the animation, controller and food
// reactions every other part of the mode reaches the creature through.
#pragma once

#include "platform/scene/Component.h"

namespace wumple::platform {
class Animator;
}

namespace wumple {

class ZB_Animation_Toilet;
class ZB_FoodReactions;

class Levels : public platform::Component {
    WUMPLE_COMPONENT(Levels)
public:
    bool level1 = false, level2 = false, level3 = false;
    platform::GameObject* zorbo = nullptr;
    platform::GameObject* glitch_toilet = nullptr;
    platform::GameObject* kelvo_broken = nullptr;
    ZB_Animation_Toilet *zb_anim_lev1 = nullptr, *zb_anim_lev2 = nullptr, *zb_anim_lev3 = nullptr;
    platform::Animator *animator_lev1 = nullptr, *animator_lev2 = nullptr, *animator_lev3 = nullptr;
    ZB_FoodReactions *zb_food_reac1 = nullptr, *zb_food_react2 = nullptr, *zb_food_react3 = nullptr;
    // The current level's three; level 1's until a level is set, so the first frame has a creature.
    ZB_Animation_Toilet* cur_zb_animation_toilet = nullptr;
    platform::Animator* cur_animator = nullptr;
    ZB_FoodReactions* cur_food_react = nullptr;
    int addCoinLev2 = 0, addCoinLev3 = 0, addExpLev2 = 0, addExpLev3 = 0;

    // 1, 2 or 3 for the highest level flag set; 0 before a new game has set one.
    int CurrentLevel() const;
    void LoadPrefs();
    // Writes nothing before LoadPrefs has run.
    void SavePrefs();
    static constexpr float kAfterMealSeconds = 2.5f;
    // A meal's reactions, 2.5 s on, by the current food reactions in this order; a meal with
    // none of the three that end it ends by itself then.
    void AfterMeal(bool puk, bool otrizhka, bool be, bool mmm);
    // Shows the model of the level set and points the current references at it.
    void UpdateLevels();

    void Start() override;
    void Update() override;
    void Reflect(platform::Reflector& r) override;

private:
    platform::Sequence AfterMealCorut(bool puk, bool otrizhka, bool be, bool mmm);
    bool loaded_ = false;
};

}  // namespace wumple
