#pragma once

#include <string>

/// Shows why the game cannot start in a small window with an OK button, for a player who started it from a desktop
/// launcher and sees no standard error, and returns once the window is closed. Does nothing without a display.
void ShowRefusal(const std::string& message);
