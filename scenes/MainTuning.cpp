#include "scenes/MainTuning.h"

#include <cassert>
#include <cmath>
#include <sstream>

#include "core/ParametrsMain.h"
#include "core/SpeedValueParam.h"
#include "platform/data/DataFile.h"

namespace wumple {

namespace {

// A year of minutes: anything longer is a typo, not a design.
constexpr double kMaxMinutes = 525600;

std::string Number(double v) {
    std::ostringstream s;
    s << v;
    return s.str();
}

struct Reader {
    const std::string& source;
    std::string& error;

    const toml::table* Section(const toml::table& root, const char* name) {
        const toml::node* n = root.get(name);
        if (!n) {
            // A missing table has no line of its own: point at the top of the file.
            error = source + ":1: no [" + name + "] table";
            return nullptr;
        }
        if (!n->is_table()) {
            error = platform::DataErrorAt(source, n, std::string(name) + " must be a table");
            return nullptr;
        }
        return n->as_table();
    }

    // A number (integer or float) within [lo, hi], or above lo when loOpen.
    bool Float(const toml::table& t, const char* section, const char* key, double lo, bool loOpen, double hi,
               bool hiOpen, const char* unit, float& out) {
        const std::string name = std::string(section) + "." + key;
        const toml::node* n = t.get(key);
        if (!n) {
            error = platform::DataErrorAt(source, &t, "[" + std::string(section) + "] has no " + key);
            return false;
        }
        std::optional<double> v = n->value<double>();
        if (!v || !(n->is_floating_point() || n->is_integer())) {
            error = platform::DataErrorAt(source, n, name + " must be a number");
            return false;
        }
        const bool inRange = std::isfinite(*v) && (loOpen ? *v > lo : *v >= lo) && (hiOpen ? *v < hi : *v <= hi);
        if (!inRange) {
            error = platform::DataErrorAt(source, n,
                                          name + " must be " + (loOpen ? "above " : "at least ") + Number(lo) +
                                              (hiOpen ? " and below " : " and at most ") + Number(hi) + " " + unit +
                                              ", got " + Number(*v));
            return false;
        }
        out = static_cast<float>(*v);
        return true;
    }

    bool Int(const toml::table& t, const char* section, const char* key, int lo, int hi, int& out) {
        const std::string name = std::string(section) + "." + key;
        const toml::node* n = t.get(key);
        if (!n) {
            error = platform::DataErrorAt(source, &t, "[" + std::string(section) + "] has no " + key);
            return false;
        }
        if (!n->is_integer()) {
            error = platform::DataErrorAt(source, n, name + " must be a whole number");
            return false;
        }
        const int64_t v = *n->value<int64_t>();
        if (v < lo || v > hi) {
            error = platform::DataErrorAt(source, n,
                                          name + " must be from " + std::to_string(lo) + " to " + std::to_string(hi) +
                                              ", got " + std::to_string(v));
            return false;
        }
        out = static_cast<int>(v);
        return true;
    }

    // A tiny value passes "above 0" yet the rates made from it (so much per second) overflow to
    // infinity, and infinity times a zero time away is not a number: each rate must be finite.
    template <std::size_t N>
    bool FiniteRates(const toml::table& t, const char* section, const char* key, const std::array<float, N>& rates) {
        for (float rate : rates) {
            if (std::isfinite(rate)) continue;
            const toml::node* n = t.get(key);
            error = platform::DataErrorAt(source, n,
                                          std::string(section) + "." + key + " is too small, got " +
                                              Number(n->value<double>().value_or(0)) +
                                              ": the rate made from it is not a finite number");
            return false;
        }
        return true;
    }

    // Keys nobody reads are typos of keys somebody does.
    bool OnlyKnown(const toml::table& t, const char* section, const std::vector<std::string>& known) {
        for (auto&& [k, node] : t) {
            bool ok = false;
            for (const auto& name : known) ok = ok || name == k.str();
            if (!ok) {
                error = platform::DataErrorAt(source, &node, "unknown key " + std::string(section) + "." +
                                                                 std::string(k.str()));
                return false;
            }
        }
        return true;
    }
};

std::vector<std::string> AmountNames() {
    ParametrsMain defaults;
    platform::Reflector r;
    defaults.Reflect(r);
    std::vector<std::string> names;
    for (const auto& f : r.fields)
        if (f.kind == platform::FieldKind::Float && f.name != "HungerNorm") names.push_back(f.name);
    return names;
}

}  // namespace

std::optional<MainTuning> ReadMainTuning(const toml::table& root, const std::string& source, std::string& error) {
    Reader rd{source, error};
    MainTuning t;
    if (!rd.OnlyKnown(root, "", {"needs", "age", "amounts", "toilet", "touch", "hospital", "bedroom", "missions"})) return std::nullopt;

    const toml::table* needs = rd.Section(root, "needs");
    if (!needs) return std::nullopt;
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
    std::vector<std::string> ageKeys{"timeFor_0_Stage", "eggTaps"};
    for (int stage = 2; stage <= 14; ++stage) ageKeys.push_back("age" + std::to_string(stage));
    if (!rd.OnlyKnown(*age, "age", ageKeys) ||
        !rd.Float(*age, "age", "timeFor_0_Stage", 0, true, 3600, false, "seconds", t.timeFor_0_Stage) ||
        !rd.Int(*age, "age", "eggTaps", 1, 100, t.eggTaps) ||
        // The gift box's progress is the game time over this.
        !rd.FiniteRates(*age, "age", "timeFor_0_Stage", std::array{1.0f / t.timeFor_0_Stage}))
        return std::nullopt;
    for (int stage = 2; stage <= 14; ++stage) {
        const std::string key = "age" + std::to_string(stage);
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
    return t;
}

MainTuning ShippedTuning() {
    std::string error;
    auto table = platform::ParseDataText(std::string(ShippedTuningText()), kShippedTuningName, error);
    std::optional<MainTuning> t = table ? ReadMainTuning(*table, kShippedTuningName, error) : std::nullopt;
    assert(t && "the shipped tuning is checked by the tests");
    return t ? *t : MainTuning{};
}

}  // namespace wumple
