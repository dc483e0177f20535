#pragma once

// Translated texts, and numbers and money as the current language writes them.

#include "framework/draw/text_format.h"
#include "framework/lang/language.h"
#include "game/gameutil/strings.h"
#include "game/prelude.h"

namespace orvanta {

inline bool Jp() { return Language::Japanese(); }
inline bool En() { return Language::English(); }

/// `LT(text, args)` translates, and fills "<0>", "<1>"… from a number or from tab-separated texts.
using Language::LT;

/// `LT` for a text that one place means otherwise than the others: the tables may translate "place|text" apart, and
/// where they do not, the text is translated as everywhere else.
String LTAt(std::string_view place, const String& text, const String& arg = {});
String LTAt(std::string_view place, const String& text, int64_t arg);

/// The adjustments "font,x,y,anchor" of one drawn text in languages other than Japanese.
inline TextFormat LF(const String& format) { return TextFormat::Create(format); }

/// The decimal form, with a "," between the thousands if `cs`.
String Unit(int64_t value, bool cs);
inline String Comma(int64_t value) { return Unit(value, true); }

enum class Currency { Yen, Dollar };
/// An amount of yen, counted in the unit `text`. A dollar is 100 yen.
String MoneyText(Currency currency, const String& text, int64_t value, bool comma);
/// The same in the currency that the player has chosen.
String YEN(const String& text, int64_t value, bool comma = true);
/// The same in plain yen.
String YEN(int64_t value, bool comma = true);
/// A count with its unit, which only Japanese writes.
String UNI(const String& text, int64_t value, bool comma = true);

}  // namespace orvanta
