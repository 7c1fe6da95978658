#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

/// The whole content of a file. Throws `std::system_error` when it cannot be read.
std::string ReadFile(const std::filesystem::path& path);

/// Replaces a file durably and in one step: a crash leaves the old content or the new, never a mixture.
/// Throws `std::system_error` and leaves the old content when it cannot.
void ReplaceFile(const std::filesystem::path& path, std::string_view content);

/// The files with that extension anywhere under `folder`, sorted by path. None when the folder is absent.
std::vector<std::filesystem::path> ListFiles(const std::filesystem::path& folder, std::string_view extension);
