#pragma once

#include <cstdint>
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
void WriteText(const std::string& path, const std::string& text);

/// The size of a regular file.
std::optional<int64_t> Size(const std::string& path);
bool IsFolder(const std::string& path);
void CreateFolders(const std::string& path);
/// Every file under the folder and its subfolders, relative to it and sorted.
std::vector<std::string> List(const std::string& folder);

/// Whether the error is a refusal (permissions, a read-only file system) rather than a fault.
bool IsAccessDenied(const std::system_error& error);

}  // namespace platform::files
