// The persistent key-value store: typed int, float and text values by case-sensitive key.
// Reads see writes at once; Save() makes them durable.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace wumple::platform {

enum class PrefsType { Int, Float, Text };

struct PrefsEntry {
    std::string key;
    PrefsType type;
    std::string value;  // as text, for dumps
};

class PrefsStore {
public:
    virtual ~PrefsStore() = default;
    // A key stored with another type reads as the default.
    virtual int GetInt(std::string_view key, int def = 0) const = 0;
    virtual float GetFloat(std::string_view key, float def = 0.0f) const = 0;
    virtual std::string GetString(std::string_view key, std::string_view def = {}) const = 0;
    virtual void SetInt(std::string_view key, int value) = 0;
    // NaN and infinite values are refused (nothing is written, a warning is logged once).
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual bool HasKey(std::string_view key) const = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;
    // Flush to permanent storage; false if it failed (values stay in memory for the next try).
    virtual bool Save() = 0;
    // Every entry, sorted by key.
    virtual std::vector<PrefsEntry> Entries() const = 0;
};

}  // namespace wumple::platform
