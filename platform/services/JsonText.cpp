/*
 * Turns text into JSON string literals and parses JSON text into a tree of JsonValue. ParseJson
 * runs a Reader, a recursive-descent parser with one cursor, i_, shared by its methods: Value
 * picks the kind from the first character, and Array and Object call Value again for what they
 * hold. A false return from any of these aborts the whole parse, so the cursor is never rewound
 * and a partly filled result is discarded.
 */
#include "platform/services/JsonText.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>

namespace wumple::platform {

std::string JsonQuote(std::string_view s) {
    std::string out;
    out.reserve(s.size() + 2);
    out += '"';
    for (char ch : s) {
        // Unsigned, or bytes of 0x80 and up would be negative where char is signed and be taken
        // for control characters below.
        const auto c = static_cast<unsigned char>(ch);
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            default:
                if (c < 0x20) {
                    char buf[8];
                    // Byte 0x1f becomes a backslash, u and 001f; those six characters and the
                    // terminator fit in buf.
                    std::snprintf(buf, sizeof buf, "\\u%04x", c);
                    out += buf;
                } else {
                    out += ch;  // UTF-8 passes through as is
                }
        }
    }
    out += '"';
    return out;
}

// Linear search; for a repeated key the first member wins. The pointer aims into members, so it
// lasts only while this object is unchanged.
const JsonValue* JsonValue::Get(std::string_view key) const {
    if (type != Type::Object) return nullptr;
    for (auto& [k, v] : members)
        if (k == key) return &v;
    return nullptr;
}

// A member of another type, such as a number, yields fallback too; nothing is converted to text.
std::string JsonValue::GetText(std::string_view key, std::string fallback) const {
    const JsonValue* v = Get(key);
    return v && v->type == Type::String ? v->text : fallback;
}

namespace {

class Reader {
public:
    explicit Reader(std::string_view s) : s_(s) {}

    // Reads one value at the cursor into out, which must be freshly constructed: null and false
    // rely on the default type and boolean. The outermost value has depth 0 and each array or
    // object adds 1, so the limit bounds the recursion and with it the stack.
    bool Value(JsonValue& out, int depth) {
        if (depth > 64) return false;  // nobody nests our files this deep; a damaged one might
        Skip();
        if (i_ >= s_.size()) return false;
        char c = s_[i_];
        if (c == '{') return Object(out, depth);
        if (c == '[') return Array(out, depth);
        if (c == '"') {
            out.type = JsonValue::Type::String;
            return String(out.text);
        }
        if (Word("true")) {
            out.type = JsonValue::Type::Bool;
            out.boolean = true;
            return true;
        }
        if (Word("false")) {
            out.type = JsonValue::Type::Bool;
            return true;
        }
        if (Word("null")) return true;
        return Number(out);
    }
    bool AtEnd() {
        Skip();
        return i_ == s_.size();
    }

private:
    void Skip() {
        while (i_ < s_.size() && (s_[i_] == ' ' || s_[i_] == '\n' || s_[i_] == '\r' || s_[i_] == '\t')) ++i_;
    }
    // Checks no word boundary: in truex the x is left over, and the caller refuses it as neither
    // separator nor end.
    bool Word(std::string_view w) {
        if (s_.substr(i_, w.size()) != w) return false;
        i_ += w.size();
        return true;
    }
    // Takes the longest run of number characters, then requires strtod to use all of it: -1.5e3
    // gives -1500, while 1-2 stops at the minus and fails. An empty run fails too, which is how
    // Value rejects an unknown character.
    bool Number(JsonValue& out) {
        std::size_t start = i_;
        while (i_ < s_.size() && (std::isdigit(static_cast<unsigned char>(s_[i_])) || s_[i_] == '-' ||
                                  s_[i_] == '+' || s_[i_] == '.' || s_[i_] == 'e' || s_[i_] == 'E'))
            ++i_;
        if (i_ == start) return false;
        std::string text(s_.substr(start, i_ - start));
        char* end = nullptr;
        out.number = std::strtod(text.c_str(), &end);
        out.type = JsonValue::Type::Number;
        return end == text.c_str() + text.size();
    }
    static bool Hex(std::string_view h, unsigned& v) {
        v = 0;
        for (char c : h) {
            v <<= 4;
            if (c >= '0' && c <= '9') v |= unsigned(c - '0');
            else if (c >= 'a' && c <= 'f') v |= unsigned(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F') v |= unsigned(c - 'A' + 10);
            else return false;
        }
        return true;
    }
    // Code point to UTF-8, six bits per trailing byte: 0xe9 takes two bytes, 0xc0 | 3 = 0xc3 and
    // 0x80 | 0x29 = 0xa9.
    static void Utf8(unsigned cp, std::string& out) {
        if (cp < 0x80) {
            out += char(cp);
        } else if (cp < 0x800) {
            out += char(0xc0 | (cp >> 6));
            out += char(0x80 | (cp & 0x3f));
        } else if (cp < 0x10000) {
            out += char(0xe0 | (cp >> 12));
            out += char(0x80 | ((cp >> 6) & 0x3f));
            out += char(0x80 | (cp & 0x3f));
        } else {
            out += char(0xf0 | (cp >> 18));
            out += char(0x80 | ((cp >> 12) & 0x3f));
            out += char(0x80 | ((cp >> 6) & 0x3f));
            out += char(0x80 | (cp & 0x3f));
        }
    }
    // Expects the cursor on the opening quote and leaves it after the closing one. Raw control
    // characters, unknown escapes and text that ends early fail.
    bool String(std::string& out) {
        ++i_;  // opening quote
        out.clear();
        while (i_ < s_.size()) {
            char c = s_[i_++];
            if (c == '"') return true;
            if (static_cast<unsigned char>(c) < 0x20) return false;
            if (c != '\\') {
                out += c;
                continue;
            }
            if (i_ >= s_.size()) return false;
            char e = s_[i_++];
            switch (e) {
                case '"': out += '"'; break;
                case '\\': out += '\\'; break;
                case '/': out += '/'; break;
                case 'n': out += '\n'; break;
                case 'r': out += '\r'; break;
                case 't': out += '\t'; break;
                case 'b': out += '\b'; break;
                case 'f': out += '\f'; break;
                case 'u': {
                    unsigned cp = 0;
                    if (i_ + 4 > s_.size() || !Hex(s_.substr(i_, 4), cp)) return false;
                    i_ += 4;
                    // Characters above 0xffff arrive as two escapes: d83d then de00 gives 0x10000
                    // + (0x3d << 10) + 0x200 = 0x1f600.
                    if (cp >= 0xd800 && cp < 0xdc00 && s_.substr(i_, 2) == "\\u") {
                        unsigned lo = 0;
                        if (i_ + 6 > s_.size() || !Hex(s_.substr(i_ + 2, 4), lo) || lo < 0xdc00 || lo > 0xdfff)
                            return false;
                        i_ += 6;
                        cp = 0x10000 + ((cp - 0xd800) << 10) + (lo - 0xdc00);
                    }
                    Utf8(cp, out);
                    break;
                }
                default: return false;
            }
        }
        return false;
    }
    bool Array(JsonValue& out, int depth) {
        ++i_;
        out.type = JsonValue::Type::Array;
        Skip();
        // The empty array is handled first, as the loop demands a value each round; that is also
        // why [1,] is refused.
        if (i_ < s_.size() && s_[i_] == ']') {
            ++i_;
            return true;
        }
        while (true) {
            JsonValue item;
            if (!Value(item, depth + 1)) return false;
            out.items.push_back(std::move(item));
            Skip();
            if (i_ >= s_.size()) return false;
            char c = s_[i_++];
            if (c == ']') return true;
            if (c != ',') return false;
        }
    }
    // Unless the object is empty, a quoted key must follow the brace and every comma, so {"a":1,}
    // fails. Repeated keys are all kept.
    bool Object(JsonValue& out, int depth) {
        ++i_;
        out.type = JsonValue::Type::Object;
        Skip();
        if (i_ < s_.size() && s_[i_] == '}') {
            ++i_;
            return true;
        }
        while (true) {
            Skip();
            if (i_ >= s_.size() || s_[i_] != '"') return false;
            std::string key;
            if (!String(key)) return false;
            Skip();
            if (i_ >= s_.size() || s_[i_++] != ':') return false;
            JsonValue v;
            if (!Value(v, depth + 1)) return false;
            out.members.emplace_back(std::move(key), std::move(v));
            Skip();
            if (i_ >= s_.size()) return false;
            char c = s_[i_++];
            if (c == '}') return true;
            if (c != ',') return false;
        }
    }

    std::string_view s_;
    std::size_t i_ = 0;
};

}  // namespace

std::optional<JsonValue> ParseJson(std::string_view text) {
    Reader r(text);
    JsonValue v;
    // Text after the value, as in {} x, makes the parse fail; empty input already fails in Value.
    if (!r.Value(v, 0) || !r.AtEnd()) return std::nullopt;
    return v;
}

}  // namespace wumple::platform
