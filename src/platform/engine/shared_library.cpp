#include "platform/engine/shared_library.h"

#include <dlfcn.h>

namespace platform {

SharedLibrary::SharedLibrary(const char* file) : handle_(dlopen(file, RTLD_NOW | RTLD_LOCAL)) {}

SharedLibrary::Symbol SharedLibrary::Find(const char* name) {
  // With no library, the lookup would search the program and everything loaded with it.
  void* address = handle_ == nullptr ? nullptr : dlsym(handle_, name);
  missed_ |= address == nullptr;
  return Symbol(address);
}

}  // namespace platform
