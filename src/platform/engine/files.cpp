/*
 * Reads, writes, moves and lists files, reporting an absent file as an empty result and system
 * failures as std::system_error. Write does not alter its target in place: it fills and syncs a
 * temporary beside it, then renames that over the target, so a reader finds either the old content
 * or the new. RemoveLeftovers finds temporaries that an interrupted Write left behind, by the name
 * pattern that TemporaryName gives them.
 */
#include "platform/engine/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string_view>

namespace platform::files {
namespace {

namespace fs = std::filesystem;

/// What `mkostemp` puts in place of the last six characters of `Write`'s temporary name.
constexpr size_t TEMPORARY_SUFFIX = 6;

std::string TemporaryName(const fs::path& target) { return "." + target.filename().string() + ".XXXXXX"; }

/// The name of the file that a temporary of `Write` was for, or nothing when the name is not one of those.
std::optional<std::string> TargetOfTemporary(const std::string& name) {
  constexpr size_t FRAME = 2 + TEMPORARY_SUFFIX;  // The leading dot, the dot before the suffix and the suffix.
  // ".save.dat.a1B2c3" has 16 characters, 8 of them frame, and yields "save.dat". A name no longer
  // than the frame would leave an empty target and is refused.
  if (name.size() <= FRAME || name.front() != '.' || name[name.size() - TEMPORARY_SUFFIX - 1] != '.') return {};
  const std::string_view suffix = std::string_view(name).substr(name.size() - TEMPORARY_SUFFIX);
  // The cast matters: isalnum is undefined for negative values, which a plain char can have.
  if (!std::ranges::all_of(suffix, [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; })) return {};
  return name.substr(1, name.size() - FRAME);
}

// Call it directly after the failure, since it reads errno, which later calls may overwrite.
[[noreturn]] void ThrowErrno(const std::string& path) { throw std::system_error(errno, std::generic_category(), path); }

// Sole owner of a descriptor. Copies are forbidden because each would close the same number. A
// negative one, from a failed open, is held but not closed.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (IsOpen()) close(fd_);
  }
  bool IsOpen() const { return fd_ >= 0; }
  int Get() const { return fd_; }

 private:
  int fd_;
};

std::optional<struct stat> Status(const std::string& path) {
  struct stat status {};
  if (stat(path.c_str(), &status) == 0) return status;
  // With these errors nothing can be found under the path, so they count as absence. Others, such
  // as a folder that may not be searched, leave the question open and throw.
  if (errno == ENOENT || errno == ENOTDIR || errno == ENAMETOOLONG) return std::nullopt;
  ThrowErrno(path);
}

void WriteAndSync(const Descriptor& file, std::span<const uint8_t> data, const std::string& path) {
  while (!data.empty()) {
    const ssize_t written = write(file.Get(), data.data(), data.size());
    if (written < 0 && errno != EINTR) ThrowErrno(path);
    // A write may take only part of the data: if 4 of 10 bytes are accepted, the next round offers
    // the other 6. A call interrupted by a signal is simply repeated.
    if (written > 0) data = data.subspan(static_cast<size_t>(written));
  }
  // Has to succeed before the rename, or a crash could leave the target's name on data that never
  // reached the disk.
  if (fsync(file.Get()) != 0) ThrowErrno(path);
}

/// Makes a rename durable. Some file systems cannot, and the file is in place either way.
void SyncFolder(const fs::path& folder) {
  const Descriptor directory(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (directory.IsOpen()) fsync(directory.Get());
}

}  // namespace

std::optional<std::vector<uint8_t>> Read(const std::string& path) {
  // Sorts out absent files, folders and other special files. A file that vanishes after this check
  // makes the open fail and throws instead.
  if (!Size(path)) return std::nullopt;
  const Descriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC));
  struct stat status {};
  if (!file.IsOpen() || fstat(file.Get(), &status) != 0) ThrowErrno(path);

  std::vector<uint8_t> data(static_cast<size_t>(status.st_size));
  size_t filled = 0;
  while (filled < data.size()) {
    const ssize_t count = read(file.Get(), data.data() + filled, data.size() - filled);
    // The file has shrunk since its size was taken. If that was 100 and only 60 bytes came, the
    // resize below trims the result to 60.
    if (count == 0) break;
    if (count < 0 && errno != EINTR) ThrowErrno(path);
    if (count > 0) filled += static_cast<size_t>(count);
  }
  data.resize(filled);
  return data;
}

std::optional<std::string> ReadText(const std::string& path) {
  const auto data = Read(path);
  if (!data) return std::nullopt;
  return std::string(data->begin(), data->end());
}

void Write(const std::string& path, std::span<const uint8_t> data) {
  Write(path, data, [] {});
}

void Write(const std::string& path, std::span<const uint8_t> data, const std::function<void()>& beforeReplacing) {
  const fs::path target = fs::absolute(path);
  const fs::path folder = target.parent_path();
  CreateFolders(folder);

  // In the target's own folder, because rename cannot cross file systems.
  std::string temporary = folder / TemporaryName(target);
  // Creates the file and writes the chosen characters into `temporary` itself, so the string holds
  // the real name from here on.
  const Descriptor file(mkostemp(temporary.data(), O_CLOEXEC));
  if (!file.IsOpen()) ThrowErrno(path);
  try {
    WriteAndSync(file, data, path);
    // The new data is on disk and the target still untouched. If the callback throws, the
    // temporary is removed and the old file stays.
    beforeReplacing();
    if (rename(temporary.c_str(), target.c_str()) != 0) ThrowErrno(path);
  } catch (...) {
    unlink(temporary.c_str());
    throw;
  }
  SyncFolder(folder);
}

void WriteText(const std::string& path, const std::string& text) {
  Write(path, {reinterpret_cast<const uint8_t*>(text.data()), text.size()});
}

void Move(const std::string& from, const std::string& to) {
  const fs::path target = fs::absolute(to);
  CreateFolders(target.parent_path());
  if (rename(from.c_str(), target.c_str()) != 0) ThrowErrno(from);
  SyncFolder(target.parent_path());
  // A move changes the entries of both folders, so each is synced.
  SyncFolder(fs::absolute(from).parent_path());
}

void RemoveLeftovers(const std::string& folder, bool (*isTarget)(const std::string& name)) {
  if (!IsFolder(folder)) return;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    const std::optional<std::string> target = TargetOfTemporary(entry.path().filename().string());
    // Only this folder's own entries are visited, and `isTarget` decides whose temporaries may go.
    if (target && isTarget(*target) && entry.is_regular_file()) fs::remove(entry.path());
  }
}

std::optional<int64_t> Size(const std::string& path) {
  const auto status = Status(path);
  // A folder or device has no size here, so callers can use the result as a test for a regular
  // file.
  if (!status || !S_ISREG(status->st_mode)) return std::nullopt;
  return status->st_size;
}

bool IsFolder(const std::string& path) {
  const auto status = Status(path);
  return status && S_ISDIR(status->st_mode);
}

void CreateFolders(const std::string& path) { fs::create_directories(path); }

std::vector<std::string> List(const std::string& folder) {
  std::vector<std::string> names;
  if (!IsFolder(folder)) return names;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) names.push_back(entry.path().lexically_relative(folder).string());
  }
  // Directory iteration has no specified order; sorting makes the result repeatable.
  std::ranges::sort(names);
  return names;
}

bool IsAccessDenied(const std::system_error& error) {
  return error.code() == std::errc::permission_denied || error.code() == std::errc::operation_not_permitted ||
         error.code() == std::errc::read_only_file_system;
}

}  // namespace platform::files
