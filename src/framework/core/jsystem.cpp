/*
 * Supplies the range check for array copies and answers the clock, property and memory queries
 * from the platform layer.
 */
#include "framework/core/jsystem.h"

#include "framework/core/exceptions.h"
#include "framework/core/java_plugin.h"
#include "platform/engine/clock.h"
#include "platform/engine/system_info.h"

namespace vomel {

void CheckRange(int offset, int length, int size) {
  // Subtracting avoids the overflow that offset + length could cause. With size 10, 3 elements
  // from 8 fail because 8 > 7, while 0 elements from 10 pass.
  if (offset >= 0 && length >= 0 && length <= size && offset <= size - length) return;
  throw IndexOutOfRangeException(String::ValueOf(length) + " elements from " + offset + " with size " + size);
}

int64_t JSystem::CurrentTimeMillis() { return platform::Clock::NowMillis(); }

std::optional<String> JSystem::GetProperty(const String& key) {
  if (key == "microedition.platform" || key == "Platform") return platform::system_info::DeviceModel();
  return std::nullopt;
}

int64_t JRuntime::FreeMemory() const { return JavaPlugin::FreeMemory(); }

}  // namespace vomel
