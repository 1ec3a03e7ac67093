// The desktop front end of the game: a window, sound, mouse and touch.
#pragma once

#include "app/CommandLine.h"

namespace wumple::app {

// Runs the game in a window until the player closes it; returns the process exit status.
int DesktopMain(const AppOptions& options);

}  // namespace wumple::app
