// The save's text under one key of the browser's local storage. Local storage writes at once,
// so a save made while the page hides is kept even if the page is gone a moment later.
#pragma once

#include <string>

#include "platform/prefs/TextPrefsStore.h"

namespace wumple::platform {

class LocalStorageSlot : public TextPrefsStore::Slot {
public:
    explicit LocalStorageSlot(std::string key) : key_(std::move(key)) {}

    bool Read(std::optional<std::string>& text, std::string& error) override;
    bool Write(const std::string& text, std::string& error) override;
    // Under "<key>.damaged-<time>", then the key is emptied.
    bool SetAside(const std::string& text, std::string& where, std::string& error) override;

private:
    std::string key_;
};

// The stored text under key, or nullopt; reasons as for LocalStorageSlot::Read.
bool ReadLocalStorage(const std::string& key, std::optional<std::string>& text, std::string& error);
bool WriteLocalStorage(const std::string& key, const std::string& text, std::string& error);

}  // namespace wumple::platform
