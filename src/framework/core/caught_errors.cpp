#include "framework/core/caught_errors.h"

#include <atomic>
#include <cstdio>

#include "framework/core/exceptions.h"

namespace vomel {
namespace {

// An error in drawing code comes back at every frame; the first few tell the story.
constexpr int MAX_PRINTED = 100;

std::atomic<int> caughtErrors = 0;

}  // namespace

void ReportCaught(const std::exception& error, const char* where) {
  if (++caughtErrors > MAX_PRINTED) return;
  std::fprintf(stderr, "caught in %s: %s\n", where, ExceptionText(error).ToUtf8().c_str());
}

int CaughtErrorCount() { return caughtErrors; }

}  // namespace vomel
