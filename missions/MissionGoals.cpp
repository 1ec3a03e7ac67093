/*
 * Holds the fixed table that describes the goals, and turns a goal and its progress into the text
 * the player reads. Small builders fill in the columns a kind of goal does not use, so a table row
 * lists only what differs. Rows are reached by using the enum value as an index, as the manager's
 * counters and the sprites also are, so the three must keep the same order.
 */
#include "missions/MissionGoals.h"

namespace wumple {

namespace {

using K = GoalKind;
using R = StoreRoom;

// The save key is separate from the target because the two can differ: eat counts in eatCount but
// is saved under EatCount. The kitchen is only a filler here, as category and item are empty.
MissionGoalInfo Care(std::string_view key, std::string_view target, std::string_view textField, std::string_view done,
                     std::string_view sprite, std::string_view text, std::string_view saveKey) {
    return {key, target, textField, done, sprite, text, K::Counted, saveKey, R::Kitchen, "", "", ""};
}
// The target name doubles as the save key, so donuts both count in and are saved under donutCount.
// The kind stays Counted although an item is named: progress is a number, not a bought flag.
MissionGoalInfo Food(std::string_view key, std::string_view target, std::string_view textField, std::string_view done,
                     std::string_view sprite, std::string_view text, std::string_view item) {
    return {key, target, textField, done, sprite, text, K::Counted, target, R::Kitchen, "products", item, ""};
}
// The item name is its own argument because it need not match the goal's key: aquarium goes with
// Aquarium, tv with TV. The bathroom and bedroom rows pass an empty save key, so their counters
// are not saved.
MissionGoalInfo Item(std::string_view key, std::string_view target, std::string_view textField, std::string_view done,
                     std::string_view sprite, std::string_view text, std::string_view saveKey, R room,
                     std::string_view category, std::string_view item) {
    return {key, target, textField, done, sprite, text, K::Bought, saveKey, room, category, item, ""};
}
// Two keys are involved: for hp, hpCount is the counter's save key and hpCountMission the one the
// win comes back through. The kitchen is a filler, as in Care.
MissionGoalInfo Game(std::string_view key, std::string_view target, std::string_view textField, std::string_view done,
                     std::string_view sprite, std::string_view text, std::string_view handBack) {
    return {key, target, textField, done, sprite, text, K::Game, target, R::Kitchen, "", "", handBack};
}

}  // namespace

const std::array<MissionGoalInfo, kMissionGoals>& MissionGoals() {
    // Rows must stay in the order of MissionGoal: Money has value 7, so it must be the eighth row.
    // A swapped pair would still compile and exchange two goals' names and texts, and a row left
    // out would leave an entry of empty strings at the end. The table is built on the first call,
    // and its views point at literals, so they do not dangle.
    static const std::array<MissionGoalInfo, kMissionGoals> goals{
        Care("eat", "eatCount", "eatText", "eatFinish", "spriteEat", "Feed", "EatCount"),
        Care("wash", "washCount", "washText", "washFinish", "spriteWash", "Wash", "washCount"),
        Care("toilet", "toiletCount", "toiletText", "toiletFinish", "toiletSprite", "Toilet", "toiletCount"),
        Food("donut", "donutCount", "donutText", "donutFinish", "donutSprite", "Buy donuts", "Donut"),
        Food("burger", "burgerCount", "burgerText", "burgerFinish", "burgerSprite", "Buy burgers", "Burger"),
        Food("pizza", "pizzaCount", "pizzaText", "pizzaFinish", "pizzaSprite", "Buy pizza", "Pizza"),
        Food("raspberry", "raspberryCount", "raspberryText", "raspberryFinish", "raspberrySprite", "Buy raspberry",
             "Raspberry"),
        {"money", "moneyCount", "moneyText", "moneyFinish", "moneySprite", "Earn coins", K::Coins, "moneyCount", R::Kitchen,
         "", "", ""},
        Item("aquarium", "aquariumCount", "aquariumText", "aquariumFinish", "aquariumSprite",
             "Buy aquarium (living room)", "aquariumCount", R::LivingRoom, "otherObjects", "Aquarium"),
        Item("fishFeed", "fishFeedCount", "fishFeedText", "fishFeedFinish", "fishFeedSprite",
             "Buy fish food (living room)", "fishFeedCount", R::LivingRoom, "otherObjects", "FishFeed"),
        Item("plant", "plantCount", "plantText", "plantFinish", "plantSprite", "Buy plant (kitchen)", "plantCount",
             R::Kitchen, "otherObjects", "Plant"),
        Item("carpet", "carpetCount", "carpetText", "carpetFinish", "carpetSprite", "Buy carpet (kitchen)",
             "carpetCount", R::Kitchen, "otherObjects", "Carpet"),
        Item("decor", "decorCount", "decorText", "decorFinish", "decorSprite", "Buy decor (kitchen)", "decorCount",
             R::Kitchen, "otherObjects", "Decor"),
        Item("train", "trainCount", "trainText", "trainFinish", "trainSprite", "Buy train (living room)", "trainCount",
             R::LivingRoom, "otherObjects", "Train"),
        Item("tv", "tvCount", "tvText", "tvFinish", "tvSprite", "Buy TV (living room)", "tvCount", R::LivingRoom,
             "otherObjects", "TV"),
        Item("decorBath", "decorBathCount", "decorBathText", "decorBathFinish", "decorBathSprite",
             "Buy decor (bathroom)", "", R::Bathroom, "otherObjects", "decorBath"),
        Item("paintBath", "paintBathCount", "paintBathText", "paintBathFinish", "paintBathSprite",
             "Buy paint (bathroom)", "", R::Bathroom, "pictBathroom", "paintBath"),
        Item("carpetBath", "carpetBathCount", "carpetBathText", "carpetBathFinish", "carpetBathSprite",
             "Buy carpet (bathroom)", "", R::Bathroom, "otherObjects", "carpetBath"),
        Item("bath", "bathCount", "bathText", "bathFinish", "bathSprite", "Buy bath (bathroom)", "", R::Bathroom,
             "bathObjects", "bath"),
        Item("toiletBath", "toiletBathCount", "toiletBathText", "toiletBathFinish", "toiletBathSprite",
             "Buy toilet (bathroom)", "", R::Bathroom, "unitazObjects", "toiletBath"),
        Item("luster", "lusterCount", "lusterText", "lusterFinish", "lusterSprite", "Buy luster (bedroom)", "",
             R::Bedroom, "lusters", "luster"),
        Item("bed", "bedCount", "bedText", "bedFinish", "bedSprite", "Buy bed (bedroom)", "", R::Bedroom, "beds", "bed"),
        Item("flower", "flowerCount", "flowerText", "flowerFinish", "flowerSprite", "Buy flower (bedroom)", "",
             R::Bedroom, "otherObjects", "flower"),
        Item("toy", "toyCount", "toyText", "toyFinish", "toySprite", "Buy toy (bedroom)", "", R::Bedroom,
             "otherObjects", "toy"),
        Item("lamp", "lampCount", "lampText", "lampFinish", "lampSprite", "Buy lamp (bedroom)", "", R::Bedroom,
             "otherObjects", "lamp"),
        Game("hp", "hpCount", "hpText", "hpFinish", "hpSprite", "Win the Game 1", "hpCountMission"),
        Game("apg", "apgCount", "apgText", "apgFinish", "apgSprite", "Win the Game 2", "apgCountMission"),
        Game("cp", "cpCount", "cpText", "cpFinish", "cpSprite", "Win the Game 3", "cpCountMission"),
    };
    return goals;
}

const std::array<MissionGoal, kMissionGoals>& MissionGoalFieldOrder() {
    using G = MissionGoal;
    // Differs from the enum only in the middle, where Plant, Carpet and Decor come before Aquarium
    // and FishFeed. Index 8 therefore holds Plant, whose enum value is 10, so a position here must
    // not be used as a goal's value. A forgotten entry would be filled with value 0 and list Eat
    // twice.
    static const std::array<MissionGoal, kMissionGoals> order{
        G::Eat,       G::Wash,     G::Toilet,     G::Donut,      G::Burger,    G::Pizza,  G::Raspberry,
        G::Money,     G::Plant,    G::Carpet,     G::Decor,      G::Aquarium,  G::FishFeed, G::Train,
        G::Tv,        G::DecorBath, G::PaintBath, G::CarpetBath, G::Bath,      G::ToiletBath, G::Luster,
        G::Bed,       G::Flower,   G::Toy,        G::Lamp,       G::Hp,        G::Apg,    G::Cp,
    };
    return order;
}

std::string GoalLineText(MissionGoal g, int progress, int target) {
    const MissionGoalInfo& info = GoalInfo(g);
    std::string text(info.text);
    // Progress is printed as given, without a cap: 3 of 2 reads "Wash 3/2". Bought and game goals
    // get the bare text.
    if (info.kind == GoalKind::Counted || info.kind == GoalKind::Coins)
        text += " " + std::to_string(progress) + "/" + std::to_string(target);
    return text;
}

std::string GoalRowText(MissionGoal g, int progress, int target) {
    // The one difference from the line: a game goal shows its progress here, as in "0 / 1", where
    // the line gives only its text.
    if (GoalInfo(g).kind == GoalKind::Game)
        return std::string(GoalInfo(g).text) + ".   " + std::to_string(progress) + " / " + std::to_string(target);
    return GoalLineText(g, progress, target);
}

}  // namespace wumple
