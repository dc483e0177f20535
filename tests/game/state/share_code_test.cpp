/*
 * Tests the text codes that carry bytes between installations, and the sharing of masters built on
 * them. The first fixture works on PasswordEncode and PassworDecode alone. The second one plays
 * both sides: CodeOf writes four shorts and encodes them, and Receive decodes a code, reads the
 * shorts in the same order and passes them to AddMaster. Wrong text and impossible values must end
 * in the same FormatException.
 */
#include "game/state/share_code.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "framework/core/encode_util.h"
#include "framework/core/encrypter.h"
#include "framework/core/exceptions.h"
#include "framework/core/stream_util.h"
#include "game/gamedata/enemy.h"
#include "game/gamedata/fix_event.h"
#include "platform/engine/settings.h"
#include "support/game_test.h"
#include "support/temp_folder.h"

namespace orvanta {
namespace {

class ShareCodeTest : public testing::Test {
 protected:
  support::TempDataFolder folder;
  const Bytes master = {0, 12, 0, 40, 0, 3, 0, 55};
};

TEST_F(ShareCodeTest, GivesBackWhatWasEncoded) {
  // The empty array and the 300 bytes show that the length is restored as well as the content.
  for (const Bytes& data : {master, Bytes(), Bytes(300, 7)}) EXPECT_EQ(PassworDecode(PasswordEncode(data)), data);
}

TEST_F(ShareCodeTest, RefusesAChangedCharacterAndOtherText) {
  const std::string code = PasswordEncode(master).ToUtf8();
  // The last character before the padding has bits that count for nothing.
  for (size_t i = 0; i < code.find_last_not_of('='); ++i) {
    std::string changed = code;
    // Any character becomes 'A', except 'A' itself, which becomes 'B', so the text differs in
    // every round.
    changed[i] = code[i] == 'A' ? 'B' : 'A';
    EXPECT_THROW(PassworDecode(changed), FormatException) << changed;
  }
  // "AAAA" is well-formed Base64 but decodes to three bytes, fewer than the eight of the check
  // value.
  for (const char* text : {"", "AAAA", "not a code!"}) EXPECT_THROW(PassworDecode(text), FormatException) << text;
}

TEST_F(ShareCodeTest, TakesTheCheckValueInEitherByteOrder) {
  const auto& key = platform::Settings::Get().keys.shareCode;
  Bytes code = Base64::Decode(PasswordEncode(master)).value();
  Encrypter::Decode(code, key);
  // The check value fills the first eight bytes, but only once the text is decoded and decrypted.
  // The layers are therefore taken off, the bytes reversed, and the layers put back in the
  // opposite order.
  std::reverse(code.begin(), code.begin() + 8);
  Encrypter::Encode(code, key);
  EXPECT_EQ(PassworDecode(Base64::Encode(code)), master);
}

/// A player of another installation, with one species and the events that announce masters.
class SharedMasterTest : public ApplicationTest {
 protected:
  SharedMasterTest() {
    apdat().InitSystemSaveData();
    apdat().player_ = std::make_shared<Player>(true);
    auto species = std::make_shared<data::Enemy>();
    species->id_ = SPECIES;
    species->name_ = "Tern";
    apdat().enemyList_.Set(SPECIES, species);
    // AddMaster announces a new master with one of these events and a repeated one with the other,
    // so both must be in the table.
    for (const int id : {data::EV_IS_MASTER, data::EV_EQUAL_MASTER_PARAM}) {
      auto announcement = std::make_shared<data::FixEvent>();
      announcement->id_ = id;
      apdat().eventList_.Set(id, announcement);
    }
  }

  /// What the master list writes into a code: model, level, personality and wisdom.
  static String CodeOf(std::initializer_list<int> values) {
    // The code is made with a data folder of its own, which goes away on return, so decoding it
    // later cannot lean on files from the encoding side.
    const support::TempDataFolder elsewhere;
    ByteArrayOutputStream os;
    for (const int value : values) StreamUtil::WriteShort(os, value);
    return PasswordEncode(os.ToByteArray());
  }

  /// What the master list does with a typed code.
  static void Receive(const String& code) {
    ByteArrayInputStream in(PassworDecode(code));
    const int model = StreamUtil::ReadShort(in);
    const int lv = StreamUtil::ReadShort(in);
    const int personality = StreamUtil::ReadShort(in);
    const int wise = StreamUtil::ReadShort(in);
    player().AddMaster(-1, "", model, lv, personality, wise);
  }

  static constexpr int SPECIES = 4;
};

TEST_F(SharedMasterTest, ACodeFromAnotherInstallationAddsItsMasterOnce) {
  const String code = CodeOf({SPECIES, 30, 2, 9});
  Receive(code);
  // The repeat adds no second master; it runs the event for an equal one instead, hence one run of
  // either event.
  Receive(code);
  ASSERT_EQ(player().GetMasterSize(), 1);
  EXPECT_EQ(*player().GetMaster(0), (Master{.modelID = SPECIES, .lv = 30, .personality = 2, .wise = 9}));
  EXPECT_EQ(apdat().eventList_[data::EV_IS_MASTER].exeNum_, 1);
  EXPECT_EQ(apdat().eventList_[data::EV_EQUAL_MASTER_PARAM].exeNum_, 1);
}

TEST_F(SharedMasterTest, ACodeOfValuesThatNoCreatureHasIsRefusedLikeAMistypedOne) {
  // In turn: a species missing from the table, level 100, a personality one past the last, and
  // wisdom below and above its range.
  for (const String& code : {CodeOf({SPECIES + 1, 30, 2, 9}), CodeOf({SPECIES, 100, 2, 9}),
                             CodeOf({SPECIES, 30, data::Enemy::PERSONALITY_TYPE_END, 9}), CodeOf({SPECIES, 30, 2, -1}),
                             CodeOf({SPECIES, 30, 2, 32767})}) {
    // These codes decode without trouble, so the exception comes from AddMaster, and the list must
    // still be empty afterwards.
    EXPECT_THROW(Receive(code), FormatException);
  }
  EXPECT_EQ(player().GetMasterSize(), 0);
}

}  // namespace
}  // namespace orvanta
