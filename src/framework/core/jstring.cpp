/*
 * Turns bytes into texts and back. Shift_JIS goes through a table with one UTF-16 unit for each
 * 16-bit code, filled through iconv when the first code is looked up and only read after that.
 * GetSJIS joins the bytes into codes and looks each one up with GetUnicode, where 0 stands for a
 * code without a character.
 */
#include "framework/core/jstring.h"

#include <iconv.h>

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/exceptions.h"

namespace vomel {
namespace {

/// The decoder leaves out the vendors' extensions, whose lead bytes are higher still.
bool IsLeadByte(uint8_t byte) { return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xEA); }

// Codes refused here keep the table's 0 without a call to iconv. Lead bytes up to 0xFC pass, apart
// from the user-defined 0xF0 to 0xF9, so GetUnicode can answer for codes that GetSJIS never forms.
bool MayBeMapped(int code) {
  const int lead = code >> 8;
  if (lead == 0) return code < 0x80 || (code >= 0xA1 && code <= 0xDF);
  const bool userDefined = lead >= 0xF0 && lead <= 0xF9;
  return ((lead >= 0x81 && lead <= 0x9F) || (lead >= 0xE0 && lead <= 0xFC)) && !userDefined;
}

// The code 0x41 goes in as one byte and 0x82A0 as two, which come out as 0x30 0x42, or U+3042. The
// output has room for a single unit.
char16_t Convert(iconv_t converter, int code) {
  std::array<char, 2> bytes = {static_cast<char>(code >> 8), static_cast<char>(code)};
  size_t inLeft = code > 0xFF ? 2 : 1;
  char* in = bytes.data() + bytes.size() - inLeft;
  std::array<uint8_t, 2> unit{};
  size_t outLeft = unit.size();
  char* out = reinterpret_cast<char*>(unit.data());
  // iconv returns -1 for a failure and a positive count for inexact conversions; both leave the
  // code unmapped.
  if (iconv(converter, &in, &inLeft, &out, &outLeft) != 0) return 0;
  return static_cast<char16_t>(unit[0] << 8 | unit[1]);
}

std::vector<char16_t> BuildShiftJisTable() {
  iconv_t opened = iconv_open("UTF-16BE", "CP932");
  // iconv_open reports failure as -1, not null, so this test has to come before the pointer takes
  // ownership and would close it.
  if (reinterpret_cast<intptr_t>(opened) == -1) throw IOException("the system cannot convert code page 932");
  const std::unique_ptr<void, int (*)(iconv_t)> converter(opened, iconv_close);

  constexpr int CODE_COUNT = 0x10000;
  std::vector<char16_t> table(CODE_COUNT);
  for (int code = 0; code < CODE_COUNT; ++code) {
    if (MayBeMapped(code)) table[code] = Convert(converter.get(), code);
  }
  return table;
}

}  // namespace

String JString::New(std::span<const uint8_t> bytes) {
  return std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

String JString::New(std::span<const uint8_t> bytes, const String& enc) {
  if (enc.EqualsIgnoreCase("UTF-8")) return New(bytes);
  if (enc.EqualsIgnoreCase("Shift_JIS")) return GetSJIS(bytes);
  throw ArgumentException("unknown encoding " + enc);
}

String JString::GetSJIS(std::span<const uint8_t> bytes) {
  String text;
  const int size = static_cast<int>(bytes.size());
  for (int i = 0; i < size; ++i) {
    uint16_t code = bytes[i];
    if (IsLeadByte(bytes[i])) {
      // Steps onto the second byte, so that the loop does not read it again as a character of its
      // own.
      if (++i == size) ThrowIndexOutOfRange(i, size);
      code = static_cast<uint16_t>(code << 8 | bytes[i]);
    }
    text += GetUnicode(code);
  }
  return text;
}

char16_t JString::GetUnicode(uint16_t sjis) {
  // Built once, even if several threads arrive together. If building throws, the next call tries
  // again.
  static const std::vector<char16_t> SJIS_UNICODE = BuildShiftJisTable();
  return SJIS_UNICODE[sjis];
}

Bytes StringEx::GetBytes(const String& str) {
  const std::string utf8 = str.ToUtf8();
  return {utf8.begin(), utf8.end()};
}

}  // namespace vomel
