/*
 * Defines the named locales and keeps one default locale for the whole process. The default starts
 * empty: GetDefault works it out when it finds none and stores the result, while SetDefault stores
 * its argument whether or not there is one yet. Both hold the same mutex, so two threads that ask
 * for the first time together get the same locale.
 */
#include "framework/core/jlocale.h"

#include <mutex>
#include <optional>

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

namespace {

std::mutex defaultLock;
std::optional<JLocale> defaultLocale;  // Guarded by `defaultLock`.

}  // namespace

JLocale JLocale::GetDefault() {
  const std::scoped_lock locked(defaultLock);
  if (!defaultLocale) {
    const Vector<String> parts =
        StringUtil::Split(platform::Preferences::GetInstance().GetString("LANGUAGE_EMULATION"), "-");
    // The first two parts count: "en-US" gives "en" and "US", while "ja" has no second part and
    // leaves the country empty.
    defaultLocale =
        parts.IsEmpty() ? JavaPlugin::GetDefaultLocale() : JLocale(parts[0], parts.HasIndex(1) ? parts[1] : String());
  }
  // The copy is made while the lock is still held, so SetDefault on another thread cannot change
  // the strings halfway through.
  return *defaultLocale;
}

void JLocale::SetDefault(const JLocale& locale) {
  const std::scoped_lock locked(defaultLock);
  defaultLocale = locale;
}

}  // namespace vomel
