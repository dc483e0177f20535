/*
 * Plays scripts of battle effects on one small sprite and checks, update by update, when they hit,
 * when they end and what they save. The fixture builds the sprite in memory and puts it into the
 * shared effect resources, where the scripts find it by its index. Start copies the unpacked
 * script and pushes it before the first update, and Play then steps the copy to its end. A save
 * taken midway has to go on just as the original would.
 */
#include "game/gamedata/skill_effect.h"

#include "framework/core/exceptions.h"
#include "framework/draw/resource_manager.h"
#include "game/battle/battle_form.h"
#include "own_rows.h"
#include "support/bytes.h"
#include "support/resource_files.h"

namespace orvanta::data {
namespace {

/// Effect sprite 0 has four frames, and its hit on frame 2.
class Effect : public OwnRowsTest {
 protected:
  Effect() {
    const auto key = [](int frame, int texId) { return Sprite{.frameNo = frame, .texId = texId}; };
    // The hit is the key with texId -99; the other keys just span the four frames.
    const Bytes file = support::SebFile(0, 4, {{key(0, -1), key(3, -1)}, {key(0, -1), key(2, -99), key(3, -1)}});
    app.resEffect_ = std::make_shared<ResourceManager>();
    app.resEffect_->seb.Add(std::make_shared<Seb>(file));
  }

  static std::shared_ptr<SkillEffect> Start(const char* script) {
    std::shared_ptr<SkillEffect> effect = SkillEffect::UnPack(script)->GetCopy();
    effect->PushScript();
    return effect;
  }

  /// A character for each update up to the last: '!' for a hit.
  static std::string Play(SkillEffect& effect) {
    std::string updates;
    // The limit of 100 lets a script that never ends fail its comparison instead of hanging the
    // test.
    for (bool done = false; !done && updates.size() < 100;) {
      done = effect.Updata();
      updates += effect.hitTiming_ ? '!' : '.';
    }
    return updates;
  }
};

TEST_F(Effect, PlaysItsScriptInTime) {
  // A script begins with the count of its commands. The wait of 3 moves the hit from the fourth
  // update to the sixth.
  const std::pair<const char*, const char*> CASES[] = {
      {"1, 4,0,0,0,0", "...!."},
      {"2, 2,1,3, 4,0,0,0,0", ".....!."},            // A wait of 3 holds for two updates.
      {"3, 4,0,0,0,0, 2,1,2, 4,0,0,0,0", "...!.."},  // The older sprite hides the hit of the younger.
      {"1, 8,2,0,0,3,0,0,9,9", "....."},             // A move of 3 is shown four times.
      {"1, 7,4,0,3,0,0,9,9", "....."},
      {"1, 10,5,0,3,0,0,5,5,9,9,77", "....."},
      {"1, 1,6", "."},
  };
  for (const auto& [script, updates] : CASES) EXPECT_EQ(Play(*Start(script)), updates) << script;
  EXPECT_THROW(SkillEffect::UnPack("1, 3,0,0,0"), FormatException);
}

TEST_F(Effect, FlashesTheBattle) {
  Play(*Start("1, 1,3"));
  EXPECT_EQ(app.frmBattle_->flash_, 2);
}

TEST_F(Effect, GoesOnAfterLoading) {
  const auto effect = Start("3, 8,2,0,1,9,2,3,4,5, 2,1,4, 4,0,0,0,0");
  effect->SetTarget(1, 2, 12.5F, 0, 0);
  effect->Updata();
  const Bytes saved = SavedBytes(*effect);
  EXPECT_EQ(saved, support::Hex("41480000 00000000 00000000 00 00000001 00000002 ffffffff ffffffff ffffffff"
                                "00000000 00000000 00000000 00000002 00 00000002 00000001 00000003"
                                "00 00000004 00000000 00000000 00000000 00000000 00000001 00 0000000b 00000001"
                                "00000000 00000001 00000009 00000002 00000003 00000004 00000005 00000002 00000003"
                                "00000001"));
  SkillEffect loaded;
  ByteArrayInputStream in(saved);
  loaded.Load(in);
  EXPECT_EQ(loaded.x_, 12.5F);
  // A wait of 4 puts the hit on the seventh update. One was played before saving, so the loaded
  // effect hits on its sixth.
  EXPECT_EQ(Play(loaded), ".....!....");
}

}  // namespace
}  // namespace orvanta::data
