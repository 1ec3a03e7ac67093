// The creature's care and defence values: foods, attack, wash and fee each checked at start,
// a bad one named by its line.
#include <gtest/gtest.h>

#include "scenes/CreatureTuning.h"
#include "scenes/MainTuning.h"
#include "platform/data/DataFile.h"

namespace wumple::testing {
namespace {

// Only the first match is changed. If `from` is absent, the expectation fails and names it, and
// the text comes back unaltered, so a case that no longer matches the shipped values shows up by
// itself.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

int LineOf(const std::string& text, const std::string& what) {
    const std::size_t at = text.find(what);
    return at == std::string::npos ? 0 : 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(at), '\n'));
}

// The size is asserted first because front() on an empty list would be undefined.
TEST(CreatureTuningCheck, TheShippedAndQuickValuesRead) {
    const CreatureTuning t = ShippedCreatureTuning();
    ASSERT_EQ(t.foods.size(), 7u);
    EXPECT_EQ(t.foods.front().name, "Apple");
    EXPECT_GT(t.timeAttack, 0);
}

// `lineOf` is searched in the changed text, not the good one. The duplicate Apple needs its
// addHunger line too, to tell it from the first Apple, and a missing reaction has no line of its
// own, so the food's header is expected.
TEST(CreatureTuningCheck, ABrokenCareValueNamesItsLine) {
    const std::string good(ShippedTuningText());
    const struct {
        std::string from, to, message, lineOf;
    } cases[] = {
        {"name = \"Bread\"", "name = \"Apple\"", "food \"Apple\" is listed twice", "name = \"Apple\"\naddHunger = 25"},
        {"addHunger = 15\nbe = true", "addHunger = 15", "food \"Milk\" needs a reaction", "[[creature.foods]]\nname = \"Milk\""},
        {"unlockLevel = 3", "unlockLevel = 4", "creature.foods.unlockLevel must be from 2 to 3, got 4", "unlockLevel = 4"},
        {"price = 8", "price = -8", "creature.foods.price must be from 0 to 100000, got -8", "price = -8"},
        {"sprite = \"milk\"", "sprite = \"mlik\"", "unknown sprite \"mlik\"", "sprite = \"mlik\""},
        {"timeAttack = 60.0", "timeAttack = 0", "creature.Attack_timer.timeAttack must be above 0", "timeAttack = 0"},
        {"coinCount = 30", "coinCount = 90", "creature.Shpric.coinCount must be below what a new game's 100 coins leave",
         "[creature.Shpric]"},
        {"needReactCount = 3", "needReactCount = 0", "creature.CameraMan.needReactCount must be from 1 to 100", "needReactCount = 0"},
    };
    // The changed text must still parse, so the refusal comes from the value check. rfind from
    // position 0 compares only the start, so a message may run on after the expected part.
    for (const auto& c : cases) {
        const std::string text = Replace(good, c.from, c.to);
        std::string error;
        auto table = platform::ParseDataText(text, "bad.toml", error);
        ASSERT_TRUE(table) << error;
        EXPECT_FALSE(ReadCreatureTuning(*table, "bad.toml", error)) << c.to;
        const std::string where = "bad.toml:" + std::to_string(LineOf(text, c.lineOf)) + ": ";
        EXPECT_EQ(error.rfind(where + c.message, 0), 0u) << "got: " << error;
    }
}

}  // namespace
}  // namespace wumple::testing
