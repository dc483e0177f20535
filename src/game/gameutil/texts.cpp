/*
 * Writes numbers, money and counts in the form the language and the chosen currency ask for. YEN
 * reads the currency from the system save and passes it to MoneyText, which picks sign, unit and
 * scale and leaves the digits to Unit. LTAt looks up translations that hold for one place.
 */
#include "game/gameutil/texts.h"

#include <cstdlib>

#include "framework/core/property.h"
#include "game/state/app_data.h"
#include "game/state/save_slots.h"

namespace orvanta {
namespace {

constexpr int CURRENCY_DOLLAR = 1;
constexpr int YEN_PER_DOLLAR = 100;

// untranslated: units that only Japanese shows
const String ONE_YEN = "円", MAN = "万", MAN_YEN = "万円";
const String YEN_SIGN = "\\";

/// Ten thousand yen are a tenth of a thousand dollars.
String ThousandsOfDollars(int64_t tenths, bool comma) {
  // Division drops the sign of -1 to -9: -5 becomes "$-0.5k", while -15 keeps its own and becomes
  // "$-1.5k".
  const bool lostSign = tenths < 0 && tenths > -10;
  return String(lostSign ? "$-" : "$") + Unit(tenths / 10, comma) + "." + std::abs(tenths % 10) + "k";
}

}  // namespace

String Unit(int64_t value, bool cs) { return cs ? CommaSeparate(value) : String() + value; }

String LTAt(std::string_view place, const String& text, const String& arg) {
  const String key = String(place) + "|" + text;
  // A key that comes back unchanged counts as having no entry.
  return Language::TranslateText(key) != key ? LT(key, arg) : LT(text, arg);
}

String LTAt(std::string_view place, const String& text, int64_t arg) { return LTAt(place, text, String::ValueOf(arg)); }

String MoneyText(Currency currency, const String& text, int64_t value, bool comma) {
  const bool tenThousands = text == MAN || text == MAN_YEN;
  const bool plain = text == ONE_YEN || text == YEN_SIGN;
  // The currency is decided before the language, so dollars look alike in Japanese. 12
  // ten-thousands give "$1.2k"; 250 plain yen give "$2", the rest being dropped.
  if (currency == Currency::Dollar) {
    if (tenThousands) return ThousandsOfDollars(value, comma);
    const String dollars = Unit(value / YEN_PER_DOLLAR, comma);
    return plain ? "$" + dollars : dollars + text;
  }
  if (Jp()) return text == YEN_SIGN ? text + Unit(value, comma) : Unit(value, comma) + text;
  // 12 ten-thousands are 120 thousands, hence "¥120k".
  if (tenThousands) return "¥" + Unit(value * 10, comma) + "k";
  return plain ? "¥" + Unit(value, comma) : Unit(value, comma) + text;
}

String YEN(const String& text, int64_t value, bool comma) {
  const bool dollars = apdat().sysSave_->ints[SYSSAVEI_CURRENCY] == CURRENCY_DOLLAR;
  return MoneyText(dollars ? Currency::Dollar : Currency::Yen, text, value, comma);
}

String YEN(int64_t value, bool comma) { return YEN(ONE_YEN, value, comma); }

String UNI(const String& text, int64_t value, bool comma) {
  if (Jp()) return Unit(value, comma) + text;
  // Any unit containing MAN counts in ten-thousands, so 3 becomes "30k".
  return text.IndexOf(MAN) >= 0 ? Unit(value * 10, comma) + "k" : Unit(value, comma);
}

}  // namespace orvanta
