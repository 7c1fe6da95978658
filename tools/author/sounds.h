#pragma once

#include <filesystem>
#include <vector>

/// Writes the music loop and the sound effects into `folder`, and returns the files.
std::vector<std::filesystem::path> SynthesizeSounds(const std::filesystem::path& folder);
