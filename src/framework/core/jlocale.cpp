#include "framework/core/jlocale.h"

#include "framework/core/java_plugin.h"
#include "framework/core/string_util.h"
#include "platform/engine/preferences.h"

namespace vomel {

const JLocale JLocale::CANADA("en", "CA");
const JLocale JLocale::CANADA_FRENCH("fr", "CA");
const JLocale JLocale::CHINA("zh", "CN");
const JLocale JLocale::CHINESE("zh", "");
const JLocale JLocale::ENGLISH("en", "");
const JLocale JLocale::FRANCE("fr", "FR");
const JLocale JLocale::FRENCH("fr", "");
const JLocale JLocale::GERMAN("de", "");
const JLocale JLocale::GERMANY("de", "DE");
const JLocale JLocale::ITALIAN("it", "");
const JLocale JLocale::ITALY("it", "IT");
const JLocale JLocale::JAPAN("ja", "JP");
const JLocale JLocale::JAPANESE("ja", "");
const JLocale JLocale::KOREA("ko", "KR");
const JLocale JLocale::KOREAN("ko", "");
const JLocale JLocale::PRC("zh", "CN");
const JLocale JLocale::ROOT("", "");
const JLocale JLocale::SIMPLIFIED_CHINESE("zh", "CN");
const JLocale JLocale::TAIWAN("zh", "TW");
const JLocale JLocale::TRADITIONAL_CHINESE("zh", "TW");
const JLocale JLocale::UK("en", "GB");
const JLocale JLocale::US("en", "US");

const JLocale& JLocale::GetDefault() {
  static const JLocale defaultLocale = [] {
    const Vector<String> parts =
        StringUtil::Split(platform::Preferences::GetInstance().GetString("LANGUAGE_EMULATION"), "-");
    if (parts.IsEmpty()) return JavaPlugin::GetDefaultLocale();
    return JLocale(parts[0], parts.HasIndex(1) ? parts[1] : String());
  }();
  return defaultLocale;
}

}  // namespace vomel
