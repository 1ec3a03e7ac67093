// The store kept in memory only: what tests use, and the cache the file store is built on.
#pragma once

#include <map>
#include <set>
#include <string>
#include <variant>

#include "platform/prefs/PrefsStore.h"

namespace wumple::platform {

class Log;

class MemoryPrefsStore : public PrefsStore {
public:
    explicit MemoryPrefsStore(Log* log = nullptr) : log_(log) {}

    int GetInt(std::string_view key, int def = 0) const override;
    float GetFloat(std::string_view key, float def = 0.0f) const override;
    std::string GetString(std::string_view key, std::string_view def = {}) const override;
    void SetInt(std::string_view key, int value) override;
    void SetFloat(std::string_view key, float value) override;
    void SetString(std::string_view key, std::string_view value) override;
    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    // Nothing to write: forgets what was pending and succeeds.
    bool Save() override;
    std::vector<PrefsEntry> Entries() const override;

protected:
    using Value = std::variant<int, float, std::string>;
    using ValueMap = std::map<std::string, Value, std::less<>>;

    void Put(std::string_view key, Value value);
    // Since the last successful Save: keys set or deleted, and whether everything was wiped first.
    bool HasPending() const { return clearedAll_ || !changed_.empty(); }
    void ClearPending() {
        changed_.clear();
        clearedAll_ = false;
    }

    ValueMap values_;
    std::set<std::string, std::less<>> changed_;
    bool clearedAll_ = false;
    Log* log_;

private:
    std::set<std::string, std::less<>> warnedNonFinite_;
};

// Shortest text that reads back as the same float.
std::string FloatToText(float f);

}  // namespace wumple::platform
