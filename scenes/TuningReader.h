// Reading checked tuning values: sections, numbers in a range, whole numbers, and no unknown
// keys, each failure as "FILE:LINE: what is wrong".
#pragma once

#include <algorithm>
#include <sstream>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include <toml++/toml.h>

#include "platform/data/DataFile.h"

namespace wumple::tuning {

// A year of minutes: anything longer is a typo, not a design.
inline constexpr double kMaxMinutes = 525600;

inline std::string Number(double v) {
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
        return AsTable(n, name);
    }

    // A table inside another, [parent.key], named `shown` in messages.
    const toml::table* Section(const toml::table& parent, const char* key, const std::string& shown) {
        const toml::node* n = parent.get(key);
        if (!n) {
            error = platform::DataErrorAt(source, &parent, "no [" + shown + "] table");
            return nullptr;
        }
        return AsTable(n, shown);
    }

    const toml::table* AsTable(const toml::node* n, const std::string& shown) {
        if (!n->is_table()) {
            error = platform::DataErrorAt(source, n, shown + " must be a table");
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

    bool Choice(const toml::table& t, const char* section, const char* key, const std::vector<std::string>& choices,
                std::string& out) {
        const std::string name = std::string(section) + "." + key;
        const toml::node* n = t.get(key);
        if (!n) {
            error = platform::DataErrorAt(source, &t, "[" + std::string(section) + "] has no " + key);
            return false;
        }
        std::string list;
        for (const auto& c : choices) list += (list.empty() ? "\"" : " or \"") + c + "\"";
        const std::optional<std::string> v = n->value<std::string>();
        if (!n->is_string() || std::find(choices.begin(), choices.end(), *v) == choices.end()) {
            error = platform::DataErrorAt(source, n, name + " must be " + list);
            return false;
        }
        out = *v;
        return true;
    }

    // An optional true or false; false when the key is absent.
    bool OptionalBool(const toml::table& t, const char* section, const char* key, bool& out) {
        const toml::node* n = t.get(key);
        if (!n) {
            out = false;
            return true;
        }
        if (!n->is_boolean()) {
            error = platform::DataErrorAt(source, n, std::string(section) + "." + key + " must be true or false");
            return false;
        }
        out = *n->value<bool>();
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

}  // namespace wumple::tuning
