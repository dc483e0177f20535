/*
 * Passes lines to one process-wide sink, or to standard error without one, under a mutex that also
 * keeps the sink from being replaced during a call.
 */
#include "platform/engine/debug_log.h"

#include <cstdio>
#include <mutex>
#include <utility>

namespace platform {
namespace {

std::mutex mutex;
std::function<void(std::string_view)> currentSink;

}  // namespace

void DebugLog(std::string_view line) {
  const std::scoped_lock lock(mutex);
  if (currentSink) {
    currentSink(line);
  } else {
    // A string_view need not end with a zero byte, so the precision limits the output.
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.empty() ? "" : line.data());
  }
}

void SetDebugLogSink(std::function<void(std::string_view)> sink) {
  const std::scoped_lock lock(mutex);
  currentSink = std::move(sink);
}

}  // namespace platform
