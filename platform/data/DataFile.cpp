/*
 * Parses TOML from a file or from text already in memory. Files are read whole and passed to the
 * text parser, so both report syntax errors in the same form, whether the TOML library throws or
 * returns them.
 */
#include "platform/data/DataFile.h"

#include <fstream>
#include <sstream>

namespace wumple::platform {

std::optional<toml::table> ParseDataText(const std::string& text, const std::string& sourceName,
                                         std::string& error) {
#if TOML_EXCEPTIONS
    try {
        return toml::parse(text, sourceName);
    } catch (const toml::parse_error& e) {
        error = sourceName + ":" + std::to_string(e.source().begin.line) + ": " + std::string(e.description());
        return std::nullopt;
    }
#else
    // Builds without exceptions (the web page) get the error as a value.
    toml::parse_result r = toml::parse(text, sourceName);
    if (!r) {
        const toml::parse_error& e = r.error();
        error = sourceName + ":" + std::to_string(e.source().begin.line) + ": " + std::string(e.description());
        return std::nullopt;
    }
    // The result is a local about to go away, so the table is moved out of it instead of copied.
    return std::move(r).table();
#endif
}

std::optional<toml::table> LoadDataFile(const std::string& path, std::string& error) {
    // Binary mode hands the parser the file's bytes unchanged, line endings included.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": cannot be read";
        return std::nullopt;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    return ParseDataText(ss.str(), path, error);
}

std::string DataErrorAt(const std::string& file, const toml::node* node, const std::string& message) {
    // The parser counts lines from 1, so 0 cannot be mistaken for a real line.
    int line = node ? static_cast<int>(node->source().begin.line) : 0;
    return file + ":" + std::to_string(line) + ": " + message;
}

}  // namespace wumple::platform
