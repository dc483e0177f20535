/*
 * Keeps one atomic pointer to the installed services and falls back to a shared default object
 * while it is null.
 */
#include "framework/host/host_services.h"

#include <atomic>

namespace vomel {
namespace {

std::atomic<HostServices*> installed = nullptr;

}  // namespace

HostServices::~HostServices() {
  HostServices* self = this;
  // Clears the pointer only if it still names this object, so destroying replaced services leaves
  // their successor installed.
  installed.compare_exchange_strong(self, nullptr);
}

HostServices& HostServices::Get() {
  static HostServices defaults;
  HostServices* services = installed;
  return services != nullptr ? *services : defaults;
}

void HostServices::Install(HostServices& services) { installed = &services; }

}  // namespace vomel
