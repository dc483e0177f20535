#pragma once

namespace platform {

/// A shared library opened while the program runs, and its functions looked up by name: for a library that the game
/// needs only once it uses it, so that the dynamic loader does not load it, and all that it brings, at every start.
/// It is never closed, since what runs in it can outlive whoever opened it.
///
///     SharedLibrary library{"libz.so.1"};
///     decltype(&crc32) crc = library.Find("crc32");
///     if (library.FoundAll()) ...
class SharedLibrary {
 public:
  /// A function found, or null: it becomes a pointer to a function of any type.
  class Symbol {
   public:
    explicit Symbol(void* address) : address_(address) {}
    template <typename Function>
    operator Function*() const {  // NOLINT(google-explicit-constructor): it stands for the function's own pointer.
      return reinterpret_cast<Function*>(address_);
    }

   private:
    void* address_;
  };

  /// Opens `file` where the dynamic loader looks for it, binding all of its symbols at once and lending none of them
  /// to the libraries opened after it.
  explicit SharedLibrary(const char* file);

  /// The library's function `name`; null where the library or the name is missing.
  Symbol Find(const char* name);

  bool IsOpen() const { return handle_ != nullptr; }
  /// Whether the library is open and every function asked for so far was found.
  bool FoundAll() const { return IsOpen() && !missed_; }

 private:
  void* handle_;
  bool missed_ = false;
};

}  // namespace platform
