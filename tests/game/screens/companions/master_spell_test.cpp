// Secret spells: a master written out and read back, and the spells that must be refused.
#include "game/screens/sub/companions/master_spell.h"

#include <gtest/gtest.h>

#include "framework/core/stream_util.h"
#include "framework/core/streams.h"
#include "framework/lang/language.h"
#include "game/gamedata/enemy.h"
#include "game/state/share_code.h"
#include "support/game_test.h"

namespace orvanta {
namespace {

using data::Enemy;

/// A well-formed spell of any four values.
String SpellOf(int modelID, int lv, int personality, int wise) {
  ByteArrayOutputStream out;
  // The order is part of the format: model, level, personality, wits. Nothing is checked here, so
  // values out of range are encoded as well, and a refusal of such a spell comes from the value
  // and not from a broken code.
  for (const int value : {modelID, lv, personality, wise}) StreamUtil::WriteShort(out, value);
  return PasswordEncode(out.ToByteArray());
}

/// As the text panel gives back an edited text.
String Typed(const String& text) { return text + String(1, Language::NO_TRANSLATION_MARK); }

class MasterSpellTest : public StageTest<Stage::Late> {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    ASSERT_GT(player().GetMasterSize(), 0);
    // A copy, so that the values remain for comparison after a test has removed the master from
    // the player.
    master_ = player().GetMaster()[0];
  }
  Master master_;
};

TEST_F(MasterSpellTest, ASharedSpellBringsTheSameMasterBack) {
  const String spell = MasterSpell(master_);
  // The master has to go first, as a spell for one already held adds nothing. The removal at the
  // end of the loop does the same for the next spelling.
  player().RemoveMaster(master_.id);
  for (const String& typed : {spell, "  " + spell + "\n", "\n" + spell + " "}) {
    ASSERT_TRUE(ReadMasterSpell(Typed(typed), master_.id)) << typed;
    const Master* back = player().GetMaster(master_.id);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->modelID, master_.modelID);
    EXPECT_EQ(back->lv, master_.lv);
    EXPECT_EQ(back->personality, master_.personality);
    EXPECT_EQ(back->wise, master_.wise);
    EXPECT_FALSE(back->HasHome());
    player().RemoveMaster(master_.id);
  }
}

TEST_F(MasterSpellTest, TheMailEndsWithTheSpellOnItsOwnLine) {
  const String mail = MasterSpellMail(master_);
  const String spell = MasterSpell(master_);
  // The mail leaves the game in the player's language.
  const String species = Language::LT(apdat().enemyList_[master_.modelID].name_);
  // The opening lines are translated apart from the species, then joined with the level: level 12
  // ends this part in " Lv12".
  EXPECT_TRUE(mail.StartsWith(Language::LT("▼秘密の呪文\n▼") + species + " Lv" + master_.lv)) << mail;
  EXPECT_TRUE(mail.EndsWith(Language::LT("(次の行から)\n") + spell)) << mail;
}

TEST_F(MasterSpellTest, ASpellThatNoCreatureCouldHaveIsRefusedAndChangesNothing) {
  // Species are indices into enemyList_, so its size is the first number past the last species.
  const int species = apdat().enemyList_.Size();
  const String good = MasterSpell(master_);
  // Each case spoils one thing. The changed letter turns into "B" if it was "A" and into "A"
  // otherwise, so it differs whatever the spell. The empty case goes in without the mark that
  // Typed() appends.
  const struct {
    const char* what;
    String typed;
  } cases[] = {
      {"empty", ""},
      {"not a code", Typed("abracadabra")},
      {"one letter changed", Typed((good[0] == u'A' ? "B" : "A") + good.SubstringJ(1))},
      {"cut short", Typed(good.SubstringJ(0, good.Length() - 4))},
      {"unknown species", Typed(SpellOf(species, 10, 0, 10))},
      {"negative species", Typed(SpellOf(-1, 10, 0, 10))},
      {"unknown personality", Typed(SpellOf(master_.modelID, 10, Enemy::PERSONALITY_TYPE_END, 10))},
      {"level 0", Typed(SpellOf(master_.modelID, 0, 0, 10))},
      {"level past the last", Typed(SpellOf(master_.modelID, Enemy::LV_MAX + 1, 0, 10))},
      {"wisdom past the last", Typed(SpellOf(master_.modelID, 10, 0, Enemy::WISE_MAX + 1))},
  };
  const Vector<Master> before = player().GetMaster();
  for (const auto& c : cases) {
    EXPECT_FALSE(ReadMasterSpell(c.typed, 29)) << c.what;
    // The whole list is compared, so a master altered in place would show as well as one added.
    EXPECT_EQ(player().GetMaster(), before) << c.what;
  }
}

TEST_F(MasterSpellTest, AMasterAlreadyHeldIsNotAddedTwice) {
  const int size = player().GetMasterSize();
  // The reading still counts as a success, though nothing is added. Id 29 must be free in the
  // fixture, since its absence afterwards is the proof that no second copy came in.
  EXPECT_TRUE(ReadMasterSpell(Typed(MasterSpell(master_)), 29));
  EXPECT_EQ(player().GetMasterSize(), size);
  EXPECT_EQ(player().GetMaster(29), nullptr);
}

}  // namespace
}  // namespace orvanta
