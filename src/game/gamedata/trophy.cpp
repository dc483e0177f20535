/*
 * Reads the trophies, keeps when each was won, and judges whether one is due. CheckTerm hands the
 * condition and its value to Holds, which looks at the player, the home island and other tables
 * and changes nothing; the win is recorded when SetClearTime is called. Whether a trophy is won
 * rests on clearTime_ alone, which also keeps a win from being dated twice and picks the icon that
 * Draw shows.
 */
#include "game/gamedata/trophy.h"

#include "framework/core/exceptions.h"
#include "framework/core/stream_util.h"
#include "framework/core/string_util.h"
#include "framework/lang/language.h"
#include "game/gamedata/area.h"
#include "game/gamedata/chip_model.h"
#include "game/gamedata/consumables.h"
#include "game/gamedata/enemy.h"
#include "game/gamedata/equip.h"
#include "game/gamedata/fix_event.h"
#include "game/gamedata/island.h"
#include "game/gamedata/row_fields.h"
#include "game/gameutil/strings.h"
#include "game/island/building.h"
#include "game/island/map.h"
#include "game/island/map_chip.h"
#include "game/state/app_data.h"
#include "game/state/player.h"
#include "generated/res_com.h"

namespace orvanta::data {
namespace {

template <typename Row>
int CountFound(const Table<Row>& table) {
  int found = 0;
  for (const Row& row : table) found += row.IsFound() ? 1 : 0;
  return found;
}

/// Whether a building of the home island has that much of a parameter.
bool AnyBuildingReaches(int param, int value) {
  // One building must reach the value by itself; nothing is added up. The search ends at the first
  // that does, so cells after it are not checked for a missing building.
  for (const MapChip* chip : player().GetHomeMap()->GetOpenChips()) {
    if (!chip->building_) throw InvalidOperationException("an open cell of the home island has no building");
    if (chip->building_->GetParam(param) >= value) return true;
  }
  return false;
}

bool AnySpeciesDownAt(int level) {
  for (const Enemy& species : apdat().enemyList_) {
    if (species.downMaxLv_ >= level) return true;
  }
  return false;
}

// The trophy being judged is not among those counted, because CheckTerm gets this far only for one
// that is not yet won.
int CountWon() {
  int won = 0;
  for (const Trophy& trophy : apdat().trophyList_) won += trophy.IsClear() ? 1 : 0;
  return won;
}

int CountPerfectAreas() {
  int perfect = 0;
  for (const Area& area : apdat().areaList_) perfect += area.IsPerfect() ? 1 : 0;
  return perfect;
}

// What `value` means depends on the kind: mostly an amount to reach, but for some kinds the index
// of an enemy, an island or an event. An unknown kind does not hold.
bool Holds(int kind, int value) {
  const AppData& app = apdat();
  const Player& owner = player();
  switch (kind) {
    case Trophy::TERM_CAPTURE_NUM:
      return owner.allCaptureNum_ >= value;
    case Trophy::TERM_RESCUE_NUM:
      // One resident is left out of the count, so a value of 5 needs six in the list.
      return app.humans_[HUMAN_RESIDENT].Size() - 1 >= value;
    case Trophy::TERM_MONEY:
      return owner.GetMoney() >= value;
    case Trophy::TERM_GOLD:
      return owner.GetResearchPoint(Player::POINT_GOLD) >= value;
    case Trophy::TERM_VISIT_NUM:
      return owner.GetHomeMap()->tourPos_.Size() >= value;
    case Trophy::TERM_TROPHY_NUM:
      return CountWon() >= value;
    case Trophy::TERM_SUBJUGATION_ENEMY:
      return app.enemyList_[value].IsDown();
    case Trophy::TERM_ISLAND_FRONTIER:
      return app.islandList_[value].GetClearAreaRatio() > 99;
    case Trophy::TERM_ISLAND_ACHIEVE: {
      const Island& island = app.islandList_[value];
      // The first test keeps the division from meeting a zero. The division rounds down, so 199 of
      // 200 gives 99 and fails; only a full count passes.
      return island.achieveMax_ >= 1 && island.achieveNow_ * 100 / island.achieveMax_ > 99;
    }
    case Trophy::TERM_FIND_EQUIP:
      return CountFound(app.equipList_) >= value;
    case Trophy::TERM_FIND_CONSUMABLES:
      return CountFound(app.consList_) >= value;
    case Trophy::TERM_CHIP_CIVILIZATION:
      return AnyBuildingReaches(ChipModel::PARAM_CIVILIZATION, value);
    case Trophy::TERM_CHIP_SEE:
      return AnyBuildingReaches(ChipModel::PARAM_SEE, value);
    case Trophy::TERM_CONQUEST_AREA_NUM:
      return CountPerfectAreas() >= value;
    case Trophy::TERM_LV_DOWN_ENEMY:
      return AnySpeciesDownAt(value);
    case Trophy::TERM_EVENT: {
      // An event that does not exist makes the condition false, whereas the enemy and island kinds
      // index their tables directly.
      const FixEvent* event = app.eventList_.Find(value);
      return event != nullptr && event->CheckEvent();
    }
    case Trophy::TERM_GUEST_VISIT_NUM:
      return owner.allGuestVisitNum_ >= value;
    default:
      return false;
  }
}

}  // namespace

std::shared_ptr<Trophy> Trophy::UnPack(const String& s) {
  StringArrayStream fields(s);
  auto row = std::make_shared<Trophy>();
  row->id_ = fields.GetInt();
  // A semicolon in the table stands for a comma in the name.
  row->name_ = fields.GetString().ReplaceAll(";", ",");
  if (Language::English()) row->name_ = row->name_.ReplaceAll("<po=m>", "").ReplaceAll("<br>", "\n");
  row->u_ = fields.GetInt();
  row->v_ = fields.GetInt();
  row->term_ = OrEmpty(fields.GetIntArray());
  row->termText_ = fields.GetString();
  row->callEvent_ = fields.GetInt();
  row->clearPoint_ = fields.GetInt();
  row->defFind_ = fields.GetByte();
  return row;
}

void Trophy::NewGame() {
  // A trophy with defFind_ set is listed from the start, before it is won.
  find_ = defFind_;
  new_ = YES;
  clearTime_ = NOT_WON;
}

void Trophy::Save(OutputStream& os) const {
  StreamUtil::WriteByte(os, find_);
  StreamUtil::WriteByte(os, new_);
  StreamUtil::WriteInt(os, clearTime_);
}

void Trophy::Load(InputStream& stream) {
  find_ = StreamUtil::ReadByte(stream);
  new_ = StreamUtil::ReadByte(stream);
  clearTime_ = StreamUtil::ReadInt(stream);
}

// The cheap tests come first: a trophy already won, or one without both a kind and a value, costs
// no search through buildings or tables.
bool Trophy::CheckTerm() { return !IsClear() && term_.Size() >= 2 && Holds(term_[0], term_[1]); }

void Trophy::SetClearTime(int year, int month) {
  if (IsClear()) return;
  MarkFound();
  // Year 3, month 7 is kept as 307, and GetClearYear and GetClearMonth take it apart again as 307
  // / 100 = 3 and 307 % 100 = 7.
  clearTime_ = year * 100 + month;
}

String Trophy::GetExplainText() const {
  if (term_.Size() < 2) return {};
  const int kind = term_[0];
  const int value = term_[1];
  String shown;
  if (kind == TERM_MONEY) {
    shown = CommaSeparate(value);
  } else if (kind == TERM_ISLAND_FRONTIER || kind == TERM_ISLAND_ACHIEVE) {
    // For the island kinds the value is an index, so the name is shown in place of the number.
    shown = apdat().islandList_[value].GetName();
  } else if (kind >= TERM_CAPTURE_NUM && kind <= TERM_GUEST_VISIT_NUM && kind != TERM_EVENT) {
    shown = String() + value;
  }
  return StringUtil::Replace(termText_, "<0>", Language::TranslateText(shown));
}

void Trophy::Draw(Graphics& g, int x, int y, bool force) const {
  const bool shown = IsClear() || force;
  // Cell (0, 0) of the icon sheet is the locked picture.
  IconCell(*apdat().resCom_, RESCOM_SEB_TROPHY, shown ? u_ : 0, shown ? v_ : 0).Draw(g, x, y);
}

}  // namespace orvanta::data
