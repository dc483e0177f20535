#pragma once

#include "framework/core/string.h"
#include "framework/core/vector.h"

namespace vomel {

/// The language archive's "config.inf": which languages are offered, in what order, and what the player may do.
///
///     [global settings]
///     flag = switch
///     ; A section can be for one build: ja, en or mu (multi-language).
///     [language settings.en]
///     code = fr
///     priority = 2
///     flag = switch | create
///     ; "!" withholds a language.
///     code = de!
class LanguageConfig {
 public:
  enum Flag : int {
    Switch = 1,   ///< The language may be chosen on the language screen.
    Create = 2,   ///< The player may write a pack for it.
    Disable = 4,  ///< Its packs are withheld.
    Empty = 255,  ///< Not given: the next fallback decides.
  };
  static constexpr int NO_PRIORITY = -1;

  struct Settings {
    String code_;
    int priority_ = NO_PRIORITY;  ///< Higher comes first.
    int flag_ = Empty;

    bool Check(Flag flag) const { return (flag_ & flag) != 0; }
  };

  /// A malformed line throws FormatException, naming it; the entries before it stay.
  void Load(const Bytes& src);

  /// The entry for the code or else for its language, completed from the global flag and the build's defaults.
  Settings GetLanguageSettings(const String& code) const;

  int version_ = 0;
  bool enable_ = false;      ///< The language archive exists.
  bool switchable_ = false;  ///< Some offered language has Switch.
  bool creatable_ = false;   ///< Some offered language has Create.

 private:
  enum class Section { Skipped, Config, Global, Language };

  /// False when the line is malformed.
  bool ReadSetting(Section section, const String& line);
  bool ReadLanguageSetting(const String& key, const String& value);
  Settings DefaultSettings(const String& language) const;

  int flag_ = Empty;
  Vector<Settings> settings_;
};

}  // namespace vomel
