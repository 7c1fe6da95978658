#pragma once

#include <optional>
#include <string>

#include "engine/text/phrases.h"

/// Shows why the game cannot start in a small window with an OK button, for a player who started it from a desktop
/// launcher and sees no standard error, and returns once the window is closed. Does nothing without a display. The
/// window's own texts come from `phrases`, in plain English when there are none.
void ShowRefusal(const std::string& message, const std::optional<Phrases>& phrases);
