// The creature mode's tuning values: the [creature] tables of data/tuning.toml (or --tuning
// FILE), one table per component, each key named after the field it sets. Checked before
// anything runs.
#pragma once

#include <optional>
#include <string>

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
};

// Checks every value; nullopt with error = "FILE:LINE: what is wrong".
std::optional<CreatureTuning> ReadCreatureTuning(const toml::table& root, const std::string& source,
                                                 std::string& error);

// The shipped values (checked by the tests, so failing here is a build fault).
CreatureTuning ShippedCreatureTuning();

}  // namespace wumple
