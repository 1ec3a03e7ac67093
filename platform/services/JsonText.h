// The little JSON the outside services keep on disk: string quoting for writing by hand, a
// strict reader for reading it back, and the date-time text they store.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>


namespace wumple::platform {

// s as a JSON string literal, quotes included; control characters are escaped.
std::string JsonQuote(std::string_view s);

struct JsonValue {
    enum class Type { Null, Bool, Number, String, Array, Object };
    Type type = Type::Null;
    bool boolean = false;
    double number = 0;
    std::string text;
    std::vector<JsonValue> items;                            // Array
    std::vector<std::pair<std::string, JsonValue>> members;  // Object, in file order

    // Member by key; null if this is not an object or has no such key.
    const JsonValue* Get(std::string_view key) const;
    // Text of a string member, or fallback.
    std::string GetText(std::string_view key, std::string fallback = {}) const;
};

// nullopt for anything that is not exactly one JSON value (trailing whitespace allowed).
std::optional<JsonValue> ParseJson(std::string_view text);

}  // namespace wumple::platform
