/*
 * Maps SDL key codes to names by ranges, then single keys; keypad digits and keypad Enter share
 * the main keys' names.
 */
#include "platform/backend/desktop/KeyNames.h"

#include <SDL.h>

#include <cstdio>

namespace wumple::platform {

std::string KeyName(int key) {
    if (key >= SDLK_a && key <= SDLK_z) return std::string(1, char('A' + (key - SDLK_a)));
    if (key >= SDLK_0 && key <= SDLK_9) return std::string(1, char('0' + (key - SDLK_0)));
    if (key >= SDLK_F1 && key <= SDLK_F12) {
        char name[4];
        std::snprintf(name, sizeof name, "F%d", 1 + (key - SDLK_F1));
        return name;
    }
    // SDL numbers the keypad 1 to 9 and then 0, so 0 falls outside this range and is handled in
    // the switch.
    if (key >= SDLK_KP_1 && key <= SDLK_KP_9) return std::string(1, char('1' + (key - SDLK_KP_1)));
    switch (key) {
        case SDLK_KP_0: return "0";
        case SDLK_ESCAPE: return "Escape";
        case SDLK_SPACE: return "Space";
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return "Return";
        case SDLK_TAB: return "Tab";
        default: return {};
    }
}

}  // namespace wumple::platform
