#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <system_error>
#include <vector>

/// Whole-file access. A missing file is an ordinary answer; every other failure throws std::system_error.
namespace platform::files {

std::optional<std::vector<uint8_t>> Read(const std::string& path);
std::optional<std::string> ReadText(const std::string& path);

/// Replaces the file, creating its folders. The bytes go to a hidden temporary file that is synced and then renamed,
/// so a crash or a full disk leaves the old content whole.
void Write(const std::string& path, std::span<const uint8_t> data);
/// The same, running `beforeReplacing` once the new content is safely on disk and before it replaces the old. When
/// that throws, the old content stays.
void Write(const std::string& path, std::span<const uint8_t> data, const std::function<void()>& beforeReplacing);
void WriteText(const std::string& path, const std::string& text);
/// Renames the file, creating the target's folders and replacing what is there.
void Move(const std::string& from, const std::string& to);

/// Removes, from the folder itself, the temporary files that a `Write` killed midway left behind, where `isTarget` is
/// true of the name that the write was for.
void RemoveLeftovers(const std::string& folder, bool (*isTarget)(const std::string& name));

/// The size of a regular file.
std::optional<int64_t> Size(const std::string& path);
bool IsFolder(const std::string& path);
void CreateFolders(const std::string& path);
/// Every file under the folder and its subfolders, relative to it and sorted.
std::vector<std::string> List(const std::string& folder);

/// Whether the error is a refusal (permissions, a read-only file system) rather than a fault.
bool IsAccessDenied(const std::system_error& error);

}  // namespace platform::files
