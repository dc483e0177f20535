// Skills, equipment, items, tools, harvests and cell models.

#include <set>

#include "game/gamedata/character.h"
#include "game/gamedata/chip_model.h"
#include "game/gamedata/consumables.h"
#include "game/gamedata/equip.h"
#include "game/gamedata/harvest.h"
#include "game/gamedata/skill.h"
#include "game/gamedata/survival.h"
#include "own_rows.h"
#include "support/bytes.h"

namespace orvanta::data {
namespace {

using support::Hex;
using Amounts = Vector<Amount>;

// With the row's own text left blank, GetExplain joins words for the target, the effect and the
// element. The field after the effect kind picks the target: 0 gives one, 1 and 2 give all. Kind
// 25 adds no words of its own, so only the target remains.
TEST(Skill, ExplainsItselfWhenItsRowDoesNot) {
  EXPECT_EQ(MakeRow<Skill>("0 S 0 1 2 2 1 1 0 0 100 ")->GetExplain(), "全体に水属性攻撃");
  EXPECT_EQ(MakeRow<Skill>("0 S 12 0 0 2 1 1 0 0 100 ")->GetExplain(), "1体の防御力をアップ");
  EXPECT_EQ(MakeRow<Skill>("0 S 18 0 0 2 1 1 0 0 100 ")->GetExplain(), "1体のオーラをアップ");
  EXPECT_EQ(MakeRow<Skill>("0 S 25 2 0 2 1 1 0 0 100 ")->GetExplain(), "全体");
}

TEST(Equip, StrengtheningRaisesBonusesAtARisingCost) {
  const auto axe =
      MakeRow<Equip>("0 Axe 0 0 0 3 0 7 0 -4 25 0 0 60 0 0 0 -1 -1 -1 2 3 0 4 2 2 1 5 9 2 1 10 <attack>/<work>/<MP> 1");
  axe->strengthen_ = 1;
  EXPECT_EQ(axe->GetStrengthenCost(), 54);
  axe->strengthen_ = 2;
  // The tags are replaced by the strengthened bonuses. Two steps give 25 + 3 + 3 = 31 for attack
  // and 60 + 6 + 6 = 72 for work, while the negative MP stays at -4.
  EXPECT_EQ(axe->GetExplain(), "31/72/-4");
  EXPECT_EQ(axe->GetStrengthenStr(), "労働力");
  EXPECT_EQ(axe->GetSalePrice(), (Equip::Price{Equip::PRICE_GOLD, 1}));
  EXPECT_EQ(axe->compItem_[0].equip, 4);
  EXPECT_EQ(axe->compItem_[1].count, 5);

  // The stock stops at 99, which is the 63 in the saved bytes; the last byte is the strengthening.
  axe->Add(300);
  axe->MarkSeen();
  EXPECT_EQ(SavedBytes(*axe), Hex("01 00 63 01 02"));
}

TEST(Consumables, StockStaysWithinItsBounds) {
  const auto salve = MakeRow<Consumables>("0 Salve 0 0 0 120 0 -1 0 2 1 1 0 0 3 5 0 2 12 x");
  // The row asks for 120 at the start, but the stock is cut to 99, saved as hex 63. A full stock
  // also rules out making more.
  salve->NewGame();
  salve->MarkSeen();
  EXPECT_EQ(SavedBytes(*salve), Hex("00 01 63"));
  EXPECT_EQ(salve->IsCreate(), Consumables::CREATE_NO_ROOM);
  // The row lists the costs 5, 0 and 2; the zero is left out and the others keep their index.
  EXPECT_EQ(salve->GetCreatePoint(), (Amounts{{0, 5}, {2, 2}}));
  // Taking more than there is leaves 0, never a negative stock.
  salve->Add(-200);
  EXPECT_EQ(salve->GetNum(), 0);
  EXPECT_EQ(salve->IsCreate(), Consumables::CREATE_OK);
}

using Tool = OwnRowsTest;

TEST_F(Tool, GivesBonusesUntilItBreaks) {
  Survival& axe = PutRow(app.survivalList_,
                         "0 Axe 0 0 0 9 1 0 x 3"
                         " 3 0 10 0 5 3 2 0 2 3 1 1 3 2 0 7 0"
                         " 3 0 0 4 5 2 2 0 2 3 1 2 4 0"
                         " 3 0 0 0 9 0 0");
  // The worker is a loose row, but the bonus comes from the tool in the shared list, so only the
  // axe has to be stored there.
  const auto worker = MakeRow<Character>("0 Robin 0 0 0 0 100 0 5 0");
  EXPECT_EQ(worker->GetWorkPow(), 5);
  // A tool that has not been found gives nothing; finding it turns the worker's 5 into 5 + 2 = 7.
  axe.Find();
  EXPECT_EQ(worker->GetWorkPow(), 7);
  EXPECT_EQ(axe.GetHarvestAdd(), (Range{1, 3}));
  EXPECT_EQ(axe.GetAddLvName(), "Axe Lv 2");
  // The next level moves the harvest from 1-3 to 2-4 but keeps the work bonus of 2, so only the
  // harvest is mentioned.
  EXPECT_EQ(axe.AddLvText(), (Vector<String>{"収穫量があがった"}));
  EXPECT_EQ(axe.GetLvupPoint(), (Amounts{{1, 10}}));

  // The first level has a life of 5: 4 leaves 1, and another 4 uses it up. The true returned then
  // reports the break, and the bonus is gone.
  EXPECT_FALSE(axe.UseSubLife(4));
  EXPECT_TRUE(axe.UseSubLife(4));
  EXPECT_EQ(worker->GetWorkPow(), 5);
  EXPECT_EQ(axe.GetHarvestSeb(), 11);

  axe.LvUp();
  EXPECT_EQ(axe.GetAddLvName(), "AxeLv Max");
  axe.LvUp();
  // The third rise has no effect: there are three levels, so the saved index stays at 2, with the
  // last level's life of 9.
  axe.LvUp();
  EXPECT_EQ(SavedBytes(axe), Hex("00 00 00 00000002 00000009"));
}

class Cell : public OwnRowsTest {
 protected:
  // Each call stores row 0 anew, so a cell from an earlier call should not be used after a later
  // one.
  ChipModel& Put(int type, const String& harvests = "0") {
    return PutRow(app.chipModel_, String("0 Cell 0 0 ") + type + " 0 0 0 0 1 0 0 2 1 0 0 0 0 " + harvests +
                                      " 0 1 0 0 0 0 -1 0 0 x 0 0 0 -1");
  }
};

TEST_F(Cell, RoadsAndRailsAreWaterUntilUnlocked) {
  const ChipModel& station = Put(ChipModel::TYPE_STATION);
  // The road flag alone is not enough for a station: it still counts as water and offers no port
  // until the rail flag is set too.
  player().EventFlagOn(Player::FLAG_ROAD_OK);
  EXPECT_TRUE(station.CheckType(ChipModel::TYPE_PERFECT_BLUE));
  EXPECT_EQ(station.GetVehiclePort(), ChipModel::VEHICLE_PORT_NONE);
  player().EventFlagOn(Player::FLAG_RAIL_ROAD_OK);
  EXPECT_EQ(station.GetVehiclePort(), ChipModel::VEHICLE_PORT_STATION);

  const ChipModel& road = Put(ChipModel::TYPE_PAVED_ROAD);
  // A new player has none of the flags set above, so the road is locked again.
  app.player_ = std::make_shared<Player>(true);
  EXPECT_FALSE(road.CheckType(ChipModel::TYPE_PAVED_ROAD));
  // Without a player there are no flags to ask, and the cell keeps its own type.
  app.player_ = nullptr;
  EXPECT_TRUE(road.CheckType(ChipModel::TYPE_PAVED_ROAD));
}

TEST_F(Cell, HomesStartWithoutTheNewMark) {
  EXPECT_EQ(SavedBytes(Put(ChipModel::TYPE_HOME)), Hex("01 00 00000002"));
  EXPECT_TRUE(Put(ChipModel::TYPE_SHOP).IsNew());
}

TEST_F(Cell, HarvestsAreDrawnByTheirChances) {
  // Three entries of four integers each: a kind, a chance and the lowest and highest amount.
  const Harvest& mixed = PutRow(app.harvestList_, "0 Mixed 0 0 3 4 1 50 1 1 4 6 100 7 7 4 0 100 9 9 5 0");
  // The argument is the index of the entry. Kind 6 pays its 7 to both 1 and 2, while kind 0 gives
  // a single one although its row says 9.
  EXPECT_EQ(mixed.GetHarvest(1), (Amounts{{1, 7}, {2, 7}}));
  EXPECT_EQ(mixed.GetHarvest(2), (Amounts{{0, 1}}));

  const ChipModel& tree = Put(ChipModel::TYPE_FRUIT_TREE, "2 2 100 0 2 0 0");
  EXPECT_EQ(tree.GetHarvestList(), (Vector<int>{1, 3, 3}));
  int unlikely = 0;
  std::set<int> lootRows;
  for (int i = 0; i < 3000; ++i) {
    unlikely += tree.GetHarvestReserve();
    lootRows.insert(tree.GetHarvest(0));
  }
  // A chance of 0 passes once in 101 tries.
  EXPECT_GT(unlikely, 5);
  // About 3000 / 101, or 30, are expected; the wide bounds keep chance from failing the test.
  EXPECT_LT(unlikely, 70);
  // Entry 0 passes half the time and entry 1 always does, so entry 2 is never reached.
  EXPECT_EQ(lootRows, (std::set{0, 1}));
}

}  // namespace
}  // namespace orvanta::data
