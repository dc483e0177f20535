// Facility information: what a building is and does, the way to its own screen, and its renovation.

#include <algorithm>
#include <array>

#include "framework/draw/graphics.h"
#include "framework/draw/resource_manager.h"
#include "framework/host/canvas.h"
#include "framework/lang/language.h"
#include "framework/render/graph.h"
#include "game/gamedata/character.h"
#include "game/gamedata/chip_model.h"
#include "game/gamedata/enemy.h"
#include "game/gamedata/fix_event.h"
#include "game/gamedata/harvest.h"
#include "game/gamedata/rebuild.h"
#include "game/gamedata/talk.h"
#include "game/gameutil/gauges.h"
#include "game/gameutil/maths.h"
#include "game/gameutil/numbers.h"
#include "game/gameutil/sounds.h"
#include "game/gameutil/strings.h"
#include "game/gameutil/texts.h"
#include "game/gameutil/windows.h"
#include "game/island/human.h"
#include "game/island/map.h"
#include "game/screens/sub/panels.h"
#include "game/screens/sub/sub_form.h"
#include "game/screens/sub/sub_forms.h"
#include "game/state/app_data.h"
#include "game/state/player.h"
#include "game/view/game_view.h"
#include "generated/events.h"
#include "generated/res_com.h"
#include "generated/res_effect.h"
#include "generated/res_sound.h"

namespace orvanta {
namespace {

using data::ChipModel;

// Runs a three-step screen on one map cell: information, choice of a renovation, and confirmation.
// SetUp collects the renovation rules that the building meets now, and the later steps index that
// list. Process sends input to the current step, and Paint picks the matching drawing. Confirming
// replaces the building on the cell, carries its resident and history over and closes the form.
// The cell is borrowed by reference, so it has to outlive the form; for a preview, the form that
// opens it keeps a temporary cell alive.
enum Step : int { CHIP_INFO_STEP_INFO, CHIP_INFO_STEP_REBUILD, CHIP_INFO_STEP_REBUILD_DECIDE };
constexpr int WINDOW_W = 223;
constexpr int WINDOW_H = 174;
// Length of the slide after a renovation is picked, and also the wait before it can be confirmed.
constexpr int DECIDE_FRAMES = 20;
constexpr int BROWN = Graphics::GetColorOfRGB(134, 92, 72);
constexpr int BLUE = Graphics::GetColorOfRGB(0, 132, 255);
constexpr int GRAY = Graphics::GetColorOfRGB(128, 128, 128);
/// The parameters in the order in which they are shown.
constexpr std::array<int, 4> PARAM_ORDER = {ChipModel::PARAM_CIVILIZATION, ChipModel::PARAM_ENERGY,
                                            ChipModel::PARAM_SEE, ChipModel::PARAM_AT_HOME};
constexpr int ENGLISH_FONT = 10;

using Lib::Text;

// The types listed here must agree with ActionCaption and OpenFacility. Both treat their last case
// as a fallback, so a type added here alone would be captioned as research and open the gacha
// screen.
bool HasAction(const ChipModel& model) {
  return model.CheckType(ChipModel::TYPE_GACHA_SHOP) || model.CheckType(ChipModel::TYPE_GOLD_SHOP) ||
         model.CheckType(ChipModel::TYPE_ITEM_SHOP) || model.CheckType(ChipModel::TYPE_RESEARCH);
}

String ActionCaption(const ChipModel& model) {
  if (model.CheckType(ChipModel::TYPE_GACHA_SHOP)) return "紹介してもらう";
  if (model.CheckType(ChipModel::TYPE_GOLD_SHOP)) return LT("<0>の購入", "ﾒﾀﾞﾙ");
  if (model.CheckType(ChipModel::TYPE_ITEM_SHOP)) return "道具の購入";
  return "研究する";
}

// A creature takes its name from its model, another resident from its character entry. If that
// entry is missing the name is empty, so callers can draw the result without a test.
String ResidentName(const Human& resident) {
  if (resident.type_ == Human::TYPE_ENEMY) return resident.enemyModel_ ? resident.enemyModel_->name_ : String();
  const data::Character* character = resident.GetCharacter();
  return character != nullptr ? character->name_ : String();
}

// x and y are the outer corner of the border, w and h the size of the inner fill, which starts 2
// pixels further in. For the call at (14, 44) with 73 by 50 the fill starts at (16, 46), the clip
// that DrawInfo uses.
void DrawPicture(Graphics& g, int x, int y, int w, int h) {
  g.SetColor(181, 126, 34);
  g.DrawRect(x, y, w + 3, h + 3);
  g.SetColor(242, 227, 205);
  g.DrawRect(x + 1, y + 1, w + 1, h + 1);
  FillRect(g, x + 2, y + 2, w, h, Graphics::GetColorOfRGB(172, 207, 207), Graphics::GetColorOfRGB(132, 161, 177), 4);
  g.NoteBox(x, y, w + 3, h + 3);
}

/// A home's grade, as stars on the line of the word "GRADE" that stands before them, from (x, y) on in steps of 9.
void DrawStars(Graphics& g, int count, int x, int y) {
  for (int i = 0; i < count; ++i) DrawComMark(g, x + 9 * i, y, RESCOM_SEB_STAR, 1);
}

// Create it through a shared pointer: OpenFacility calls shared_from_this.
class ChipInfoForm final : public SubForm {
 public:
  explicit ChipInfoForm(MapChip& chip) : SubForm(TYPE_CHIP_INFO), chip_(chip) {
    // Ties touch input to the field that the keys change. DrawButtons gives its two buttons this
    // value + 0 and + 1.
    BindTouchValue(GameView::VALUE_SELECT_X, selectX_);
  }

 private:
  void SetUp() override;
  bool Process() override;
  void Paint(Graphics& g) override;
  int ProcessStep() const override { return processStep_; }

  // Dereferences without a check, so the cell must have a building. SetUp, Paint and OffersRebuild
  // test for it first.
  Building& building() const { return *chip_.building_; }
  const ChipModel& model() const { return chip_.GetModel(); }
  // The order matters: the null test has to come before building() is used.
  bool OffersRebuild() const { return chip_.building_ && building().MeetsRebuildRule() && !ary1_.IsEmpty(); }
  // Needs a list that is not empty and value1_ within it; ProInfo enters the choice step under
  // that condition.
  const data::Rebuild& Chosen() const { return *ary1_[value1_]; }

  bool ProInfo();
  bool ProRebuild();
  bool ProDecide();
  bool OpenFacility();
  void Rebuild();
  void Preview(int modelID);

  void DrawInfo(Graphics& g);
  void DrawUpperPanel(Graphics& g);
  void DrawLowerPanel(Graphics& g);
  void DrawChipParam(Graphics& g, int x, int y, int type) const;
  void DrawButtons(Graphics& g);
  void DrawRebuild(Graphics& g);

  MapChip& chip_;
  int processStep_ = CHIP_INFO_STEP_INFO;
  // Points into the rebuild table and owns nothing. Empty when no renovation is on offer.
  Vector<data::Rebuild*> ary1_;
  // The chosen button when both are shown: 0 opens the facility, 1 renovates.
  int selectX_ = 0;
  // Index into ary1_ of the renovation being looked at.
  int value1_ = 0;
  // Owns the temporary cell of a preview, because the form opened on it holds no more than a
  // reference.
  std::shared_ptr<MapChip> preview_;
};

void ChipInfoForm::SetUp() {
  // Emptied first, so that a repeated SetUp does not list a rule twice.
  ary1_.Clear();
  selectX_ = 0;
  if (!chip_.building_) return;
  // Cleared before the tests below, so opening the screen resets the flag even when no renovation
  // is offered.
  building().rebuildOk_ = NO;
  // While the building still has a wait of 1 or more, the list stays empty and the renovation
  // button is not shown.
  if (!building().MeetsRebuildRule() || building().rebuildWait_ >= 1) return;
  Human* resident = building().GetHouseHuman();
  Map& home = *player().GetHomeMap();
  for (data::Rebuild& rule : apdat().rebuildList_) {
    if (!rule.CheckRebuild(resident, home, &chip_, chip_.GetModelID())) continue;
    // A rule counts as found as soon as it qualifies on opening this screen, not when the player
    // looks at it or picks it.
    rule.MarkFound();
    ary1_.Add(&rule);
  }
}

bool ChipInfoForm::Process() {
  switch (processStep_) {
    case CHIP_INFO_STEP_INFO:
      return ProInfo();
    case CHIP_INFO_STEP_REBUILD:
      return ProRebuild();
    default:
      return ProDecide();
  }
}

bool ChipInfoForm::ProInfo() {
  const bool rebuild = OffersRebuild();
  const bool action = HasAction(model());
  // With two buttons, left and right both come down to a swap: 1 - 0 = 1 and 1 - 1 = 0.
  if (rebuild && action && HorizontalStep() != 0) selectX_ = 1 - selectX_;
  if (!canvas().CheckKeyPulse(KEY_SELECT)) {
    if (IsPushSoftLabel(SOFT_MODORU)) return Pop();
    return true;
  }
  // selectX_ counts when both buttons exist. If renovation is the sole offer, the key starts it
  // whatever selectX_ holds.
  if (rebuild && (!action || selectX_ == 1)) {
    value1_ = 0;
    processStep_ = CHIP_INFO_STEP_REBUILD;
    SetSoftLabel(SOFT_SYOUSAI, SOFT_MODORU);
    return true;
  }
  if (action) return OpenFacility();
  return true;
}

bool ChipInfoForm::OpenFacility() {
  // Pop can release the last other owner of this form, yet model() is read after it. This pointer
  // keeps the object alive until the function returns.
  const auto self = shared_from_this();
  // Closed before the next screen is pushed, so leaving that screen does not lead back here.
  Pop();
  if (model().CheckType(ChipModel::TYPE_RESEARCH)) return apdat().Push(CreateResearch());
  if (model().CheckType(ChipModel::TYPE_ITEM_SHOP)) return apdat().Push(CreateItemShop());
  if (model().CheckType(ChipModel::TYPE_GOLD_SHOP)) return apdat().Push(CreateGoldShop());
  return apdat().Push(CreateGacha());
}

bool ChipInfoForm::ProRebuild() {
  const int step = HorizontalStep();
  // Adding the size keeps the left operand of % from going negative. With 3 rules, a step of -1
  // from index 0 gives (0 - 1 + 3) % 3 = 2, the last one.
  if (step != 0 && !ary1_.IsEmpty()) value1_ = (value1_ + step + ary1_.Size()) % ary1_.Size();
  if (canvas().CheckKeyPulse(KEY_SELECT)) {
    PlaySe(RESSND_SE_KIRAN);
    // Restarts the count for the slide; an old value would skip the animation and the wait.
    frame_ = 0;
    processStep_ = CHIP_INFO_STEP_REBUILD_DECIDE;
    return true;
  }
  if (IsPushSoftLabel(SOFT_MODORU)) {
    processStep_ = CHIP_INFO_STEP_INFO;
    // The choice step replaced the soft labels, so the usual ones are put back on the way out.
    SetSoftlabel();
    return true;
  }
  if (IsPushSoftLabel(SOFT_SYOUSAI)) Preview(Chosen().dstChip_);
  return true;
}

bool ChipInfoForm::ProDecide() {
  // Counted here and not in Paint, and capped at the length of the slide, so the drawing rests in
  // its final position.
  frame_ = std::min(frame_ + 1, DECIDE_FRAMES);
  // Going back works during the slide too. The choice is kept, and the soft labels are still those
  // of the choice step.
  if (IsPushSoftLabel(SOFT_MODORU)) {
    processStep_ = CHIP_INFO_STEP_REBUILD;
    return true;
  }
  if (frame_ >= DECIDE_FRAMES && canvas().CheckKeyPulse(KEY_SELECT)) {
    Rebuild();
    return Pop();
  }
  return true;
}

// Takes the resident and the history from the old building before Build, then writes them to the
// new one. Reading them afterwards would ask the new building instead.
void ChipInfoForm::Rebuild() {
  data::Rebuild& rule = *ary1_[value1_];
  rule.MarkSeen();
  const Human* resident = building().GetHouseHuman();
  Vector<int16_t> history = building().buildHistory_;
  // The history gains the model being replaced, not the new one: with history 5 and current model
  // 8 it becomes 5, 8.
  history.Add(static_cast<int16_t>(chip_.GetModelID()));
  chip_.Build(rule.dstChip_);
  // Tested again because building() dereferences whatever Build left on the cell.
  if (chip_.building_) {
    building().buildHistory_ = std::move(history);
    building().humanHouseID_ = resident != nullptr ? resident->id_ : -1;
  }
  // Comes after the resident is restored, so the update sees the finished building.
  player().UpdataMapInfo();
  data::FixEvent* event = apdat().eventList_.Find(data::EV_REBUILD_START);
  if (event == nullptr) return;
  // An empty building runs the plain event. A creature is passed by its position in the creature
  // list, a resident by its character index; another type of human starts no event.
  if (resident == nullptr) {
    event->ExeEvent();
  } else if (resident->type_ == Human::TYPE_ENEMY) {
    event->ExeTutorial(data::Talk::TYPE_RESIDENT_ENEMY, apdat().humans_[HUMAN_ENEMY].IndexOf(resident), "");
  } else if (resident->type_ == Human::TYPE_RESIDENT) {
    event->ExeTutorial(data::Talk::TYPE_CHARACTER, resident->characterIndex_, "");
  }
}

// Opens this same screen for the renovation's result, on a cell built just for that.
void ChipInfoForm::Preview(int modelID) {
  preview_ = std::make_shared<MapChip>(-1, -1);
  // The cell must have its model before the form is pushed, since that form reads it to set up and
  // draw.
  preview_->_initParam(true, modelID, NO);
  Push(CreateChipInfo(*preview_));
}

// ---- Drawing.

void ChipInfoForm::Paint(Graphics& g) {
  // The drawing below calls building() without further tests, so a cell without one paints
  // nothing.
  if (!chip_.building_) return;
  // The optional lets the font scope start inside the if and last until the end of Paint.
  std::optional<Graphics::Scope> font;
  if (Language::English()) font.emplace(g.ScopedFont(ENGLISH_FONT));
  if (processStep_ == CHIP_INFO_STEP_INFO) {
    DrawInfo(g);
  } else {
    DrawRebuild(g);
  }
}

void ChipInfoForm::DrawInfo(Graphics& g) {
  orvanta::DrawWindow(g, WINDOW_W, WINDOW_H, WINDOW_OFFSET_Y, "施設情報", true);
  const bool english = Language::English();
  Text(g, model().name_, 22, 25, BROWN);
  const Human* resident = building().GetHouseHuman();
  if (resident != nullptr) {
    Text(g, "住民", english ? 94 : 111, 25, BLUE);
    // A resident takes this line; the harvest gauge appears when nobody lives here.
    Text(g, ResidentName(*resident), english ? 138 : 142, 25, BROWN);
  } else if (model().IsHarvest()) {
    Text(g, "収穫まで", english ? 105 : 130, 25, BLUE);
    // Progress in percent: 3 of 12 gives 300 / 12 = 25. The divisor is at least 1, so a harvest
    // time of 0 does not divide by zero.
    DrawMater(g, RESCOM_SEB_DEVELOP_GAUGE, 178, 27,
              building().workProgressNow_ * 100 / std::max(model().harvestTime_, 1));
  }
  DrawBox(g, 9, 41, 204, 109);
  DrawPicture(g, 14, 44, 73, 50);
  {
    const auto clip = g.ScopedImageClip(16, 46, 73, 50);
    model().Draw(g, 22, 66);
    if (resident != nullptr) {
      // A creature without a model falls through to the character branch, which may draw nothing.
      if (resident->type_ == Human::TYPE_ENEMY && resident->enemyModel_) {
        resident->enemyModel_->Draw(g, 28, 85, 0, 2, 0);
      } else if (const data::Character* character = resident->GetCharacter()) {
        character->Draw(g, 28, 85, 1, 0);
      }
    }
  }
  apdat().resCom_->DrawSeb(g, 17, 85, RESCOM_SEB_GURE_DO);
  DrawStars(g, model().houseGrade_, 46, 90);
  DrawExBox(g, 92, 44, 115, 54);
  DrawUpperPanel(g);
  DrawExBox(g, 14, 100, 193, 46);
  DrawLowerPanel(g);
  DrawButtons(g);
}

void ChipInfoForm::DrawUpperPanel(Graphics& g) {
  const ResourceManager& com = *apdat().resCom_;
  const int price = building().GetGuestPrice();
  const bool guests = price >= 1;
  // Models that affect their surroundings show their harvest here if they yield one, whether or
  // not they charge guests. Without a yield or a guest price a short notice appears. The remaining
  // cases show price and upkeep.
  if (model().SpreadsParams() && (!guests || model().IsHarvest())) {
    if (!model().IsHarvest()) {
      Text(g, "収穫できません", 108, 66, GRAY);
      return;
    }
    Text(g, "獲れるもの", 121, 47, GRAY);
    g.SetColor(222, 171, 47);
    g.DrawRect(95, 59, 53, 35);
    g.DrawRect(150, 59, 53, 35);
    com.DrawSeb(g, 98, 51, RESCOM_SEB_RESEARCH_POINT_ICON, Player::POINT_FOOD);
    com.DrawSeb(g, 186, 51, RESCOM_SEB_RESEARCH_POINT_ICON, Player::POINT_WOOD);
    int left = 0;
    int right = 0;
    for (const ChipModel::Yield& row : model().harvest_) {
      const data::Harvest* harvest = apdat().harvestList_.Find(row.harvest);
      if (harvest == nullptr) continue;
      const bool wood = harvest->type_ == data::Harvest::HARVEST_TYPE_WOOD;
      // Wood fills the right box and other goods the left, with a counter for each. Three icons
      // make a row: the wood item with n = 4 goes to x = 153 + 16 = 169, y = 62 + 16 = 78.
      int& n = wood ? right : left;
      const int x = (wood ? 153 : 99) + 16 * (n % 3);
      const int y = 62 + 16 * (n / 3);
      g.SetColor(wood ? Graphics::GetColorOfRGB(105, 184, 250) : Graphics::GetColorOfRGB(246, 171, 109));
      g.FillRect(x, y, 15, 15);
      harvest->DrawIcon(g, x, y);
      ++n;
    }
    return;
  }
  // With guests, price and cost move up to leave the lower strip to the goods in stock.
  const int priceY = guests ? 49 : 57;
  com.DrawSeb(g, 100, priceY, RESCOM_SEB_BUILD_PARAM, 4);
  if (guests) {
    DrawNumImage(g, RESCOM_SEB_NUM_BLUE, price, 185, 50, 0, Graphics::ANCHOR_RIGHT);
    com.DrawSeb(g, 187, 50, RESCOM_SEB_NUM_BLUE, 17);
  } else {
    com.DrawSeb(g, 168, 58, RESCOM_SEB_NUM_BLUE, 15);
    com.DrawSeb(g, 177, 58, RESCOM_SEB_NUM_BLUE, 15);
  }
  const int costY = guests ? 66 : 78;
  com.DrawSeb(g, 100, guests ? 65 : 77, RESCOM_SEB_BUILD_PARAM, 5);
  const int cost = building().GetOneMonthCost();
  // A cost below 1 shows two marks instead of a number, as a missing price does above.
  if (cost < 1) {
    com.DrawSeb(g, 168, costY, RESCOM_SEB_NUM_BLUE, 15);
    com.DrawSeb(g, 177, costY, RESCOM_SEB_NUM_BLUE, 15);
  } else {
    DrawNumImage(g, RESCOM_SEB_NUM_BLUE, cost, 183, costY, 0, Graphics::ANCHOR_RIGHT);
    com.DrawSeb(g, 187, costY, RESCOM_SEB_NUM_BLUE, 17);
  }
  if (!guests || !player().CheckEventFlag(Player::FLAG_SHOP_HARVEST_OK)) return;
  apdat().resCom_->DrawSebAnchor(g, 123, 81, RESCOM_SEB_BUILD_PARAM, 6, Graphics::ANCHOR_RIGHT);
  // Draws the full number of slots, so empty ones show as pale squares. A stocked id that the
  // table lacks gets the coloured square without an icon.
  for (int i = 0; i < Building::SHOP_HARVEST_MAX; ++i) {
    const int x = 125 + 16 * i;
    const bool stocked = i < building().shopHarvest_.Size();
    g.SetColor(stocked ? Graphics::GetColorOfRGB(246, 171, 109) : Graphics::GetColorOfRGB(216, 192, 184));
    g.FillRect(x, 79, 15, 15);
    if (!stocked) continue;
    if (const data::Harvest* goods = apdat().harvestList_.Find(building().shopHarvest_[i]))
      goods->DrawIcon(g, x - 2, 79);
  }
}

void ChipInfoForm::DrawLowerPanel(Graphics& g) {
  const ResourceManager& com = *apdat().resCom_;
  if (model().SpreadsParams()) {
    Text(g, "周辺への影響", 111, 103, GRAY, Graphics::ANCHOR_CENTER);
    for (int i = 0; i < static_cast<int>(PARAM_ORDER.size()); ++i) {
      const int param = PARAM_ORDER[i];
      const int x = 23 + 92 * (i % 2);
      const int y = 118 + 14 * (i / 2);
      com.DrawSeb(g, x, y, RESCOM_SEB_BUILD_PARAM, param);
      const int rank = building().GetParamRank(param);
      // One mark per full 10 of rank: -25 gives 2 red marks, 30 gives 3 blue ones, and -9 to 9
      // gives none.
      for (int k = 0; k < std::abs(rank) / 10; ++k) {
        com.DrawSeb(g, 61 + 92 * (i % 2) + 9 * k, y + 2, rank > 0 ? RESCOM_SEB_NUM_BLUE : RESCOM_SEB_NUM_RED,
                    rank > 0 ? 14 : 15);
      }
    }
    return;
  }
  for (int i = 0; i < static_cast<int>(PARAM_ORDER.size()); ++i) {
    DrawChipParam(g, 19 + 89 * (i % 2), 108 + 20 * (i / 2), PARAM_ORDER[i]);
  }
  g.SetColor(231, 186, 95);
  g.FillRect(104, 101, 1, 44);
}

void ChipInfoForm::DrawChipParam(Graphics& g, int x, int y, int type) const {
  const ResourceManager& com = *apdat().resCom_;
  com.DrawSeb(g, x, y, RESCOM_SEB_BUILD_PARAM, type);
  const int rank = building().GetParamRank(type);
  if (type == ChipModel::PARAM_CIVILIZATION || type == ChipModel::PARAM_SEE) {
    // Integer division maps -9 to 9 to grade 0 and 25 to grade 2. Lower ranks are set to 0, as
    // they would give a negative frame.
    com.DrawSeb(g, x + 34, y + 1, RESCOM_SEB_GRADE, rank < -9 ? 0 : rank / 10);
    DrawNumImage(g, RESCOM_SEB_NUM_MINI, building().GetParam(type), x + 81, y + 3, 0, Graphics::ANCHOR_RIGHT);
    g.SetColor(40, 40, 40);
    g.FillRect(x + 49, y + 10, 32, 2);
    g.SetColor(0, 218, 157);
    // The ratio is a percentage of a bar 32 pixels wide: 50 gives 16 pixels.
    g.FillRect(x + 49, y + 10, building().GetParamRatio(type) * 32 / 100, 2);
    return;
  }
  int value = building().GetParam(type);
  // The model's own bonus is added to the number shown, while the marks after it come from the
  // rank, which is read without it.
  if (type == ChipModel::PARAM_AT_HOME) value += model().houseHealPow_;
  DrawNumImage(g, RESCOM_SEB_NUM_MINI, value, x + 47, y + 3, 0, Graphics::ANCHOR_RIGHT);
  if (value < 1) return;
  for (int k = 0; k < std::abs(rank) / 10; ++k) {
    if (type == ChipModel::PARAM_ENERGY) {
      com.DrawSeb(g, x + 50 + 9 * k, y - 2, RESCOM_SEB_ELECTRIC, 0);
    } else {
      apdat().resEffect_->DrawSeb(g, x + 50 + 9 * k, y + 2, RESEFFECT_SEB_WINDOW_ITEM_HEART, 0);
    }
  }
}

void ChipInfoForm::DrawButtons(Graphics& g) {
  const bool rebuild = OffersRebuild();
  const bool action = HasAction(model());
  if (rebuild && action) {
    DrawCommand(g, ActionCaption(model()), 71, 155,
                {.anchor = Graphics::ANCHOR_CENTER,
                 .active = selectX_ == 0,
                 .cursor = selectX_ == 0,
                 .touch = Drug(GameView::VALUE_SELECT_X + 0)});
    DrawCommand(g, "改築する", 151, 155,
                {.anchor = Graphics::ANCHOR_CENTER,
                 .active = selectX_ == 1,
                 .cursor = selectX_ == 1,
                 .touch = Drug(GameView::VALUE_SELECT_X + 1)});
  } else if (rebuild || action) {
    DrawCommand(g, rebuild ? String("改築する") : ActionCaption(model()), 111, 155,
                {.anchor = Graphics::ANCHOR_CENTER, .active = true, .touch = Click()});
  } else {
    // With no button to show, its place goes to the building's description.
    Text(g, model().explain_, 111, 155, BROWN, Graphics::ANCHOR_CENTER);
  }
}

void ChipInfoForm::DrawRebuild(Graphics& g) {
  orvanta::DrawWindow(g, WINDOW_W, WINDOW_H, WINDOW_OFFSET_Y, "改築の選択", true);
  const bool english = Language::English();
  const bool deciding = processStep_ == CHIP_INFO_STEP_REBUILD_DECIDE;
  const Human* resident = building().GetHouseHuman();
  Text(g, "住民", english ? 40 : 63, 26, BLUE);
  if (resident != nullptr) Text(g, ResidentName(*resident), 94, 26, BROWN);
  DrawBox(g, 9, 41, 204, 109);
  {
    // While confirming, the current building slides to the right out of its clip: at an offset of
    // 88 the panel starts at 99, past the clip's right edge at 97.
    const int o = deciding ? Graph::Easing(0, 88, DECIDE_FRAMES, frame_, 80) : 0;
    const auto clip = g.ScopedImageClip(12, 43, 85, 105);
    g.SetColor(193, 180, 183);
    g.FillRect(o + 11, 43, 87, 105);
    Text(g, "現在", o + 40, 53, Graphics::WHITE);
    DrawPicture(g, o + 21, 70, 60, 48);
    model().Draw(g, o + 22, 93);
    Text(g, LT(chip_.GetName()), o + 52, 130, Graphics::WHITE, Graphics::ANCHOR_CENTER);
    g.SetColor(235, 227, 229);
    g.FillRect(o + 97, 42, 2, 107);
  }
  // The result slides left by up to 42 into the space this frees, which brings its name from x =
  // 154 to 112, near the middle of the window.
  const int r = deciding ? -Graph::Easing(0, 42, DECIDE_FRAMES, frame_, 80) : 0;
  // Chosen() indexes the list, so an empty one has to stop here.
  if (ary1_.IsEmpty()) return;
  const data::Rebuild& rule = Chosen();
  const ChipModel& after = apdat().chipModel_[rule.dstChip_];
  if (deciding) {
    if (frame_ > DECIDE_FRAMES - 1) Text(g, "改築決定", r + 130, 54, BROWN);
  } else {
    for (int i = 0; i < 4; ++i) apdat().resCom_->DrawSeb(g, 86 + 5 * i, 97, RESCOM_SEB_SCROLL_ARROW, 1);
    Text(g, String(LT("アフター")) + (value1_ + 1) + "/" + ary1_.Size(), 118, 54, BROWN);
  }
  DrawExBox(g, r + 109, 70, 93, 54);
  {
    const auto clip = g.ScopedImageClip(r + 109, 70, 93, 54);
    if (rule.IsNew()) DrawNewMark(g, r + 112, 72);
    after.Draw(g, r + 125, 94);
    apdat().resCom_->DrawSeb(g, r + 118, 112, RESCOM_SEB_GURE_DO);
    DrawStars(g, after.houseGrade_, r + 147, 117);
  }
  if (!deciding) {
    AddTouch(g, {115, 128, 80, 15}, Click());
    // With a single renovation there is nothing to page through, so the left and right touch areas
    // are left out.
    if (ary1_.Size() > 1) AddTouchLR(g, 107, 125, 96);
    Text(g, after.name_, 154, 130, BLUE, Graphics::ANCHOR_CENTER);
    Text(g, after.explain_, 111, 155, BROWN, Graphics::ANCHOR_CENTER);
    return;
  }
  Text(g, after.name_, r + 154, 130, COLOR_FONT_BLACK, Graphics::ANCHOR_CENTER);
  // Shown from the frame at which ProDecide starts to accept the key, so the button does not
  // appear before it works.
  if (frame_ >= DECIDE_FRAMES) {
    DrawCommand(g, "了解", 111, 155, {.anchor = Graphics::ANCHOR_CENTER, .active = true, .touch = Click()});
  }
}

}  // namespace

// The cell is kept by reference and must stay alive as long as the form; Preview stores its cell
// in a member for this reason.
SubFormPtr CreateChipInfo(MapChip& chip) { return std::make_shared<ChipInfoForm>(chip); }

}  // namespace orvanta
