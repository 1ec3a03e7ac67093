/*
 * Fills the Hp tuning from the "hp" table of a parsed TOML document and rejects values the tapping
 * game cannot work with. Every read and cross-check is one link in chains of ||, so the first
 * failure ends the work and its message is the one left in the reader's error. Single values go
 * through the shared reader, while the helpers here cover colour lists and rules that compare two
 * values. The target is written as reading goes on, so after a false result it may hold a mix of
 * old and new values.
 */
#include "scenes/HamsterPigTuning.h"

#include <charconv>

namespace wumple {

namespace {

using tuning::Reader;

// A list of "#rrggbb" colours, at least one.
bool Looks(Reader& rd, const toml::table& t, const char* key, std::vector<std::uint32_t>& out) {
    const std::string name = std::string("hp.") + key;
    const toml::node* n = t.get(key);
    // With no node to point at, the error takes the position of the whole table instead.
    if (!n) {
        rd.error = platform::DataErrorAt(rd.source, &t, std::string("[hp] has no ") + key);
        return false;
    }
    const toml::array* list = n->as_array();
    // A lone string such as pigLooks = "#ff8000" is no array, so it is refused too; one colour
    // still needs its brackets.
    if (!list || list->empty()) {
        rd.error = platform::DataErrorAt(rd.source, n, name + " must be a list of one or more colours (\"#rrggbb\")");
        return false;
    }
    // Old entries go only once a usable list is found. A bad item further on leaves the colours
    // before it in out.
    out.clear();
    for (const toml::node& item : *list) {
        const std::optional<std::string> text = item.value<std::string>();
        std::uint32_t rgb = 0;
        // The length test comes first, so the parse stays inside the string. Comparing the end
        // pointer demands that all six digits are hex: "#ff8000" gives 0xff8000, while "#ff80zz"
        // stops at the first z and fails.
        const bool ok = text && text->size() == 7 && (*text)[0] == '#' &&
                        std::from_chars(text->data() + 1, text->data() + 7, rgb, 16).ptr == text->data() + 7;
        if (!ok) {
            rd.error = platform::DataErrorAt(rd.source, &item, name + " holds something that is not a colour \"#rrggbb\"");
            return false;
        }
        out.push_back(rgb);
    }
    return true;
}

// Returns true when the check did not hold, the reverse of the reader's calls, so it joins the ||
// chains without a "!".
bool Fails(Reader& rd, const toml::table& t, const char* key, bool ok, const std::string& what) {
    if (!ok) rd.error = platform::DataErrorAt(rd.source, t.get(key), what);
    return !ok;
}

}  // namespace

bool ReadHamsterPigTuning(Reader& rd, const toml::table& root, MiniGameTuning::Hp& h) {
    const toml::table* t = rd.Section(root, "hp");
    if (!t) return false;
    constexpr double kLong = 600;  // seconds: longer is a typo
    const char* s = "hp";
    // A new setting needs its name in this list as well as a read below.
    if (!rd.OnlyKnown(*t, s,
                      {"gameTime", "countInstPlayers", "countBombs", "holes", "min_time_change_pos",
                       "max_time_change_pos", "min_time_new_pos", "max_time_new_pos", "time_puzuri", "speedZelud",
                       "clickScoreAdd", "healthCount", "maxDelayTime", "clockStartDelay", "clockSpeed", "freq",
                       "waveScale", "time_inst_duck", "destroy_time", "startRepeatDelay", "speed_move", "pigLooks",
                       "bombLooks"}) ||
        !rd.Float(*t, s, "gameTime", 0, true, 3600, false, "seconds", h.gameTime) ||
        !rd.Int(*t, s, "countInstPlayers", 1, 20, h.countInstPlayers) ||
        !rd.Int(*t, s, "countBombs", 0, 20, h.countBombs) || !rd.Int(*t, s, "holes", 2, 24, h.holes))
        return false;
    // Summed only after both counts have passed their own limits. With 3 pigs and 2 bombs, 5 holes
    // are refused and 6 accepted. The limit of 24 holes also keeps the sum to 23 at most, though
    // each count alone may be higher than half of that.
    const int pieces = h.countInstPlayers + h.countBombs;
    if (Fails(rd, *t, "holes", h.holes > pieces,
              "hp.holes must be more than the pigs and bombs together (" + std::to_string(pieces) +
                  "), so a free hole is always there, got " + std::to_string(h.holes)))
        return false;
    // The waits of a hole cycle must be above 0: a cycle of zero waits would never give the frame back.
    if (!rd.Float(*t, s, "min_time_change_pos", 0, false, kLong, false, "seconds", h.min_time_change_pos) ||
        !rd.Float(*t, s, "max_time_change_pos", 0, false, kLong, false, "seconds", h.max_time_change_pos) ||
        Fails(rd, *t, "max_time_change_pos", h.max_time_change_pos >= h.min_time_change_pos,
              "hp.max_time_change_pos must be at least hp.min_time_change_pos") ||
        !rd.Float(*t, s, "min_time_new_pos", 0, true, kLong, false, "seconds", h.min_time_new_pos) ||
        !rd.Float(*t, s, "max_time_new_pos", 0, true, kLong, false, "seconds", h.max_time_new_pos) ||
        Fails(rd, *t, "max_time_new_pos", h.max_time_new_pos >= h.min_time_new_pos,
              "hp.max_time_new_pos must be at least hp.min_time_new_pos") ||
        !rd.Float(*t, s, "time_puzuri", 0, false, kLong, false, "seconds", h.time_puzuri) ||
        !rd.Float(*t, s, "speedZelud", 0, true, 100, false, "flights per second", h.speedZelud) ||
        !rd.Int(*t, s, "clickScoreAdd", 1, 100, h.clickScoreAdd) || !rd.Int(*t, s, "healthCount", 1, 20, h.healthCount) ||
        !rd.Float(*t, s, "maxDelayTime", 0, false, kLong, false, "seconds", h.maxDelayTime) ||
        !rd.Float(*t, s, "clockStartDelay", 0, false, kLong, false, "seconds", h.clockStartDelay) ||
        !rd.Float(*t, s, "clockSpeed", 0, true, 100, false, "paths per second", h.clockSpeed) ||
        !rd.Float(*t, s, "freq", 0, false, 1000, false, "", h.freq) ||
        !rd.Float(*t, s, "waveScale", 0, false, 10, false, "units", h.waveScale) ||
        !rd.Float(*t, s, "time_inst_duck", 0, true, kLong, false, "seconds", h.time_inst_duck) ||
        !rd.Float(*t, s, "destroy_time", 0, true, kLong, false, "seconds", h.destroy_time) ||
        !rd.Float(*t, s, "startRepeatDelay", 0, false, kLong, false, "seconds", h.startRepeatDelay) ||
        !rd.Float(*t, s, "speed_move", 0, true, 100, false, "units per second", h.speed_move) ||
        !Looks(rd, *t, "pigLooks", h.pigLooks) || !Looks(rd, *t, "bombLooks", h.bombLooks))
        return false;
    return true;
}

}  // namespace wumple
