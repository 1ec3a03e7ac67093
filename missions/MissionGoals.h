// The 28 goal types every mission is made of, described once: the names of a mission's fields
// for the goal, the manager's counter and its save key, the text the player reads and, for the
// furniture goals, the store item the bought poll looks for. Read by the missions, the manager,
// the bought poll, the save, the data file's reader and the screens.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "store/StoreCategories.h"

namespace wumple {

// In the order goals are evaluated and shown.
enum class MissionGoal {
    Eat, Wash, Toilet, Donut, Burger, Pizza, Raspberry, Money, Aquarium, FishFeed, Plant, Carpet, Decor, Train,
    Tv, DecorBath, PaintBath, CarpetBath, Bath, ToiletBath, Luster, Bed, Flower, Toy, Lamp, Hp, Apg, Cp,
};
inline constexpr int kMissionGoals = 28;
inline constexpr int kMissionCount = 24;

enum class GoalKind {
    Counted,  // a care or food counter, shown with its progress
    Coins,    // coins earned since the mission began
    Bought,   // a store item, met once it is bought
    Game,     // a mini-game win, handed back when the main scene starts
};

struct MissionGoalInfo {
    std::string_view key;       // the goal's stem: "eat", "fishFeed", the poll's flag name
    std::string_view target;    // the mission's target and the manager's counter: "eatCount"
    std::string_view textField; // "eatText"
    std::string_view done;      // "eatFinish"
    std::string_view sprite;    // "spriteEat"
    std::string_view text;      // what the player reads: "Feed"
    GoalKind kind;
    std::string_view saveKey;   // the counter's key, "" when it is not saved
    // Bought goals: the item's room, category and name in the store.
    StoreRoom room = StoreRoom::Kitchen;
    std::string_view category;
    std::string_view item;
    // Game goals: the key the mini-game hands its win back through.
    std::string_view handBackKey;
};

const std::array<MissionGoalInfo, kMissionGoals>& MissionGoals();
inline const MissionGoalInfo& GoalInfo(MissionGoal g) { return MissionGoals()[static_cast<std::size_t>(g)]; }
// A mission's fields are declared in this order (plant before aquarium).
const std::array<MissionGoal, kMissionGoals>& MissionGoalFieldOrder();

// "Wash 1/2", "Earn coins 10/50", "Buy TV (living room)", "Win the Game 1.   0 / 1": a goal's
// text with the progress the line and the rows show.
std::string GoalLineText(MissionGoal g, int progress, int target);
std::string GoalRowText(MissionGoal g, int progress, int target);

}  // namespace wumple
