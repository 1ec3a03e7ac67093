/*
 * Keeps typed values in a sorted map and notes which keys changed since the last save, so that a
 * store built on top can tell what to write. Setters pass through Put, which ignores writes that
 * change nothing. Getters never convert: a key that is absent or holds another type gives the
 * default.
 */
#include "platform/prefs/MemoryPrefsStore.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <version>

#include "platform/runtime/Log.h"

namespace wumple::platform {

namespace {

// Bitwise, so that -0.0 over 0.0 still counts as a change.
bool SameValue(const std::variant<int, float, std::string>& a, const std::variant<int, float, std::string>& b) {
    // The type is part of the value, so replacing int 1 with float 1.0 counts as a change.
    if (a.index() != b.index()) return false;
    if (const float* fa = std::get_if<float>(&a)) {
        const float fb = std::get<float>(b);
        return std::memcmp(fa, &fb, sizeof(float)) == 0;
    }
    return a == b;
}

}  // namespace

std::string FloatToText(float f) {
    char buf[64];
#if defined(__cpp_lib_to_chars)
    // Without a format or precision, to_chars gives the shortest text that reads back exactly. It
    // adds no terminating zero, hence the string built from its end pointer.
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, f);
    return ec == std::errc{} ? std::string(buf, end) : std::string("?");
#else
    // A library without float to_chars (the web build's): the fewest digits that read back.
    for (int digits = 6; digits <= 9; ++digits) {
        std::snprintf(buf, sizeof buf, "%.*g", digits, static_cast<double>(f));
        // Nine significant digits are enough for any float, and 0.1f already stops at six. NaN
        // never equals itself, so it needs its own way out.
        if (std::strtof(buf, nullptr) == f || std::isnan(f)) break;
    }
    return buf;
#endif
}

int MemoryPrefsStore::GetInt(std::string_view key, int def) const {
    auto it = values_.find(key);
    if (it == values_.end()) return def;
    const int* v = std::get_if<int>(&it->second);
    return v ? *v : def;
}

float MemoryPrefsStore::GetFloat(std::string_view key, float def) const {
    auto it = values_.find(key);
    if (it == values_.end()) return def;
    const float* v = std::get_if<float>(&it->second);
    return v ? *v : def;
}

std::string MemoryPrefsStore::GetString(std::string_view key, std::string_view def) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::string(def);
    const std::string* v = std::get_if<std::string>(&it->second);
    return v ? *v : std::string(def);
}

void MemoryPrefsStore::SetInt(std::string_view key, int value) { Put(key, value); }

void MemoryPrefsStore::SetFloat(std::string_view key, float value) {
    // Infinities are refused as well as NaN. Inserting the key succeeds only the first time, so
    // each key is warned about once.
    if (!std::isfinite(value)) {
        // A NaN would poison every need computed from it from then on; keep the old value.
        if (warnedNonFinite_.emplace(key).second && log_)
            log_->Warning("refused to save a non-finite number (" + FloatToText(value) + ") for '" +
                          std::string(key) + "'; keeping the previous value");
        return;
    }
    Put(key, value);
}

void MemoryPrefsStore::SetString(std::string_view key, std::string_view value) { Put(key, std::string(value)); }

bool MemoryPrefsStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void MemoryPrefsStore::DeleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end()) return;
    values_.erase(it);
    // A key listed in changed_ but missing from values_ marks a deletion; deleting an unknown key
    // records nothing.
    changed_.emplace(key);
}

void MemoryPrefsStore::DeleteAll() {
    values_.clear();
    // Earlier changes are covered by the wipe. Keys set after it are recorded anew, so pending
    // state reads as a wipe followed by those keys.
    changed_.clear();
    clearedAll_ = true;
}

bool MemoryPrefsStore::Save() {
    ClearPending();
    return true;
}

// Entries come out in key order, because the map is sorted.
std::vector<PrefsEntry> MemoryPrefsStore::Entries() const {
    std::vector<PrefsEntry> out;
    out.reserve(values_.size());
    for (const auto& [key, value] : values_) {
        if (const int* i = std::get_if<int>(&value))
            out.push_back({key, PrefsType::Int, std::to_string(*i)});
        else if (const float* f = std::get_if<float>(&value))
            out.push_back({key, PrefsType::Float, FloatToText(*f)});
        else
            out.push_back({key, PrefsType::Text, std::get<std::string>(value)});
    }
    return out;
}

void MemoryPrefsStore::Put(std::string_view key, Value value) {
    auto it = values_.find(key);
    if (it != values_.end()) {
        // Returning here keeps the key out of changed_, so setting the same value repeatedly
        // leaves nothing to save.
        if (SameValue(it->second, value)) return;
        it->second = std::move(value);
    } else {
        values_.emplace(std::string(key), std::move(value));
    }
    changed_.emplace(key);
}

}  // namespace wumple::platform
