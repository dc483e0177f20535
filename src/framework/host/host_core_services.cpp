/*
 * Forwards what the core library asks of its host to the language, display and plugin classes. The
 * adapter holds no state of its own, and the core reaches it through the CoreServices interface
 * once InstallCoreServices has run.
 */
#include "framework/host/host_core_services.h"

#include <utility>

#include "framework/android/display_metrics.h"
#include "framework/android/vomel_plugin.h"
#include "framework/core/core_services.h"
#include "framework/lang/language.h"

namespace vomel {
namespace {

class HostCoreServices final : public CoreServices {
 public:
  String TranslateText(const String& text, bool tabCheck) override { return Language::TranslateText(text, tabCheck); }
  bool IsJapanese() override { return Language::Japanese(); }
  String GetLanguageFolder() override { return Language::GetFolder(); }
  Vector<String> GetLanguagePackFolders() override { return Language::GetLanguagePackFolders(); }
  Bytes ConvertLanguagePack(const String& file, Bytes data) override {
    return Language::ConvertLanguagePack(file, std::move(data));
  }

  float GetDensity() override { return DisplayMetrics::Density(); }

  Vector<String> GetPreferenceKeys() override { return VomelPlugin::GetPreferenceKeys(); }
  // A missing preference and an empty one look the same to the core: both arrive as empty Bytes.
  Bytes GetPreference(const String& key) override { return VomelPlugin::GetPreference(key).value_or(Bytes()); }
  void RemovePreference(const String& key) override { VomelPlugin::RemovePreference(key); }
};

}  // namespace

void InstallCoreServices() {
  // Static, because Install is given a pointer that must stay valid after this function returns.
  static HostCoreServices services;
  CoreServices::Install(&services);
}

}  // namespace vomel
