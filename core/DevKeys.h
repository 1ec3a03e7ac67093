// Developer keys: they only act in developer mode (--dev), so a player pressing Z on a keyboard
// never wipes the save.
#pragma once

#include "platform/input/Input.h"
#include "platform/runtime/Services.h"
#include "platform/scene/Component.h"

namespace wumple {

// A developer key went down this frame and developer mode is on.
inline bool DevKeyPressed(const platform::Component& c, const char* key) {
    const platform::Services& s = c.services();
    return s.devMode && s.input && s.input->GetKeyDown(key);
}

// The reset key Z went down this frame and developer mode is on.
inline bool DevResetPressed(const platform::Component& c) { return DevKeyPressed(c, "Z"); }

}  // namespace wumple
