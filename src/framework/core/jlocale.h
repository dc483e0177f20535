#pragma once

#include <utility>

#include "framework/core/string.h"

namespace vomel {

/// A language and a country; either may be empty.
class JLocale {
 public:
  static const JLocale CANADA, CANADA_FRENCH, CHINA, CHINESE, ENGLISH, FRANCE, FRENCH, GERMAN, GERMANY, ITALIAN, ITALY,
      JAPAN, JAPANESE, KOREA, KOREAN, PRC, ROOT, SIMPLIFIED_CHINESE, TAIWAN, TRADITIONAL_CHINESE, UK, US;

  JLocale(String language, String country) : language_(std::move(language)), country_(std::move(country)) {}

  /// The developer's "LANGUAGE_EMULATION" preference ("en-US"), or else the system's locale. Fixed on first use,
  /// until `SetDefault`.
  static JLocale GetDefault();
  /// Replaces the default for the rest of the process.
  static void SetDefault(const JLocale& locale);

  const String& GetLanguage() const { return language_; }
  const String& GetCountry() const { return country_; }
  /// "ja-JP", or "ja" without a country.
  String ToString() const { return country_.IsEmpty() ? language_ : language_ + "-" + country_; }
  bool operator==(const JLocale&) const = default;

 private:
  String language_;
  String country_;
};

}  // namespace vomel
