#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

/// The whole content of a file. Throws `std::system_error` when it cannot be read.
std::string ReadFile(const std::filesystem::path& path);

/// The same, for a file that may hold no more than `largest` bytes: a larger one throws `std::system_error` with
/// `std::errc::file_too_large`, having read no more than that.
std::string ReadFile(const std::filesystem::path& path, std::uintmax_t largest);

/// Replaces a file durably and in one step: a crash leaves the old content or the new, never a mixture.
/// Throws `std::system_error` and leaves the old content when it cannot.
void ReplaceFile(const std::filesystem::path& path, std::string_view content);

/// Removes the drafts that `ReplaceFile` left anywhere under `folder` when its process ended before the rename: those
/// of processes that are gone, and this process's own, so call it before this process writes there.
void RemoveAbandonedDrafts(const std::filesystem::path& folder);

/// The files with that extension anywhere under `folder`, sorted by path. None when the folder is absent.
std::vector<std::filesystem::path> ListFiles(const std::filesystem::path& folder, std::string_view extension);
