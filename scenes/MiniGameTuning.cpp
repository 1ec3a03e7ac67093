/*
 * Turns the parsed tuning into one MiniGameTuning, checking each value as it is read. The
 * launcher's captions and times come first, then the three games in turn, of which the
 * gift-catching game is read here and the other two by readers from their own headers. They all
 * share one Reader, which carries the source name and the error text. A step that fails leaves its
 * message in the error and returns false, and the || chains stop there, so the caller gets a
 * single message. The shipped text goes through the same checks as any other.
 */
#include "scenes/MiniGameTuning.h"

#include <cassert>

#include "platform/data/DataFile.h"
#include "scenes/HamsterPigTuning.h"
#include "scenes/MainTuning.h"
#include "scenes/TuningReader.h"

namespace wumple {

namespace {

using tuning::Reader;

// Reads one caption that must be present and not empty; `out` keeps its old value on failure.
bool Caption(Reader& rd, const toml::table& t, const char* key, std::string& out) {
    const toml::node* n = t.get(key);
    if (!n) {
        // A missing key has no node to point at, so the error gives the line of the table instead.
        rd.error = platform::DataErrorAt(rd.source, &t, std::string("[minigames] has no ") + key);
        return false;
    }
    // The type test has to come first: for a node that is not a string value() holds nothing, and
    // reading through it would be undefined.
    if (!n->is_string() || n->value<std::string>()->empty()) {
        rd.error = platform::DataErrorAt(rd.source, n, std::string("minigames.") + key + " must be a text that is not empty");
        return false;
    }
    out = *n->value<std::string>();
    return true;
}

// A rule between two values, reported at the second one's line.
bool Check(Reader& rd, const toml::table& t, const char* key, bool ok, const std::string& what) {
    // Callers run this after the reads in the same || chain, so both values are already filled in
    // and the key is known to exist.
    if (!ok) rd.error = platform::DataErrorAt(rd.source, t.get(key), what);
    return ok;
}

// Fills `a` field by field and stops at the first bad value, so on failure it is left half filled.
// Each Check must stay behind the reads of the fields it compares: with healthCount 5 and
// maxHealthCount 3 it reports "(5), got 3", while placed earlier it would compare zeros.
bool ReadApg(Reader& rd, const toml::table& root, MiniGameTuning::Apg& a) {
    const toml::table* t = rd.Section(root, "apg");
    if (!t) return false;
    constexpr double kFar = 100;  // world units: the game's screen is a few wide
    if (!rd.OnlyKnown(*t, "apg",
                      {"gameTime", "spawnTime", "destroyInstTime", "randomInsX_a", "randomInstX_b", "fallSpeed",
                       "foodAdCount", "bombDamage", "healthCount", "maxHealthCount", "clockTimeAdd", "speedMove",
                       "MoveXLeftLimit", "MoveXRightLimit", "startPosY", "destroyTimeKlaksa", "offsetPartInGroundY",
                       "mix"}) ||
        !rd.Float(*t, "apg", "gameTime", 0, true, 3600, false, "seconds", a.gameTime) ||
        !rd.Float(*t, "apg", "spawnTime", 0, true, 60, false, "seconds", a.spawnTime) ||
        !rd.Float(*t, "apg", "destroyInstTime", 0, true, 600, false, "seconds", a.destroyInstTime) ||
        !rd.Float(*t, "apg", "randomInsX_a", -kFar, false, kFar, false, "units", a.randomInsX_a) ||
        !rd.Float(*t, "apg", "randomInstX_b", -kFar, false, kFar, false, "units", a.randomInstX_b) ||
        !Check(rd, *t, "randomInstX_b", a.randomInsX_a <= a.randomInstX_b,
               "apg.randomInstX_b must be at least apg.randomInsX_a") ||
        !rd.Float(*t, "apg", "fallSpeed", 0, true, kFar, false, "units per second", a.fallSpeed) ||
        !rd.Int(*t, "apg", "foodAdCount", 0, 1000, a.foodAdCount) ||
        !rd.Int(*t, "apg", "bombDamage", 0, 100000, a.bombDamage) ||
        !rd.Int(*t, "apg", "healthCount", 1, 20, a.healthCount) ||
        !rd.Int(*t, "apg", "maxHealthCount", 1, 20, a.maxHealthCount) ||
        !Check(rd, *t, "maxHealthCount", a.maxHealthCount >= a.healthCount,
               "apg.maxHealthCount must be at least apg.healthCount (" + std::to_string(a.healthCount) + "), got " +
                   std::to_string(a.maxHealthCount)) ||
        !rd.Float(*t, "apg", "clockTimeAdd", 0, false, 3600, false, "seconds", a.clockTimeAdd) ||
        !rd.Float(*t, "apg", "speedMove", 0, true, 1, false, "units per pixel", a.speedMove) ||
        !rd.Float(*t, "apg", "MoveXLeftLimit", -kFar, false, kFar, false, "units", a.MoveXLeftLimit) ||
        !rd.Float(*t, "apg", "MoveXRightLimit", -kFar, false, kFar, false, "units", a.MoveXRightLimit) ||
        !Check(rd, *t, "MoveXRightLimit", a.MoveXLeftLimit <= a.MoveXRightLimit,
               "apg.MoveXRightLimit must be at least apg.MoveXLeftLimit") ||
        !rd.Float(*t, "apg", "startPosY", -kFar, false, kFar, false, "units", a.startPosY) ||
        !rd.Float(*t, "apg", "destroyTimeKlaksa", 0, true, 600, false, "seconds", a.destroyTimeKlaksa) ||
        !rd.Float(*t, "apg", "offsetPartInGroundY", -kFar, false, kFar, false, "units", a.offsetPartInGroundY))
        return false;
    // The nested table is looked up inside [apg] but named "apg.mix", so messages show the full
    // path.
    const toml::table* mix = rd.Section(*t, "mix", "apg.mix");
    if (!mix || !rd.OnlyKnown(*mix, "apg.mix", {"food", "bomb", "heart", "clock"}) ||
        !rd.Int(*mix, "apg.mix", "food", 0, 100, a.food) || !rd.Int(*mix, "apg.mix", "bomb", 0, 100, a.bomb) ||
        !rd.Int(*mix, "apg.mix", "heart", 0, 100, a.heart) || !rd.Int(*mix, "apg.mix", "clock", 0, 100, a.clock))
        return false;
    // A single count may be 0, which leaves that kind out, but not all four. With food 6, bomb 2,
    // heart 1 and clock 1 a drop is a bomb 2 times in 10.
    if (a.food + a.bomb + a.heart + a.clock == 0) {
        rd.error = platform::DataErrorAt(rd.source, mix, "apg.mix is empty: nothing would fall");
        return false;
    }
    return true;
}

}  // namespace

// Fills a local copy and hands it out only once everything has passed, so a caller never sees
// half-read tuning. Other tables at the root are not looked at here.
std::optional<MiniGameTuning> ReadMiniGameTuning(const toml::table& root, const std::string& source, std::string& error) {
    Reader rd{source, error};
    MiniGameTuning t;
    const toml::table* m = rd.Section(root, "minigames");
    if (!m) return std::nullopt;
    // The two waits are in seconds, so the shared limit in minutes is multiplied by 60. Caption
    // order is fixed: index 0 is HamsterPig, 1 AngryPigGifts and 2 CirclePig.
    if (!rd.OnlyKnown(*m, "minigames",
                      {"needGameCloudTime", "timeForOpenCloud", "placeholder", "captionHamsterPig", "captionAngryPigGifts",
                       "captionCirclePig"}) ||
        !rd.Float(*m, "minigames", "needGameCloudTime", 0, false, tuning::kMaxMinutes * 60, false, "seconds",
                  t.needGameCloudTime) ||
        !rd.Float(*m, "minigames", "timeForOpenCloud", 0, false, tuning::kMaxMinutes * 60, false, "seconds",
                  t.timeForOpenCloud) ||
        !Caption(rd, *m, "placeholder", t.placeholder) || !Caption(rd, *m, "captionHamsterPig", t.captions[0]) ||
        !Caption(rd, *m, "captionAngryPigGifts", t.captions[1]) || !Caption(rd, *m, "captionCirclePig", t.captions[2]))
        return std::nullopt;
    if (!ReadApg(rd, root, t.apg)) return std::nullopt;
    if (!ReadCirclePigTuning(rd, root, t.cp)) return std::nullopt;
    if (!ReadHamsterPigTuning(rd, root, t.hp)) return std::nullopt;
    return t;
}

// A failure stops at the assert; where NDEBUG removes it, the caller gets a default-made
// MiniGameTuning and the error text is dropped.
MiniGameTuning ShippedMiniGameTuning() {
    std::string error;
    auto table = platform::ParseDataText(std::string(ShippedTuningText()), kShippedTuningName, error);
    std::optional<MiniGameTuning> t = table ? ReadMiniGameTuning(*table, kShippedTuningName, error) : std::nullopt;
    assert(t && "the shipped tuning is checked by the tests");
    return t ? *t : MiniGameTuning{};
}

}  // namespace wumple
