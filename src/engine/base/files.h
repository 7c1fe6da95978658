#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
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

/// Adds `content` at the end of a file, made when it is missing. Throws `std::system_error` when the file cannot be
/// written, and when it is a link or has another name too, so that nothing outside it is written.
void AppendToFile(const std::filesystem::path& path, std::string_view content);

/// Whether a name is that of a file that the caller writes.
using NameTest = std::function<bool(std::string_view name)>;

/// The names of the regular files right in `folder` that `wanted` accepts, sorted. Neither a folder in it nor a link is
/// followed, and a `folder` that is itself a link has none: a folder that the caller did not make may hold anything.
/// None when the folder is absent. Throws `std::system_error` when it cannot be listed.
std::vector<std::string> FilesIn(const std::filesystem::path& folder, const NameTest& wanted);

/// Removes the drafts "NAME.PID.tmp" that `ReplaceFile` left right in `folder` when its process ended before the
/// rename, for each NAME that `owned` accepts: those of processes that are gone, and this process's own, so call it
/// before this process writes there. It looks where `FilesIn` does and no further, and leaves any other file alone.
void RemoveAbandonedDrafts(const std::filesystem::path& folder, const NameTest& owned);

/// The files with that extension anywhere under `folder`, sorted by path. None when the folder is absent. For folders
/// that only the program's own files are in, such as its data.
std::vector<std::filesystem::path> ListFiles(const std::filesystem::path& folder, std::string_view extension);
