// The save as one text, for places that keep a single string per key (the browser's storage).
// Loaded whole at open and written whole at each Save that has changes:
//
//   wumple-prefs 1
//   i <key> <int>
//   f <key> <float>
//   t <key> <text>
//
// one entry a line, fields split by tabs, with \\, \t and \n escaped in keys and text. A stored
// text that is not ours or not whole is set aside where the slot keeps it and the game starts
// with an empty save and a message for the player; a failed write (storage full) keeps every
// value in memory, tells the player once, and the next Save tries again.
#pragma once

#include <optional>
#include <string>

#include "platform/prefs/MemoryPrefsStore.h"

namespace wumple::platform {

class Notices;

class TextPrefsStore : public MemoryPrefsStore {
public:
    static constexpr const char* kHeader = "wumple-prefs 1";

    // Where the text lives.
    class Slot {
    public:
        virtual ~Slot() = default;
        // The stored text, nullopt when there is none; false with a reason when it cannot be read.
        virtual bool Read(std::optional<std::string>& text, std::string& error) = 0;
        virtual bool Write(const std::string& text, std::string& error) = 0;
        // Keeps text somewhere the game no longer reads and empties the slot; says where in
        // `where` (for the player's message).
        virtual bool SetAside(const std::string& text, std::string& where, std::string& error) = 0;
    };

    TextPrefsStore(Slot& slot, Log* log, Notices* notices);

    bool Save() override;

    // The text Save writes for the current values.
    std::string ToText() const;
    // Reads text into values; false with the first line that is wrong.
    static bool Parse(const std::string& text, ValueMap& values, std::string& error);
    bool failing() const { return failing_; }
    // Where a damaged save went at open, empty if none did.
    const std::string& setAside() const { return setAside_; }

private:
    Slot& slot_;
    Notices* notices_;
    bool failing_ = false;
    bool readFailed_ = false;
    std::string setAside_;
};

}  // namespace wumple::platform
