/*
 * Turns the parsed tuning file into one checked MainTuning, or into an error that names the file
 * and the line. ReadMainTuning walks the sections in a fixed order, hands the longer ones to
 * helpers that share its Reader, and stops at the first fault, so one run reports one problem.
 * Values go straight into a local MainTuning, which is handed back only when every section has
 * passed; a half-filled one is dropped. CheckTutorialCoins is a separate pass that needs the store
 * catalogue as well, and ShippedTuning runs the built-in text through the same reader.
 */
#include "scenes/MainTuning.h"

#include "scenes/StoreCatalogue.h"

#include <algorithm>
#include <cassert>

#include "core/ParametrsMain.h"
#include "core/SpeedValueParam.h"
#include "platform/data/DataFile.h"
#include "scenes/FeedingBuilder.h"
#include "scenes/TuningReader.h"

namespace wumple {

namespace {

using tuning::kMaxMinutes;
using tuning::Reader;

// Takes the names from ParametrsMain's own reflection, so [amounts] follows the class: a Float
// field added there becomes a key the file must have, and a removed one is no longer accepted.
// HungerNorm is left out because it is read from [needs].
std::vector<std::string> AmountNames() {
    ParametrsMain defaults;
    platform::Reflector r;
    defaults.Reflect(r);
    std::vector<std::string> names;
    for (const auto& f : r.fields)
        if (f.kind == platform::FieldKind::Float && f.name != "HungerNorm") names.push_back(f.name);
    return names;
}

// Each chain runs left to right and stops at the first check that fails, so a section's pointer is
// tested before it is dereferenced. The teddy's key is countCoin while the other two toys use
// coinCount; the spelling has to match the file.
bool ReadToys(Reader& rd, const toml::table& root, MainTuning& t) {
    const toml::table* toys = rd.Section(root, "toys");
    if (!toys || !rd.OnlyKnown(*toys, "toys", {"Utka", "PlantMuha", "TeddyPig"})) return false;
    const toml::table* duck = rd.Section(*toys, "Utka", "toys.Utka");
    if (!duck || !rd.OnlyKnown(*duck, "toys.Utka", {"coinCount", "waitTime"}) ||
        !rd.Int(*duck, "toys.Utka", "coinCount", 0, 1000, t.utkaCoinCount) ||
        !rd.Float(*duck, "toys.Utka", "waitTime", 0, true, 86400, false, "seconds", t.utkaWaitTime))
        return false;
    const toml::table* plant = rd.Section(*toys, "PlantMuha", "toys.PlantMuha");
    if (!plant || !rd.OnlyKnown(*plant, "toys.PlantMuha", {"coinCount"}) ||
        !rd.Int(*plant, "toys.PlantMuha", "coinCount", 0, 1000, t.plantCoinCount))
        return false;
    const toml::table* teddy = rd.Section(*toys, "TeddyPig", "toys.TeddyPig");
    return teddy && rd.OnlyKnown(*teddy, "toys.TeddyPig", {"countCoin"}) &&
           rd.Int(*teddy, "toys.TeddyPig", "countCoin", 0, 1000, t.teddyCountCoin);
}

// Each record names a gift food's slot and sets the reactions it plays.
bool ReadGiftFoods(Reader& rd, const toml::table& root, MainTuning& t) {
    const toml::node* n = root.get("giftFoods");
    if (!n) {
        rd.error = rd.source + ":1: no [[giftFoods]] records";
        return false;
    }
    const toml::array* list = n->as_array();
    // toml++ answers false for an empty array too, so giftFoods = [] ends here as well. Past this
    // check each element is a table, which is what lets the loop dereference as_table() without a
    // test.
    if (!list || !list->is_array_of_tables()) {
        rd.error = platform::DataErrorAt(rd.source, n, "giftFoods must be [[giftFoods]] records");
        return false;
    }
    for (const toml::node& e : *list) {
        const toml::table& rec = *e.as_table();
        // A fresh record for each entry, so a reaction set for one food does not carry over to the
        // next.
        MainTuning::GiftFood g;
        if (!rd.OnlyKnown(rec, "giftFoods", {"food", "otrizhka", "puk", "happy", "be", "Mmm"}) ||
            !rd.Choice(rec, "giftFoods", "food", main_scene::GiftFoodSlots(), g.food) ||
            !rd.OptionalBool(rec, "giftFoods", "otrizhka", g.otrizhka) || !rd.OptionalBool(rec, "giftFoods", "puk", g.puk) ||
            !rd.OptionalBool(rec, "giftFoods", "happy", g.happy) || !rd.OptionalBool(rec, "giftFoods", "be", g.be) ||
            !rd.OptionalBool(rec, "giftFoods", "Mmm", g.Mmm))
            return false;
        t.giftFoods.push_back(g);
    }
    return true;
}

// Three lists of one entry per reaction, so they must be as long as each other.
bool ReadPig8(Reader& rd, const toml::table& root, MainTuning& t) {
    const toml::table* pig = rd.Section(root, "pig8");
    if (!pig || !rd.OnlyKnown(*pig, "pig8", {"TouchPig8", "touchSound", "timeTouch"})) return false;
    // as_array() gives null both for a missing key and for a value that is not a list, so the one
    // test below covers the two cases.
    const toml::array* names = (*pig)["TouchPig8"].as_array();
    const toml::array* sounds = (*pig)["touchSound"].as_array();
    const toml::array* times = (*pig)["timeTouch"].as_array();
    if (!names || !sounds || !times) {
        rd.error = platform::DataErrorAt(rd.source, pig, "[pig8] needs the lists TouchPig8, touchSound and timeTouch");
        return false;
    }
    // Three names, three sounds and two times, for example, are refused with "got 3, 3 and 2". The
    // loop below indexes all three lists by the names' length and relies on this.
    if (names->empty() || sounds->size() != names->size() || times->size() != names->size()) {
        rd.error = platform::DataErrorAt(rd.source, times, "pig8.TouchPig8, pig8.touchSound and pig8.timeTouch must have "
                                                           "one entry per reaction, got " +
                                                               std::to_string(names->size()) + ", " +
                                                               std::to_string(sounds->size()) + " and " +
                                                               std::to_string(times->size()));
        return false;
    }
    for (std::size_t k = 0; k < names->size(); ++k) {
        const toml::node& name = *names->get(k);
        const toml::node& sound = *sounds->get(k);
        const toml::node& time = *times->get(k);
        // The type tests come first because value() can be empty for a wrong type and must not be
        // dereferenced then. A time may be written as 2 or 2.0, since value() converts a whole
        // number to double. The bounds are negated instead of turned round: TOML allows nan, and
        // as every ordering comparison with nan is false, !(nan > 0.1) refuses it where nan <= 0.1
        // would let it through.
        if (!name.is_string() || !sound.is_integer() || *sound.value<int64_t>() < 0 || *sound.value<int64_t>() > 100 ||
            !(time.is_floating_point() || time.is_integer()) || !(*time.value<double>() > 0.1) ||
            !(*time.value<double>() <= 60)) {
            rd.error = platform::DataErrorAt(rd.source, &name, "pig8 reaction " + std::to_string(k + 1) +
                                                                   " must be a bool name, a sound index from 0 to 100 "
                                                                   "and above 0.1 to 60 seconds");
            return false;
        }
        // The lists grow together, and only after the whole reaction has passed, so entry k of
        // each describes the same reaction.
        t.TouchPig8.push_back(*name.value<std::string>());
        t.touchSound.push_back(static_cast<int>(*sound.value<int64_t>()));
        t.timeTouch.push_back(static_cast<float>(*time.value<double>()));
    }
    return true;
}

}  // namespace

std::optional<MainTuning> ReadMainTuning(const toml::table& root, const std::string& source, std::string& error) {
    Reader rd{source, error};
    MainTuning t;
    // [creature] belongs to the creature mode (scenes/CreatureTuning.cpp).
    if (!rd.OnlyKnown(root, "", {"needs", "age", "amounts", "toilet", "touch", "hospital", "bedroom", "rewards",
                                 "missions", "tutorial", "toys", "giftFoods", "pig8", "creature", "reminders", "story",
                                 "minigames", "apg", "cp", "hp"}))
        return std::nullopt;

    const toml::table* needs = rd.Section(root, "needs");
    if (!needs) return std::nullopt;
    // The order inside the chain matters: the drain rates are made from the timeNull values, which
    // hold 0 until the rd.Float calls before them have run. A file value of 90 minutes reaches
    // DrainRates as 5400 seconds.
    if (!rd.OnlyKnown(*needs, "needs", {"timeNull_2_4", "timeNull_5_7", "timeNull_8", "HungerNorm"}) ||
        !rd.Float(*needs, "needs", "timeNull_2_4", 0, true, kMaxMinutes, false, "minutes", t.timeNull_2_4) ||
        !rd.Float(*needs, "needs", "timeNull_5_7", 0, true, kMaxMinutes, false, "minutes", t.timeNull_5_7) ||
        !rd.Float(*needs, "needs", "timeNull_8", 0, true, kMaxMinutes, false, "minutes", t.timeNull_8) ||
        !rd.Float(*needs, "needs", "HungerNorm", 0, false, 100, true, "need points", t.HungerNorm) ||
        // Minutes in the file, seconds in play, as the drain rates are made.
        !rd.FiniteRates(*needs, "needs", "timeNull_2_4", SpeedValueParam::DrainRates(t.timeNull_2_4 * 60)) ||
        !rd.FiniteRates(*needs, "needs", "timeNull_5_7", SpeedValueParam::DrainRates(t.timeNull_5_7 * 60)) ||
        !rd.FiniteRates(*needs, "needs", "timeNull_8", SpeedValueParam::DrainRates(t.timeNull_8 * 60)))
        return std::nullopt;

    const toml::table* age = rd.Section(root, "age");
    if (!age) return std::nullopt;
    // The accepted keys are the two fixed ones and age2 to age14. This loop and the reading loop
    // below must keep the same range, or a stage's key would be refused or left unread.
    std::vector<std::string> ageKeys{"timeFor_0_Stage", "eggTaps"};
    for (int stage = 2; stage <= 14; ++stage) ageKeys.push_back("age" + std::to_string(stage));
    // A range check alone does not cover the division: 1e-39 is above 0, yet 1.0f over it passes
    // the largest float, about 3.4e38, and becomes infinite. Hence the quotient is checked too,
    // after timeFor_0_Stage has been read.
    if (!rd.OnlyKnown(*age, "age", ageKeys) ||
        !rd.Float(*age, "age", "timeFor_0_Stage", 0, true, 3600, false, "seconds", t.timeFor_0_Stage) ||
        !rd.Int(*age, "age", "eggTaps", 1, 100, t.eggTaps) ||
        // The gift box's progress is the game time over this.
        !rd.FiniteRates(*age, "age", "timeFor_0_Stage", std::array{1.0f / t.timeFor_0_Stage}))
        return std::nullopt;
    for (int stage = 2; stage <= 14; ++stage) {
        const std::string key = "age" + std::to_string(stage);
        // The index is the stage minus 2: age2 goes to entry 0 and age14 to entry 12, the last of
        // the array's 13.
        if (!rd.Float(*age, "age", key.c_str(), 0, true, kMaxMinutes, false, "minutes",
                      t.stageMinutes[static_cast<std::size_t>(stage - 2)]))
            return std::nullopt;
    }

    const toml::table* amounts = rd.Section(root, "amounts");
    if (!amounts) return std::nullopt;
    const std::vector<std::string> names = AmountNames();
    if (!rd.OnlyKnown(*amounts, "amounts", names)) return std::nullopt;
    for (const auto& name : names) {
        float v = 0;
        if (!rd.Float(*amounts, "amounts", name.c_str(), 0, false, 100, false, "need points", v)) return std::nullopt;
        t.amounts.emplace_back(name, v);
    }

    const toml::table* toilet = rd.Section(root, "toilet");
    if (!toilet) return std::nullopt;
    if (!rd.OnlyKnown(*toilet, "toilet", {"timeToKaka"}) ||
        !rd.Float(*toilet, "toilet", "timeToKaka", 0, true, kMaxMinutes * 60, false, "seconds", t.timeToKaka) ||
        // Droppings while away are the time away over this.
        !rd.FiniteRates(*toilet, "toilet", "timeToKaka", std::array{1.0f / t.timeToKaka}))
        return std::nullopt;
    const toml::table* touch = rd.Section(root, "touch");
    if (!touch) return std::nullopt;
    if (!rd.OnlyKnown(*touch, "touch", {"needTimetoReadTouch", "needTouchesToBad", "needTime"}) ||
        !rd.Float(*touch, "touch", "needTimetoReadTouch", 0, true, 10, false, "seconds", t.needTimetoReadTouch) ||
        !rd.Int(*touch, "touch", "needTouchesToBad", 2, 100, t.needTouchesToBad) ||
        !rd.Float(*touch, "touch", "needTime", 0, true, 10, false, "seconds", t.needTime))
        return std::nullopt;
    const toml::table* bedroom = rd.Section(root, "bedroom");
    if (!bedroom) return std::nullopt;
    if (!rd.OnlyKnown(*bedroom, "bedroom", {"priceSpeed", "countCoin", "waitTime"}) ||
        !rd.Int(*bedroom, "bedroom", "priceSpeed", 0, 100000, t.priceSpeed) ||
        !rd.Int(*bedroom, "bedroom", "countCoin", 0, 1000, t.countCoin) ||
        !rd.Float(*bedroom, "bedroom", "waitTime", 0, false, 86400, false, "seconds", t.waitTime))
        return std::nullopt;
    const toml::table* hospital = rd.Section(root, "hospital");
    if (!hospital) return std::nullopt;
    if (!rd.OnlyKnown(*hospital, "hospital", {"sickPrice", "timeInHospital"}) ||
        !rd.Int(*hospital, "hospital", "sickPrice", 0, 100000, t.sickPrice) ||
        !rd.Float(*hospital, "hospital", "timeInHospital", 0, true, 3600, false, "seconds", t.timeInHospital))
        return std::nullopt;
    const toml::table* missions = rd.Section(root, "missions");
    if (!missions) return std::nullopt;
    if (!rd.OnlyKnown(*missions, "missions", {"needMissCloudTime"}) ||
        !rd.Float(*missions, "missions", "needMissCloudTime", 0, false, kMaxMinutes * 60, false, "seconds",
                  t.needMissCloudTime))
        return std::nullopt;
    if (!ReadToys(rd, root, t) || !ReadGiftFoods(rd, root, t) || !ReadPig8(rd, root, t)) return std::nullopt;
    const toml::table* rewards = rd.Section(root, "rewards");
    if (!rewards) return std::nullopt;
    if (!rd.OnlyKnown(*rewards, "rewards", {"wardrobe", "album"}) ||
        !rd.Choice(*rewards, "rewards", "wardrobe", {"stage", "reward"}, t.wardrobe) ||
        !rd.Choice(*rewards, "rewards", "album", {"memories", "polaroid"}, t.album))
        return std::nullopt;
    if (!ReadRemindersAndStory(root, rd, t)) return std::nullopt;
    const toml::table* tutorial = rd.Section(root, "tutorial");
    if (!tutorial) return std::nullopt;
    if (!rd.OnlyKnown(*tutorial, "tutorial", {"claimCoinInt", "finalTutRewInt", "speed", "readyMission"}) ||
        !rd.Int(*tutorial, "tutorial", "claimCoinInt", 0, 1000000, t.claimCoinInt) ||
        !rd.Int(*tutorial, "tutorial", "finalTutRewInt", 0, 1000000, t.finalTutRewInt) ||
        !rd.Float(*tutorial, "tutorial", "speed", 0, true, 2, false, "seconds a letter", t.typewriterSpeed) ||
        !rd.Bool(*tutorial, "tutorial", "readyMission", t.readyMission))
        return std::nullopt;
    // rd.Int has read the key just above, so get() finds it. The line is kept because
    // CheckTutorialCoins runs without the TOML table and still has to name the place in its
    // message.
    t.claimCoinLine = static_cast<int>(tutorial->get("claimCoinInt")->source().begin.line);
    return t;
}

// Looks at the front item of each wallpaper category, not at the cheapest one. With claimCoinInt
// at 100, a front price of 100 passes and 101 fails; a category with no items passes. The source
// must name the file that t was read from, as claimCoinLine is a line in it.
bool CheckTutorialCoins(const MainTuning& t, const StoreCatalogue& store, const std::string& source, std::string& error) {
    for (const StoreCategory& category : StoreCategories()) {
        if (category.tab != StoreTab::Wallp) continue;
        const std::vector<CatalogueItem>& items = store.Of(category);
        if (items.empty() || items.front().price <= t.claimCoinInt) continue;
        error = source + ":" + std::to_string(t.claimCoinLine) + ": tutorial.claimCoinInt (" +
                std::to_string(t.claimCoinInt) + ") must buy the " + std::string(StoreRoomKey(category.room)) +
                "'s first wallpaper, " + items.front().name + " at " + std::to_string(items.front().price) + " coins";
        return false;
    }
    return true;
}

// Reading is tried only if parsing gave a table, and both steps use the same source name. Where
// asserts are compiled out, a failure gives a default MainTuning, whose stage minutes are all 0.
MainTuning ShippedTuning() {
    std::string error;
    auto table = platform::ParseDataText(std::string(ShippedTuningText()), kShippedTuningName, error);
    std::optional<MainTuning> t = table ? ReadMainTuning(*table, kShippedTuningName, error) : std::nullopt;
    assert(t && "the shipped tuning is checked by the tests");
    return t ? *t : MainTuning{};
}

}  // namespace wumple
