#pragma once

#include <exception>

namespace vomel {

/// Logs and counts an error that the caller survives, so that a missing sprite cannot hide. Every such catch calls
/// this; only failed connections and refused player input do not. `where` names the operation. Any thread may call it.
void ReportCaught(const std::exception& error, const char* where);

/// How many errors have been reported since the program started.
int CaughtErrorCount();

}  // namespace vomel
