// Reading the game's TOML data files, with errors that name the file, the line and the fault.
#pragma once

#include <optional>
#include <string>

#include <toml++/toml.h>

namespace wumple::platform {

// The parsed table, or nullopt with error = "FILE:LINE: what is wrong".
std::optional<toml::table> LoadDataFile(const std::string& path, std::string& error);
std::optional<toml::table> ParseDataText(const std::string& text, const std::string& sourceName,
                                         std::string& error);

// "FILE:LINE: message" for a value found at node (line 0 when unknown).
std::string DataErrorAt(const std::string& file, const toml::node* node, const std::string& message);

}  // namespace wumple::platform
