/*
 * Holds a process-wide pointer to the installed services, without owning them, and falls back to a
 * default object while it is null.
 */
#include "framework/core/core_services.h"

#include <atomic>

namespace vomel {
namespace {

std::atomic<CoreServices*> installed = nullptr;

}  // namespace

CoreServices& CoreServices::Get() {
  static CoreServices defaults;
  // Read once, so that the test and the dereference see the same pointer even if another thread
  // installs in between.
  CoreServices* services = installed;
  return services != nullptr ? *services : defaults;
}

void CoreServices::Install(CoreServices* services) { installed = services; }

}  // namespace vomel
