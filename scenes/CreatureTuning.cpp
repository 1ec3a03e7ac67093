/*
 * Turns the creature part of a parsed TOML tree into a checked CreatureTuning, or stops at the
 * first bad value with an error message. ReadCreatureTuning passes the component tables through
 * one && chain, where a short-lived Table opens a section, checks its keys and copies each number
 * into the result. ReadFoods ends the chain because it weighs the first food's price against the
 * hospital fee, which has to be read by then. ShippedCreatureTuning sends the built-in text down
 * the same path, so the shipped values meet the same rules.
 */
#include "scenes/CreatureTuning.h"

#include <cassert>

#include "content/sprites/IconPainter.h"
#include "scenes/MainTuning.h"
#include "scenes/TuningReader.h"

namespace wumple {

namespace {

using tuning::kMaxMinutes;

// One [creature.Component] table and the keys it must hold, each read and range-checked.
struct Table {
    tuning::Reader& rd;
    // Null when the section could not be opened; ok is then false, which keeps Float and Int from
    // dereferencing it.
    const toml::table* t = nullptr;
    std::string name;
    bool ok = true;

    // The key list is separate from the reads chained after it, so a new value needs both: a key
    // that is read but not listed is refused as unknown as soon as a file holds it.
    Table(tuning::Reader& reader, const toml::table& creature, const char* component,
          const std::vector<std::string>& keys)
        : rd(reader), name(std::string("creature.") + component) {
        t = rd.Section(creature, component, name);
        // The null test has to come first, since OnlyKnown takes the table by reference.
        ok = t && rd.OnlyKnown(*t, name.c_str(), keys);
    }
    // Returns the table itself so that reads chain on a temporary, ending in .ok. Once ok is false
    // the && skips the later reads, so the first error message is not overwritten. With loOpen the
    // low bound itself is refused: timeNull_1 must be above 0, while AmbientDay may be 0.
    Table& Float(const char* key, double lo, bool loOpen, double hi, const char* unit, float& out) {
        ok = ok && rd.Float(*t, name.c_str(), key, lo, loOpen, hi, false, unit, out);
        return *this;
    }
    // Chains and stops like Float, but both bounds are allowed values: coinNo with 7 to 30 accepts
    // 7 and 30.
    Table& Int(const char* key, int lo, int hi, int& out) {
        ok = ok && rd.Int(*t, name.c_str(), key, lo, hi, out);
        return *this;
    }
};

// The foods: each a table of its name, hunger, reactions, price, sprite and (for a locked food)
// unlock level. A meal must end in a reaction that lets the next one in; the tutorial's store
// step buys the first food and its hospital step then charges the fee from what is left of a
// new game's 100 coins.
bool ReadFoods(tuning::Reader& rd, const toml::table& creature, CreatureTuning& c) {
    // A missing key and a value that is not an array both leave list null. The error then points
    // at the offending value, or at the whole creature table when there is no value to point at.
    const toml::node* n = creature.get("foods");
    const toml::array* list = n ? n->as_array() : nullptr;
    if (!list || list->empty()) {
        rd.error = platform::DataErrorAt(rd.source, n ? n : &creature, "[[creature.foods]] must list the foods");
        return false;
    }
    // Counts of the foods sold from level 2 and from level 3, checked after the loop. A food
    // without an unlock level adds 0, so it changes neither.
    int unlock2 = 0, unlock3 = 0;
    for (const toml::node& entry : *list) {
        const toml::table* t = entry.as_table();
        if (!t) {
            rd.error = platform::DataErrorAt(rd.source, &entry, "each of creature.foods must be a table");
            return false;
        }
        const char* section = "creature.foods";
        CreatureTuning::Food f;
        // The four reactions and unlockLevel may be left out of a food; the other keys must be
        // there.
        std::vector<std::string> keys = {"name", "addHunger", "puk", "otrizhka", "be", "mmm", "price", "sprite",
                                         "unlockLevel"};
        if (!rd.OnlyKnown(*t, section, keys)) return false;
        // Reads a required string and refuses an empty one. The type is tested before the value is
        // unwrapped, and a missing key is reported at the food's table because it has no place of
        // its own.
        auto text = [&](const char* key, std::string& out) {
            const toml::node* v = t->get(key);
            if (!v || !v->is_string() || v->value<std::string>()->empty()) {
                rd.error = platform::DataErrorAt(rd.source, v ? v : t, std::string(section) + "." + key + " must be a name");
                return false;
            }
            out = *v->value<std::string>();
            return true;
        };
        // Reads an optional boolean: a missing key counts as success and leaves the field at its
        // default, false.
        auto flag = [&](const char* key, bool& out) {
            const toml::node* v = t->get(key);
            if (!v) return true;
            if (!v->is_boolean()) {
                rd.error = platform::DataErrorAt(rd.source, v, std::string(section) + "." + key + " must be true or false");
                return false;
            }
            out = *v->value<bool>();
            return true;
        };
        // The reads run left to right and stop at the first failure, so rd.error describes the
        // first bad key of the food.
        if (!text("name", f.name) || !rd.Int(*t, section, "addHunger", 0, 100, f.addHunger) ||
            !flag("puk", f.puk) || !flag("otrizhka", f.otrizhka) || !flag("be", f.be) || !flag("mmm", f.mmm) ||
            !rd.Int(*t, section, "price", 0, 100000, f.price) || !text("sprite", f.sprite))
            return false;
        // Without the key the level stays 0, sold from the start. Writing 0 in the file is
        // refused, because the range begins at 2.
        if (t->get("unlockLevel") && !rd.Int(*t, section, "unlockLevel", 2, 3, f.unlockLevel)) return false;
        // Names must differ because the stock key is built from the name, so two foods of one name
        // would share their stock. Only foods already accepted are compared, so the error lands on
        // the later entry.
        for (const CreatureTuning::Food& other : c.foods)
            if (other.name == f.name) {
                rd.error = platform::DataErrorAt(rd.source, t->get("name"), "food \"" + f.name + "\" is listed twice");
                return false;
            }
        if (!content::IconPainter::Has(f.sprite)) {
            rd.error = platform::DataErrorAt(rd.source, t->get("sprite"), "unknown sprite \"" + f.sprite + "\"");
            return false;
        }
        // The flag mmm does not count as an ending: a food with only mmm set is refused, and one
        // with mmm and puk passes.
        if (!f.puk && !f.otrizhka && !f.be) {
            rd.error = platform::DataErrorAt(rd.source, t,
                                             "food \"" + f.name + "\" needs a reaction (puk, otrizhka or be) to end its meal");
            return false;
        }
        (f.unlockLevel == 2 ? unlock2 : f.unlockLevel == 3 ? unlock3 : unlock2) += f.unlockLevel ? 1 : 0;
        c.foods.push_back(f);
    }
    // The counts must match exactly. Unlock levels 0, 2, 2, 3 pass; 0, 2, 3, 3 fail with one food
    // at level 2 and two at level 3.
    if (unlock2 != 2 || unlock3 != 1) {
        rd.error = platform::DataErrorAt(rd.source, list,
                                         "creature.foods must hold two foods unlocked at level 2 and one at level 3");
        return false;
    }
    // The front food exists, since the list was not empty and each entry was either stored or
    // ended the function. The fee must be strictly below the remainder: at a price of 30 a fee of
    // 69 passes and 70 is refused. A price of 100 or more leaves nothing, so even a fee of 0
    // fails.
    if (c.foods.front().unlockLevel != 0 || c.coinCount >= 100 - c.foods.front().price) {
        rd.error = platform::DataErrorAt(
            rd.source, creature.get("Shpric"),
            "creature.Shpric.coinCount must be below what a new game's 100 coins leave after the first food (" +
                std::to_string(100 - c.foods.front().price) + "), and the first food must be sold from the start");
        return false;
    }
    return true;
}

}  // namespace

// Fills a local CreatureTuning piece by piece and returns it only when the whole chain has passed,
// so a caller does not see a half-read one.
std::optional<CreatureTuning> ReadCreatureTuning(const toml::table& root, const std::string& source,
                                                 std::string& error) {
    tuning::Reader rd{source, error};
    const toml::table* creature = rd.Section(root, "creature");
    if (!creature) return std::nullopt;
    // The tables allowed under creature. A new component needs its name here as well as a Table in
    // the chain below, or a file that holds it is refused. The foods are an array read by
    // ReadFoods, but their key must be listed too.
    const std::vector<std::string> components = {"ZB_SpeedValueParam", "ZB_Wumple",       "ZB_DayNight",
                                                  "ZB_Development",     "ZB_Experience",   "Levels",
                                                  "ZB_GetCoins",        "ZB_GetExperience", "ZB_Animation_Toilet",
                                                  "ZB_TouchHappy",      "SP_WalkOut",       "StartAttack",
                                                  "Attack_timer",       "CameraMan",        "Weapon",
                                                  "ZB_Gubka_Drag_Drop", "ZB_Dush",          "Shpric",
                                                  "ZB_Tutorial_Finish", "foods"};
    if (!rd.OnlyKnown(*creature, "creature", components)) return std::nullopt;

    CreatureTuning c;
    // Order matters at the end: Shpric fills coinCount before ReadFoods compares it, and with
    // coinCount still 0 the fee check would pass too easily. Some keys differ from their fields:
    // speedSleep goes to speedSleepAway in the first table and to speedSleep in the second, and
    // coinNo sets coinPile or experiencePile by its table.
    const bool ok =
        Table(rd, *creature, "ZB_SpeedValueParam", {"timeNull_1", "speedSleep"})
            .Float("timeNull_1", 0, true, kMaxMinutes, "minutes", c.timeNull_1)
            .Float("speedSleep", 0, false, 100, "need points a second", c.speedSleepAway)
            .ok &&
        Table(rd, *creature, "ZB_Wumple", {"speedSleep", "hunger", "happiness", "toilet", "sleep", "sick"})
            .Float("speedSleep", 0, false, 100, "need points a second", c.speedSleep)
            .Float("hunger", 0, false, 100, "need points", c.hunger)
            .Float("happiness", 0, false, 100, "need points", c.happiness)
            .Float("toilet", 0, false, 100, "need points", c.toilet)
            .Float("sleep", 0, false, 100, "need points", c.sleep)
            .Float("sick", 0, false, 100, "need points", c.sick)
            .ok &&
        Table(rd, *creature, "ZB_DayNight", {"AmbientDay"}).Float("AmbientDay", 0, false, 8, "", c.AmbientDay).ok &&
        Table(rd, *creature, "ZB_Development",
              {"needDevelopmentLev1", "needDevelopmentLev2", "needDevelopmentLev3", "addDevEat", "addDevSick",
               "addDevWash", "addDevHappy", "addDevSleep"})
            .Float("needDevelopmentLev1", 0, true, 1e6, "points", c.needDevelopmentLev1)
            .Float("needDevelopmentLev2", 0, true, 1e6, "points", c.needDevelopmentLev2)
            .Float("needDevelopmentLev3", 0, true, 1e6, "points", c.needDevelopmentLev3)
            .Int("addDevEat", 0, 10000, c.addDevEat)
            .Int("addDevSick", 0, 10000, c.addDevSick)
            .Int("addDevWash", 0, 10000, c.addDevWash)
            .Int("addDevHappy", 0, 10000, c.addDevHappy)
            .Int("addDevSleep", 0, 10000, c.addDevSleep)
            .ok &&
        Table(rd, *creature, "ZB_Experience", {"needExperience1lev", "needExperience2lev", "needExperience3lev"})
            .Int("needExperience1lev", 1, 1000000, c.needExperience1lev)
            .Int("needExperience2lev", 1, 1000000, c.needExperience2lev)
            .Int("needExperience3lev", 1, 1000000, c.needExperience3lev)
            .ok &&
        Table(rd, *creature, "Levels", {"addCoinLev2", "addCoinLev3", "addExpLev2", "addExpLev3"})
            .Int("addCoinLev2", 0, 100000, c.addCoinLev2)
            .Int("addCoinLev3", 0, 100000, c.addCoinLev3)
            .Int("addExpLev2", 0, 100000, c.addExpLev2)
            .Int("addExpLev3", 0, 100000, c.addExpLev3)
            .ok &&
        // The biggest flight asks for 7 icons.
        Table(rd, *creature, "ZB_GetCoins", {"coinNo"}).Int("coinNo", 7, 30, c.coinPile).ok &&
        Table(rd, *creature, "ZB_GetExperience", {"coinNo"}).Int("coinNo", 7, 30, c.experiencePile).ok &&
        Table(rd, *creature, "ZB_Animation_Toilet", {"AddHappyWashOutInt", "AddHappyGreenButInt", "AddHappySongInt"})
            .Int("AddHappyWashOutInt", 0, 100, c.AddHappyWashOutInt)
            .Int("AddHappyGreenButInt", 0, 100, c.AddHappyGreenButInt)
            .Int("AddHappySongInt", 0, 100, c.AddHappySongInt)
            .ok &&
        Table(rd, *creature, "ZB_TouchHappy", {"speedHappy"})
            .Float("speedHappy", 0, false, 100, "need points a second", c.speedHappy)
            .ok &&
        Table(rd, *creature, "SP_WalkOut", {"needPlaceTime", "needOutTime"})
            .Float("needPlaceTime", 0, true, 3600, "seconds", c.needPlaceTime)
            .Float("needOutTime", 0, true, 3600, "seconds", c.needOutTime)
            .ok &&
        Table(rd, *creature, "StartAttack", {"timeFirstAttack", "timeForStart"})
            .Float("timeFirstAttack", 0, true, 86400, "seconds", c.timeFirstAttack)
            .Float("timeForStart", 0, true, 86400, "seconds", c.timeForStart)
            .ok &&
        Table(rd, *creature, "Attack_timer", {"timeAttack"})
            .Float("timeAttack", 0, true, 3600, "seconds", c.timeAttack)
            .ok &&
        Table(rd, *creature, "CameraMan", {"needReactCount", "coinAddCount", "expCount"})
            .Int("needReactCount", 1, 100, c.needReactCount)
            .Int("coinAddCount", 0, 10000, c.coinAddCount)
            .Int("expCount", 0, 10000, c.expCount)
            .ok &&
        Table(rd, *creature, "Weapon", {"shootForce"})
            .Float("shootForce", 0, true, 1000, "per metre", c.shootForce)
            .ok &&
        Table(rd, *creature, "ZB_Gubka_Drag_Drop", {"needDistance"})
            .Float("needDistance", 0, true, 1000, "metres", c.needDistance)
            .ok &&
        Table(rd, *creature, "ZB_Dush", {"timeDestroyBubble", "shineTime"})
            .Float("timeDestroyBubble", 0, true, 60, "seconds", c.timeDestroyBubble)
            .Float("shineTime", 0, true, 60, "seconds", c.shineTime)
            .ok &&
        Table(rd, *creature, "Shpric", {"coinCount"}).Int("coinCount", 0, 100000, c.coinCount).ok &&
        Table(rd, *creature, "ZB_Tutorial_Finish", {"coinAdd", "expAdd"})
            .Int("coinAdd", 0, 100000, c.coinAdd)
            .Int("expAdd", 0, 100000, c.expAdd)
            .ok &&
        ReadFoods(rd, *creature, c);
    if (!ok) return std::nullopt;
    return c;
}

// Takes no error argument because a failure here is a fault of the build, caught by the assert
// rather than reported to the player.
CreatureTuning ShippedCreatureTuning() {
    std::string error;
    auto table = platform::ParseDataText(std::string(ShippedTuningText()), kShippedTuningName, error);
    // ReadCreatureTuning is skipped when the text does not parse, so both kinds of failure end as
    // an empty optional.
    std::optional<CreatureTuning> c = table ? ReadCreatureTuning(*table, kShippedTuningName, error) : std::nullopt;
    assert(c && "the shipped tuning is checked by the tests");
    // Where asserts are compiled out, a failure yields the default struct: zeros throughout and no
    // foods.
    return c ? *c : CreatureTuning{};
}

}  // namespace wumple
