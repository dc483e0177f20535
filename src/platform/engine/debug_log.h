#pragma once

#include <functional>
#include <string_view>

namespace platform {

/// Writes one line to standard error, whole, from any thread.
void DebugLog(std::string_view line);

/// Sends the lines to `sink` instead; an empty function restores standard error. The sink must not log.
void SetDebugLogSink(std::function<void(std::string_view)> sink);

}  // namespace platform
