/*
 * Converts text to and from percent escapes over its UTF-8 bytes, with a plus standing for a
 * space. Both directions first reject an encoding name other than UTF-8, in whatever case.
 */
#include "framework/core/url_coding.h"

#include <fmt/format.h>

#include <string>
#include <string_view>

#include "framework/core/exceptions.h"
#include "framework/core/numbers.h"

namespace vomel {
namespace {

void RequireUtf8(const String& enc) {
  if (!enc.EqualsIgnoreCase("UTF-8")) throw ArgumentException("unknown encoding " + enc);
}

}  // namespace

String URLEncoder::Encode(const String& s, const String& enc) {
  RequireUtf8(enc);
  constexpr std::string_view UNCHANGED = "*-._";
  std::string encoded;
  for (const char byte : s.ToUtf8()) {
    if (byte == ' ') {
      encoded += '+';
    } else if (UNCHANGED.find(byte) != std::string_view::npos) {
      encoded += byte;
    } else {
      // The cast keeps bytes from 0x80 up from formatting as negative numbers where `char` is
      // signed.
      encoded += fmt::format("%{:02X}", static_cast<uint8_t>(byte));
    }
  }
  return encoded;
}

String URLDecoder::Decode(const String& s, const String& enc) {
  RequireUtf8(enc);
  // Pluses must go before decoding, or a real plus from "%2B" would become a space.
  const std::string encoded = s.ReplaceAll("+", "%20").ToUtf8();
  std::string decoded;
  for (size_t i = 0; i < encoded.size(); ++i) {
    if (encoded[i] != '%') {
      decoded += encoded[i];
      continue;
    }
    // Both digits must be present: "%4" throws.
    if (i + 2 >= encoded.size()) ThrowIndexOutOfRange(static_cast<int>(i + 2), static_cast<int>(encoded.size()));
    decoded += static_cast<char>(JInteger::ParseInt(String(encoded.substr(i + 1, 2)).Trim(), 16));
    i += 2;
  }
  // Bytes become text only here, so a character spread over several escapes, such as "%E3%81%82",
  // is decoded whole.
  return decoded;
}

}  // namespace vomel
