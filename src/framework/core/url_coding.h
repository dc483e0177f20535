#pragma once

#include "framework/core/string.h"

// The only encoding is "UTF-8"; another name throws `ArgumentException`.
namespace vomel {

namespace URLEncoder {
/// Percent-encodes all but "*-._" and the space, which becomes "+". The server expects letters and digits coded too.
String Encode(const String& s, const String& enc = "UTF-8");
}  // namespace URLEncoder

namespace URLDecoder {
/// A "%" without a hexadecimal byte after it throws.
String Decode(const String& s, const String& enc = "UTF-8");
}  // namespace URLDecoder

}  // namespace vomel
