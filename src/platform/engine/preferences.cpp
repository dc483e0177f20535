/*
 * Keeps a text file of keys and values mirrored in a map. Reads and changes lock the mutex and
 * first let Loaded bring the map in step with the current data folder. Changes are made to a copy,
 * which Store writes to the file before it replaces the map, so a failed write leaves the old
 * values in force.
 */
#include "platform/engine/preferences.h"

#include <fmt/format.h>

#include <charconv>
#include <sstream>
#include <string_view>
#include <utility>

#include "platform/engine/debug_log.h"
#include "platform/engine/files.h"
#include "platform/engine/paths.h"

namespace platform {
namespace {

// The file has one `key=value` a line, with awkward bytes written as %XX.

std::string Escape(const std::string& raw) {
  // Escaping '=' and line breaks keeps the first '=' of a line as the separator and each pair on
  // one line: "a=b" followed by a line break becomes "a%3Db%0A".
  std::string text;
  for (const char c : raw) {
    const bool plain = c >= ' ' && c <= '~' && c != '%' && c != '=';
    text += plain ? std::string(1, c) : fmt::format("%{:02X}", static_cast<uint8_t>(c));
  }
  return text;
}

std::optional<std::string> Unescape(std::string_view text) {
  std::string raw;
  for (size_t i = 0; i < text.size(); ++i) {
    auto byte = static_cast<uint8_t>(text[i]);
    if (byte == '%') {
      // "%41" gives "A"; "%4" and "%4G" make the whole text invalid.
      if (i + 2 >= text.size()) return std::nullopt;
      const char* digits = text.data() + i + 1;
      if (std::from_chars(digits, digits + 2, byte, 16).ptr != digits + 2) return std::nullopt;
      i += 2;
    }
    raw += static_cast<char>(byte);
  }
  return raw;
}

std::map<std::string, std::string> Parse(const std::string& text) {
  std::map<std::string, std::string> values;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    const size_t equals = line.find('=');
    if (equals == std::string::npos) continue;
    const auto key = Unescape(std::string_view(line).substr(0, equals));
    const auto value = Unescape(std::string_view(line).substr(equals + 1));
    // Of two lines with the same key the later wins.
    if (key && value) values[*key] = *value;
  }
  return values;
}

}  // namespace

Preferences& Preferences::GetInstance() {
  static Preferences instance("preferences");
  return instance;
}

Preferences::Preferences(std::string fileName) : fileName_(std::move(fileName)) {}

std::optional<std::string> Preferences::Find(const std::string& key) {
  const std::scoped_lock lock(mutex_);
  const Values& values = Loaded();
  const auto found = values.find(key);
  if (found == values.end()) return std::nullopt;
  return found->second;
}

int Preferences::GetInt(const std::string& key, int fallback) {
  const std::string text = GetString(key);
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be a number that fits: "12a", an empty text or 3000000000 gives the
  // fallback.
  return error == std::errc() && end == text.data() + text.size() ? value : fallback;
}

std::vector<std::string> Preferences::Keys() {
  const std::scoped_lock lock(mutex_);
  std::vector<std::string> keys;
  for (const auto& [key, value] : Loaded()) keys.push_back(key);
  return keys;
}

void Preferences::SetString(const std::string& key, const std::string& value) {
  const std::scoped_lock lock(mutex_);
  Values values = Loaded();
  values[key] = value;
  Store(std::move(values));
}

void Preferences::DeleteKey(const std::string& key) {
  const std::scoped_lock lock(mutex_);
  Values values = Loaded();
  values.erase(key);
  Store(std::move(values));
}

const Preferences::Values& Preferences::Loaded() {
  std::string path = paths::DataFolder() + "/" + fileName_;
  // A changed data folder shows here as a new path and has the file read again; otherwise the map
  // is taken as current.
  if (path == path_) return values_;
  // Noted before reading, so a file that cannot be read is tried once and then counts as empty.
  path_ = std::move(path);
  values_.clear();
  try {
    values_ = Parse(files::ReadText(path_).value_or(""));
  } catch (const std::system_error& error) {
    // Start-up goes on with the defaults; the saves in the same folder will report the trouble to the player.
    DebugLog(error.what());
  }
  return values_;
}

void Preferences::Store(Values values) {
  // Setting the same value again, or deleting a missing key, writes nothing.
  if (values == values_) return;
  std::string text;
  for (const auto& [key, value] : values) text += Escape(key) + "=" + Escape(value) + "\n";
  files::WriteText(path_, text);
  values_ = std::move(values);
}

}  // namespace platform
