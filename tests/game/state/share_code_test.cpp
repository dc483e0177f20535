#include "game/state/share_code.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "framework/core/encode_util.h"
#include "framework/core/encrypter.h"
#include "framework/core/exceptions.h"
#include "platform/engine/settings.h"
#include "support/temp_folder.h"

namespace orvanta {
namespace {

class ShareCodeTest : public testing::Test {
 protected:
  support::TempDataFolder folder;
  const Bytes master = {0, 12, 0, 40, 0, 3, 0, 55};
};

TEST_F(ShareCodeTest, GivesBackWhatWasEncoded) {
  for (const Bytes& data : {master, Bytes(), Bytes(300, 7)}) EXPECT_EQ(PassworDecode(PasswordEncode(data)), data);
}

TEST_F(ShareCodeTest, RefusesAChangedCharacterAndOtherText) {
  const std::string code = PasswordEncode(master).ToUtf8();
  // The last character before the padding has bits that count for nothing.
  for (size_t i = 0; i < code.find_last_not_of('='); ++i) {
    std::string changed = code;
    changed[i] = code[i] == 'A' ? 'B' : 'A';
    EXPECT_THROW(PassworDecode(changed), FormatException) << changed;
  }
  for (const char* text : {"", "AAAA", "not a code!"}) EXPECT_THROW(PassworDecode(text), FormatException) << text;
}

TEST_F(ShareCodeTest, TakesTheCheckValueInEitherByteOrder) {
  const auto& key = platform::Settings::Get().keys.shareCode;
  Bytes code = Base64::Decode(PasswordEncode(master)).value();
  Encrypter::Decode(code, key);
  std::reverse(code.begin(), code.begin() + 8);
  Encrypter::Encode(code, key);
  EXPECT_EQ(PassworDecode(Base64::Encode(code)), master);
}

}  // namespace
}  // namespace orvanta
