// A save slot in memory for the text store's tests: what was written, what was set aside, and
// switches for a storage that is full or will not be read.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/prefs/TextPrefsStore.h"

namespace wumple::platform {

struct MemorySlot : TextPrefsStore::Slot {
    std::optional<std::string> text;
    std::vector<std::string> asideTexts;
    bool full = false, unreadable = false;
    int writes = 0;

    bool Read(std::optional<std::string>& out, std::string& error) override {
        if (unreadable) {
            error = "storage is blocked";
            return false;
        }
        out = text;
        return true;
    }
    bool Write(const std::string& t, std::string& error) override {
        if (full) {
            error = "the browser's storage is full";
            return false;
        }
        ++writes;
        text = t;
        return true;
    }
    bool SetAside(const std::string& t, std::string& where, std::string& /*error*/) override {
        asideTexts.push_back(t);
        where = "wumple.save.damaged-" + std::to_string(asideTexts.size());
        text.reset();
        return true;
    }
};

}  // namespace wumple::platform
