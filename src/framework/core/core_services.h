#pragma once

#include "framework/core/string.h"
#include "framework/core/vector.h"

namespace vomel {

/// All that the core library asks of the layers above it. The defaults describe a Japanese game without language
/// packs on a medium-density screen, so tools and tests need no host. Operations are called from any thread.
class CoreServices {
 public:
  virtual ~CoreServices() = default;

  static CoreServices& Get();
  /// `services` must outlive its use; null restores the defaults.
  static void Install(CoreServices* services);

  virtual String TranslateText(const String& text, bool /*tabCheck*/) { return text; }
  virtual bool IsJapanese() { return true; }
  virtual String GetLanguageFolder() { return "Japanese.lproj"; }
  virtual Vector<String> GetLanguagePackFolders() { return {}; }
  /// Lets the language pack rewrite an archive entry on its way out.
  virtual Bytes ConvertLanguagePack(const String& /*file*/, Bytes data) { return data; }

  /// Screen pixels per density-independent pixel.
  virtual float GetDensity() { return 1.0f; }

  /// The device's preferences, where earlier builds kept their records.
  virtual Vector<String> GetPreferenceKeys() { return {}; }
  virtual Bytes GetPreference(const String& /*key*/) { return {}; }
  virtual void RemovePreference(const String& /*key*/) {}
};

}  // namespace vomel
