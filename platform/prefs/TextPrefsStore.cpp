/*
 * Turns the value map into one tab-separated text and back, and moves that text through a Slot.
 * The constructor reads and parses it once; from then on the values in memory lead, and Save
 * rewrites the whole text when something is pending. readFailed_ is set only at construction and
 * blocks writing for the life of the object, while failing_ follows the latest write so that a
 * streak of failures is reported once. Parse takes all or nothing: one bad line leaves no values.
 */
#include "platform/prefs/TextPrefsStore.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "platform/runtime/Log.h"
#include "platform/runtime/Notices.h"

namespace wumple::platform {

namespace {

// Raw tabs and newlines never reach the output, so Parse can split on them before it unescapes.
// The backslash is doubled too; otherwise a real backslash followed by t would read back as a tab.
void AppendEscaped(std::string& out, const std::string& s) {
    for (char c : s) {
        if (c == '\\') out += "\\\\";
        else if (c == '\t') out += "\\t";
        else if (c == '\n') out += "\\n";
        else out += c;
    }
}

// When this returns false, out still holds the part decoded so far and must not be used.
bool Unescape(std::string_view s, std::string& out) {
    out.clear();
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '\\') {
            out += s[i];
            continue;
        }
        // Steps onto the escaped character. A backslash at the very end has none, and the check
        // also keeps the next lines from reading past the view.
        if (++i == s.size()) return false;
        if (s[i] == '\\') out += '\\';
        else if (s[i] == 't') out += '\t';
        else if (s[i] == 'n') out += '\n';
        else return false;
    }
    return true;
}

}  // namespace

TextPrefsStore::TextPrefsStore(Slot& slot, Log* log, Notices* notices)
    : MemoryPrefsStore(log), slot_(slot), notices_(notices) {
    std::optional<std::string> text;
    std::string error;
    if (!slot_.Read(text, error)) {
        // Save returns before it touches either flag when readFailed_ is set, so both stay true
        // until the object is gone.
        failing_ = readFailed_ = true;
        if (log_) log_->Error("could not read the save (" + error + "); nothing is saved in this run");
        if (notices_)
            notices_->Post("This browser would not let the game read its save (" + error +
                           "). The game runs, but nothing is saved until it is reloaded.");
        return;
    }
    if (!text) return;
    if (Parse(*text, values_, error)) return;
    values_.clear();
    // SetAside reports through error as well, so the parse reason is copied first.
    std::string why = error, where;
    if (slot_.SetAside(*text, where, error)) {
        setAside_ = where;
        if (log_) log_->Warning("the save was damaged (" + why + "); moved it to " + where + "; starting empty");
        if (notices_)
            notices_->Post("The saved game in this browser could not be read, so a new game starts. The old save is "
                           "kept aside as \"" + where + "\".");
    } else {
        if (log_) log_->Error("the save is damaged (" + why + ") and could not be set aside (" + error + ")");
        if (notices_)
            notices_->Post("The saved game in this browser could not be read, so a new game starts. The old save "
                           "could not be kept (" + error + ").");
    }
    // The old text is gone from the slot: write the new save at the first Save.
    clearedAll_ = true;
}

std::string TextPrefsStore::ToText() const {
    std::string out = kHeader;
    out += '\n';
    for (const auto& [key, value] : values_) {
        // The letter follows the order of the variant's alternatives, while the value below is
        // picked by type. Reordering the alternatives would make the two disagree.
        const char type = value.index() == 0 ? 'i' : value.index() == 1 ? 'f' : 't';
        out += type;
        out += '\t';
        AppendEscaped(out, key);
        out += '\t';
        if (const int* i = std::get_if<int>(&value)) out += std::to_string(*i);
        else if (const float* f = std::get_if<float>(&value)) out += FloatToText(*f);
        else AppendEscaped(out, std::get<std::string>(value));
        out += '\n';
    }
    return out;
}

bool TextPrefsStore::Parse(const std::string& text, ValueMap& values, std::string& error) {
    values.clear();
    std::string_view rest = text;
    int lineNo = 0;
    // lineNo is captured by reference, so the message names the line being read at the time of the
    // failure.
    auto fail = [&](const std::string& why) {
        error = "line " + std::to_string(lineNo) + ": " + why;
        values.clear();
        return false;
    };
    std::string key, str;
    while (!rest.empty()) {
        const std::size_t nl = rest.find('\n');
        // Every line ends with a newline: a missing one means the text was cut short.
        if (nl == std::string_view::npos) return ++lineNo, fail("the save ends in the middle of a line");
        std::string_view line = rest.substr(0, nl);
        rest.remove_prefix(nl + 1);
        // The whole header must match, number included: "wumple-prefs 2" is refused like any other
        // text. A header with no entries after it is a valid empty save.
        if (++lineNo == 1) {
            if (line != kHeader) return fail("not a Wumple save");
            continue;
        }
        // For i, tab, gold, tab, 12 the tabs are at 1 and 6, so the key is the 4 characters from 2
        // and the value starts at 7. Requiring t1 to be 1 also refuses an empty line before
        // line[0] is read.
        const std::size_t t1 = line.find('\t'), t2 = t1 == std::string_view::npos ? t1 : line.find('\t', t1 + 1);
        if (t1 != 1 || t2 == std::string_view::npos) return fail("not a type, a key and a value");
        if (!Unescape(line.substr(2, t2 - 2), key) || key.empty()) return fail("a bad key");
        // strtol and strtof need a terminated string, which a view into the text is not.
        const std::string value(line.substr(t2 + 1));
        char* end = nullptr;
        // strtol reports overflow through errno and never resets it, so an older error would
        // otherwise refuse a good number.
        errno = 0;
        switch (line[0]) {
            case 'i': {
                // The range check matters where long is wider than int: 3000000000 fits a 64-bit
                // long but not an int.
                const long v = std::strtol(value.c_str(), &end, 10);
                if (value.empty() || *end || errno || v < std::numeric_limits<int>::min() ||
                    v > std::numeric_limits<int>::max())
                    return fail("'" + key + "' is not a whole number");
                // A key that appears twice keeps the value of its last line.
                values[key] = static_cast<int>(v);
                break;
            }
            case 'f': {
                // No errno check is needed: overflow comes back as infinity, which isfinite
                // refuses along with a written inf or nan.
                const float v = std::strtof(value.c_str(), &end);
                if (value.empty() || *end || !std::isfinite(v)) return fail("'" + key + "' is not a number");
                values[key] = v;
                break;
            }
            case 't':
                if (!Unescape(value, str)) return fail("'" + key + "' has a bad escape");
                values[key] = str;
                break;
            default: return fail("unknown type '" + std::string(1, line[0]) + "'");
        }
    }
    // A text of length zero never enters the loop, so the missing header has to be caught here.
    if (lineNo == 0) return fail("the save is empty");
    return true;
}

bool TextPrefsStore::Save() {
    if (!HasPending()) return true;
    // A save we could not read may still be there: never write over it.
    if (readFailed_) return false;
    std::string error;
    if (!slot_.Write(ToText(), error)) {
        if (!failing_) {
            if (log_) log_->Error("saving failed (" + error + "); progress is kept in memory and saved again later");
            if (notices_)
                notices_->Post("The game could not save (" + error +
                               "). Your progress is kept in this tab and saved again at the next pause.");
        }
        failing_ = true;
        return false;
    }
    if (failing_ && log_) log_->Info("saving works again");
    failing_ = false;
    // Cleared only after a successful write, so a failed one leaves the changes pending for the
    // next Save.
    ClearPending();
    return true;
}

}  // namespace wumple::platform
