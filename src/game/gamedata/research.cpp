/*
 * Carries a research project from its table row to its rewards. `OneHourProcess` turns invested
 * points into progress and opens the report once the cost is met; `ResearchEnd` pays out the
 * current step and clears the points for the next one. `end_` is the index of the current step, so
 * whatever reads the cost needs it to be below the size of `info_`.
 */
#include "game/gamedata/research.h"

#include "framework/core/stream_util.h"
#include "game/gamedata/chip_model.h"
#include "game/gamedata/consumables.h"
#include "game/gamedata/equip.h"
#include "game/gamedata/fix_event.h"
#include "game/gamedata/row_fields.h"
#include "game/gamedata/survival.h"
#include "game/gamedata/talk.h"
#include "game/gameutil/maths.h"
#include "game/screens/sub/sub_form.h"
#include "game/screens/sub/sub_forms.h"
#include "game/state/app_data.h"
#include "game/state/player.h"
#include "generated/events.h"
#include "generated/res_com.h"

namespace orvanta::data {
namespace {

using Step = Research::ResearchInfo;

/// Gives what the step's event should say about the tool, if anything.
String GrantTool(Survival& tool) {
  tool.Find();
  if (tool.searchPlace_ == Survival::TYPE_MOVE_SEA) {
    player().EventFlagOn(Player::FLAG_WORLD_MAP_OK);
    apdat().eventList_[EV_COMPLETE_SHIP].ExeEvent();
  }
  // The tab ends each value, which keeps several tools of one step apart in the joined message.
  return tool.searchPlace_ == Survival::TYPE_LV_LIMIT ? String() + tool.GetSearchEffectValue() + "\t" : String();
}

void GrantModel(ChipModel& model, int count) {
  // A model without a find message is found without a word.
  if (!model.IsFound() && model.findEvMsg_ != -1) apdat().Push(CreateFindChip(model.findEvMsg_, model.id_));
  model.Add(Max(count, 1));
}

}  // namespace

void Research::ResearchInfo::UnPack(StringArrayStream& sa) {
  cost_ = sa.GetInt();
  for (const Vector<int>& find : OrEmpty(sa.GetDoubleArray())) {
    // An item must state its count, while the other kinds fall back to 1: {GET_BUILD, 12} gives
    // one of model 12.
    findScript_.Add({find[0], find[1], find[0] == GET_ITEM || find.HasIndex(2) ? find[2] : 1});
  }
  event_ = sa.GetInt();
  explain_ = sa.GetString().ReplaceAll("\t", "<br>").ReplaceAll("\n", "<br>");
}

std::shared_ptr<Research> Research::UnPack(const String& s) {
  StringArrayStream fields(s);
  auto row = std::make_shared<Research>();
  row->id_ = fields.GetInt();
  row->name_ = fields.GetString();
  row->iconU_ = fields.GetByte();
  row->iconV_ = fields.GetByte();
  row->endBreak_ = fields.GetByte();
  row->notLvup_ = fields.GetByte();
  row->addCost_ = fields.GetInt();
  // The steps lie one after another in the same stream, so each must read exactly its own fields
  // or the next one starts in the wrong place.
  for (int steps = fields.GetInt(); steps > 0; --steps) {
    row->info_.Add({});
    row->info_.LastElement().UnPack(fields);
  }
  return row;
}

void Research::NewGame() {
  find_ = NO;
  new_ = YES;
  end_ = 0;
  investPoint_ = 0;
  progressPoint_ = 0;
  totalAddCost_ = 0;
}

void Research::Save(OutputStream& os) const {
  StreamUtil::WriteByte(os, find_);
  StreamUtil::WriteInt(os, end_);
  StreamUtil::WriteInt(os, investPoint_);
  StreamUtil::WriteInt(os, progressPoint_);
  StreamUtil::WriteInt(os, totalAddCost_);
  StreamUtil::WriteByte(os, new_);
}

void Research::Load(InputStream& stream) {
  find_ = StreamUtil::ReadByte(stream);
  end_ = StreamUtil::ReadInt(stream);
  investPoint_ = StreamUtil::ReadInt(stream);
  progressPoint_ = StreamUtil::ReadInt(stream);
  totalAddCost_ = StreamUtil::ReadInt(stream);
  new_ = StreamUtil::ReadByte(stream);
}

int Research::CheckStart() const {
  if (!IsFound()) return CHECK_STATE_NOTFIND;
  return end_ < info_.Size() ? CHECK_STATE_OK : CHECK_STATE_ALL_END;
}

// The product is taken in 64 bits, since 30,000,000 points times 100 no longer fits an int.
int Research::GetProgressRatio() const { return static_cast<int>(int64_t{progressPoint_} * 100 / Max(GetCost(), 1)); }

// Rounds down but keeps any effort visible: 3 points towards a cost of 400 come to 0 and are shown
// as 1.
int Research::GetOneHourRatio(int point) const {
  const int ratio = static_cast<int>(int64_t{point} * 100 / Max(GetCost(), 1));
  return ratio == 0 && point != 0 ? 1 : ratio;
}

bool Research::OneHourProcess() {
  if (!IsExeNow() || end_ >= info_.Size()) return false;
  progressPoint_ += investPoint_;
  // If the report can't be pushed, the progress stays, and the next hour adds its points and tries
  // again.
  return progressPoint_ >= GetCost() && apdat().Push(CreateResearchEnd(*this));
}

void Research::ResearchEnd() {
  const AppData& app = apdat();
  const Step& step = GetNowInfo();
  String message;
  for (const Step::Find& find : step.findScript_) {
    if (find.kind == Step::GET_SURVIVAL) message += GrantTool(app.survivalList_[find.id]);
    if (find.kind == Step::GET_BUILD) GrantModel(app.chipModel_[find.id], find.count);
    if (find.kind == Step::GET_ITEM) app.consList_[find.id].Add(find.count);
    if (find.kind == Step::GET_EQUIP) app.equipList_[find.id].Add(1);
  }
  if (FixEvent* event = app.eventList_.Find(step.event_)) event->StartEvent(Talk::TALK_DEFAULT, 0, message);

  // With no points invested `IsExeNow` turns false, so the project rests until someone invests
  // again.
  investPoint_ = 0;
  progressPoint_ = 0;
  if (!IsRepeatable()) ++end_;
  // This also grows for a repeatable step: with a cost of 100 and `addCost_` 20, the rounds cost
  // 100, 120, 140.
  totalAddCost_ += addCost_;
}

void Research::DrawIcon(Graphics& g, int x, int y) const {
  IconCell(*apdat().resCom_, RESCOM_SEB_RESEARCH_ICON, iconU_, iconV_).Draw(g, x, y);
}

}  // namespace orvanta::data
