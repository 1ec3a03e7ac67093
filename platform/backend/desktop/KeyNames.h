// SDL key codes to the key names the game's input uses.
#pragma once

#include <string>

namespace wumple::platform {

// "A".."Z", "0".."9", "F1".."F12", "Escape", "Space", "Return", "Tab"; empty for any other key.
std::string KeyName(int sdlKeycode);

}  // namespace wumple::platform
