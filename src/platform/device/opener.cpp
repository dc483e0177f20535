/*
 * Hands web and mail addresses to the desktop's opener as a separate process, and builds mail
 * drafts in a form that StartOpener passes on unchanged.
 */
#include "platform/device/opener.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string_view>
#include <vector>

namespace platform {
namespace {

std::string PercentEncode(std::string_view text, std::string_view alsoKept = {}) {
  std::string encoded;
  for (const char c : text) {
    const bool unreserved = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                            std::string_view("-._~").find(c) != std::string_view::npos;
    if (unreserved || alsoKept.find(c) != std::string_view::npos) {
      encoded += c;
    } else {
      // Each byte is escaped by itself, so a two-byte UTF-8 letter becomes two escapes. The cast
      // keeps bytes above 0x7F from being formatted as negative numbers.
      encoded += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
  }
  return encoded;
}

/// An opener may live as long as the browser it starts, so none is waited for; those that have ended are collected.
void Adopt(pid_t child) {
  static std::vector<pid_t> children;
  // With WNOHANG, waitpid returns 0 only while the child still runs; an ended one is collected
  // here, when the next is started.
  std::erase_if(children, [](pid_t earlier) { return waitpid(earlier, nullptr, WNOHANG) != 0; });
  children.push_back(child);
}

}  // namespace

bool StartOpener(const std::string& url) {
  if (!url.starts_with("http://") && !url.starts_with("https://") && !url.starts_with("mailto:")) return false;
  std::string program = "xdg-open";
  // Keeping % leaves existing escapes alone: "a b%20c" becomes "a%20b%20c".
  std::string address = PercentEncode(url, ":/?#[]@!$&'()*+,;=%");
  char* const arguments[] = {program.data(), address.data(), nullptr};

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  pid_t child = 0;
  const bool started = posix_spawnp(&child, program.c_str(), &actions, nullptr, arguments, environ) == 0;
  posix_spawn_file_actions_destroy(&actions);
  if (started) Adopt(child);
  return started;
}

std::string MailtoUrl(const std::string& subject, const std::string& body) {
  std::string lines;
  for (const char c : body) {
    // Line breaks become CR LF, without doubling a CR already there: "a\nb" ends up as "a%0D%0Ab".
    if (c == '\n' && !lines.ends_with('\r')) lines += '\r';
    lines += c;
  }
  return "mailto:?subject=" + PercentEncode(subject) + "&body=" + PercentEncode(lines);
}

}  // namespace platform
