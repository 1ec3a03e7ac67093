// The creature mode's tuning values: the [creature] tables of data/tuning.toml (or --tuning
// FILE), one table per component, each key named after the field it sets. Checked before
// anything runs.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <toml++/toml.h>

namespace wumple {

struct CreatureTuning {
    // [creature.ZB_SpeedValueParam]: minutes for hunger to empty; sleep points a second asleep
    // while away.
    float timeNull_1 = 0;
    float speedSleepAway = 0;
    // [creature.ZB_Wumple]: sleep points a second asleep in the open game; the first run's needs.
    float speedSleep = 0;
    float hunger = 0, happiness = 0, toilet = 0, sleep = 0, sick = 0;
    // [creature.ZB_DayNight]
    float AmbientDay = 0;
    // [creature.ZB_Development]: development each level needs, and what each action adds.
    float needDevelopmentLev1 = 0, needDevelopmentLev2 = 0, needDevelopmentLev3 = 0;
    int addDevEat = 0, addDevSick = 0, addDevWash = 0, addDevHappy = 0, addDevSleep = 0;
    // [creature.ZB_Experience]
    int needExperience1lev = 0, needExperience2lev = 0, needExperience3lev = 0;
    // [creature.Levels]: the level-up rewards.
    int addCoinLev2 = 0, addCoinLev3 = 0, addExpLev2 = 0, addExpLev3 = 0;
    // [creature.ZB_GetCoins], [creature.ZB_GetExperience]: icons in each pile.
    int coinPile = 0, experiencePile = 0;
    // [creature.ZB_Animation_Toilet]: happiness from the flush, the green button and the song.
    int AddHappyWashOutInt = 0, AddHappyGreenButInt = 0, AddHappySongInt = 0;
    // [creature.ZB_TouchHappy]: happiness a second of stroking.
    float speedHappy = 0;
    // [creature.SP_WalkOut]: seconds the parasite stays home, and out.
    float needPlaceTime = 0, needOutTime = 0;
    // [creature.StartAttack]: seconds of free play to the first attack, and between attacks.
    float timeFirstAttack = 0, timeForStart = 0;
    // [creature.Attack_timer]: seconds an attack lasts.
    float timeAttack = 0;
    // [creature.CameraMan]: hits that bring an attacker down, and what each one down pays.
    int needReactCount = 0, coinAddCount = 0, expCount = 0;
    // [creature.Weapon]: the push a shot gets per metre to its target.
    float shootForce = 0;
    // [creature.ZB_Gubka_Drag_Drop]: the rubbing that makes the shower come down.
    float needDistance = 0;
    // [creature.ZB_Dush]: seconds a bubble takes to rinse off, and the shine lasts.
    float timeDestroyBubble = 0, shineTime = 0;
    // [creature.Shpric]: the hospital's fee.
    int coinCount = 0;
    // [creature.ZB_Tutorial_Finish]: the tutorial's reward.
    int coinAdd = 0, expAdd = 0;
    // [[creature.foods]]: the food menu and its store, in menu order. A food with an unlock
    // level (2 or 3) is sold from that experience level on.
    struct Food {
        std::string name;  // the slot's object name, its stock key "product" + name, its buy button
        int addHunger = 0;
        bool puk = false, otrizhka = false, be = false, mmm = false;
        int price = 0;
        std::string sprite;
        int unlockLevel = 0;  // 0: sold from the start
    };
    std::vector<Food> foods;
};

// Checks every value; nullopt with error = "FILE:LINE: what is wrong".
std::optional<CreatureTuning> ReadCreatureTuning(const toml::table& root, const std::string& source,
                                                 std::string& error);

// The shipped values (checked by the tests, so failing here is a build fault).
CreatureTuning ShippedCreatureTuning();

}  // namespace wumple
