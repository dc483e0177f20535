// The work scene at the workbench: the materials fall in while the leader (or the smith) works, the product rises,
// its name slides in and the result is told. Nothing is paid before the player confirms the result.

#include <algorithm>
#include <array>
#include <limits>

#include "framework/draw/graphics.h"
#include "framework/draw/resource_manager.h"
#include "framework/draw/seb.h"
#include "framework/host/canvas.h"
#include "framework/render/graph.h"
#include "game/gamedata/character.h"
#include "game/gamedata/consumables.h"
#include "game/gamedata/enemy.h"
#include "game/gamedata/equip.h"
#include "game/gamedata/fix_event.h"
#include "game/gamedata/survival.h"
#include "game/gameutil/gauges.h"
#include "game/gameutil/numbers.h"
#include "game/gameutil/strings.h"
#include "game/gameutil/texts.h"
#include "game/gameutil/windows.h"
#include "game/screens/main/map_effects.h"
#include "game/screens/sub/items/item_list.h"
#include "game/screens/sub/panels.h"
#include "game/screens/sub/sub_form.h"
#include "game/screens/sub/sub_forms.h"
#include "game/state/app_data.h"
#include "game/state/player.h"
#include "game/view/game_view.h"
#include "generated/events.h"
#include "generated/res_body.h"
#include "generated/res_com.h"
#include "generated/res_effect.h"
#include "generated/res_windowitem.h"
#include "generated/residents.h"

namespace orvanta {
namespace {

using data::Amount;
using data::Consumables;
using data::Equip;
using data::Survival;

// The first four steps run in this order, and select can cut the first three short.
// STEP_SMITH_PANEL is entered from Apply alone, after a piece was strengthened; the other kinds of
// work close the form from STEP_RESULT.
enum Step : int { STEP_FALL, STEP_RISE, STEP_NAME, STEP_RESULT, STEP_SMITH_PANEL };

constexpr int PRODUCT_EFFECT = RESEFFECT_SEB_HEAL;
constexpr int FALL_BOTTOM = 62;
constexpr int RISE_FRAMES = 30;
constexpr int SLIDE_FRAMES = 20;
constexpr int PANEL_FRAMES = 20;
constexpr int GAIN_COLOR = Graphics::GetColorOfRGB(170, 197, 255);
constexpr int NAMEBOX_OUTLINE = Graphics::GetColorOfRGB(255, 204, 217);
constexpr int NAMEBOX_FILL = Graphics::GetColorOfRGB(252, 255, 213);
constexpr int SMITH_POSE = RESBODY_SEB_TALK_WAIT_RIGHT;

/// A falling material: a point icon, or a piece of equipment.
struct Icon {
  int kind = 0;  ///< The point kind.
  int y = 0;
  int equip = -1;  ///< Or the piece of equipment.
};

using Lib::Text;

int FrameCount(int sebID) { return apdat().resBody_->seb[sebID]->GetMaxFrame(); }

}  // namespace

// Small amounts get one icon per point, larger ones a count that grows far more slowly. An amount
// of 250 made once gives 2 + 5 + 5 = 12 icons; an amount of 4 made 30 times still gives all 120,
// because the test looks at the amount for one.
int MaterialIconCount(int amount, int times) {
  const int total = amount * times;
  return amount < 5 ? total : total / 100 + total % 100 / 10 + 5;
}

namespace {

/// The outline and the fill of a name box `w` wide, centred on x; returns its left edge.
int DrawNameboxFrame(Graphics& g, int x, int y, int w) {
  const int x0 = x - w / 2;
  g.SetColor(NAMEBOX_OUTLINE);
  g.FillRect(x0, y, w + 1, 20);
  g.SetColor(NAMEBOX_FILL);
  g.FillRect(x0 + 1, y + 1, w, 19);
  return x0;
}

}  // namespace

void DrawNamebox(Graphics& g, const String& text, int x, int y) {
  const int x0 = DrawNameboxFrame(g, x, y, g.StringWidth(text) + 8);
  Text(g, text, x0 + 5, y + 5, COLOR_FONT_BLUE);
}

namespace {

// One scene for four kinds of work. type_ decides which pointer is set: tool_ for
// TYPE_SURVIVAL_LV_UP, item_ for TYPE_ITEM_CREATE, equip_ for the other two. The rest are null, so
// a branch on type_ has to match the pointer it uses. The pointers are not owned, and their
// targets have to outlive the form. frame_ comes from the base class and is shared by the steps,
// so a step that starts another animation has to set it anew.
class WorkForm final : public SubForm {
 public:
  WorkForm(SubFormType type, Survival* tool, Consumables* item, int count, Equip* equip)
      : SubForm(type), tool_(tool), item_(item), createNum_(count), equip_(equip) {}

 private:
  void SetUp() override;
  bool Process() override;
  void Paint(Graphics& g) override;
  int ProcessStep() const override { return step_; }

  bool AtSmith() const { return type_ == TYPE_SMITH_EQUIP; }
  int WorkerSeb() const { return AtSmith() ? RESBODY_SEB_HAMMER_RIGHT : RESBODY_SEB_HARVEST_RIGHT; }
  // A compResult_ of -1 means that the combination yields nothing; callers then get null and show
  // an empty name.
  const Equip* Result() const { return equip_->compResult_ == -1 ? nullptr : &apdat().equipList_[equip_->compResult_]; }
  String ProductName() const;

  bool ProFall(bool s);
  bool ProRise(bool s);
  bool Apply();
  void PayCosts(const Vector<Amount>& costs, int times) const;

  void DrawWorker(Graphics& g) const;
  void DrawProduct(Graphics& g, int x, int y) const;
  void DrawFallingIcons(Graphics& g) const;
  void DrawTexts(Graphics& g);
  void DrawNamebox(Graphics& g, int x, int y) const;
  void DrawEquipStrengthenResult(Graphics& g) const;

  Survival* tool_;
  Consumables* item_;
  int createNum_;
  Equip* equip_;
  Vector<Icon> icons_;
  int speed_ = 3;
  int counter_ = 0;  ///< The icons at the start, then the count of the rise and the slide.
  int rise_ = 0;
  int ticks_ = 0;  ///< Drives the dots of the working text.
  int blink_ = 0;
  int step_ = STEP_FALL;
};

void WorkForm::SetUp() {
  SetEvent(EVENT_BACK_PLAIN);
  icons_.Clear();
  int y = 0;
  if (type_ == TYPE_SURVIVAL_LV_UP || type_ == TYPE_ITEM_CREATE) {
    const Vector<Amount> costs = tool_ ? tool_->GetLvupPoint() : item_->GetCreatePoint();
    const int times = tool_ ? 1 : createNum_;
    for (const Amount& cost : costs) {
      // y runs on over all the costs, so the materials form one column, 12 pixels apart, and fall
      // in one after another.
      for (int i = MaterialIconCount(cost.amount, times); i > 0; --i, y -= 12) icons_.Add({cost.kind, y});
    }
  } else if (AtSmith()) {
    for (int j = 0; j < equip_->GetStrengthenCost(); ++j) icons_.Add({Player::POINT_GOLD, -24 * (j + 1)});
  } else {
    y = -24;
    for (const Equip::Ingredient& part : equip_->compItem_) {
      for (int i = 0; i < part.count; ++i, y -= 24) {
        icons_.Add(part.kind == Equip::COMP_EQUIP ? Icon{0, y, part.equip} : Icon{Player::POINT_WOOD, y});
      }
    }
  }
  // Longer columns fall faster: 40 icons give 5 pixels a tick, and the cap of 12 is reached at
  // 180.
  speed_ = std::min(icons_.Size() / 20 + 3, 12);
  counter_ = icons_.Size();
}

bool WorkForm::Process() {
  const bool s = canvas().CheckKeyPulse(KEY_SELECT);
  ticks_ = ticks_ == std::numeric_limits<int>::max() ? 0 : ticks_ + 1;
  switch (step_) {
    case STEP_FALL:
      return ProFall(s);
    case STEP_RISE:
      return ProRise(s);
    case STEP_NAME:
      // Slides for 21 ticks unless select cuts it short. Both ways leave counter_ at SLIDE_FRAMES,
      // because DrawTexts goes on reading it during STEP_RESULT and would otherwise keep its text
      // area partly closed.
      if (s || counter_++ > SLIDE_FRAMES - 1) {
        frame_ = 0;
        counter_ = SLIDE_FRAMES;
        step_ = STEP_RESULT;
      }
      return true;
    case STEP_RESULT:
      SetSoftLabel(SOFT_NONE, SOFT_MODORU);
      frame_ = (frame_ + 1) % std::max(FrameCount(RESBODY_SEB_JOY_JUMP_RIGHT), 1);
      // Select and the back key do the same: at this point the work can only be confirmed, not
      // called off.
      if (s || IsPushSoftLabel(SOFT_MODORU)) return Apply();
      return true;
    default:
      // A press before frame 20 only jumps there, where the window and the gains have reached
      // their places; a press from then on closes the form.
      if (const int before = frame_++; s) {
        if (before > PANEL_FRAMES - 1) {
          apdat().eventList_[data::EV_FIRST_SMITH_END].ExeEvent();
          return Pop();
        }
        frame_ = PANEL_FRAMES;
      }
      return true;
  }
}

// Select skips the rest of the fall. Without it the step ends only when the last icon has landed
// and the worker's animation is about to loop, so that the movement is finished first.
bool WorkForm::ProFall(bool s) {
  if (s) icons_.Clear();
  if (icons_.IsEmpty() && (s || Player::GetNextLoopFrame(WorkerSeb(), frame_ + 1).looped)) {
    frame_ = 33;
    rise_ = 0;
    // ProRise counts up before it looks, so the effect starts, at 0, on the sixth tick of the
    // rise.
    counter_ = -6;
    step_ = STEP_RISE;
    return true;
  }
  frame_ = Player::GetNextLoopFrame(WorkerSeb(), frame_).frame;
  // Backwards, because removing an entry moves the later ones down and a forward loop would skip
  // one.
  for (int i = icons_.Size() - 1; i >= 0; --i) {
    icons_[i].y += speed_;
    if (icons_[i].y > FALL_BOTTOM) icons_.RemoveElementAt(i);
  }
  return true;
}

// rise_ stays 0 until the effect reaches its hit, then climbs by one a tick to RISE_FRAMES. The
// worker's animation meanwhile stops on its last frame, and the step waits for whichever takes
// longer; select sets both to their ends.
bool WorkForm::ProRise(bool s) {
  ++counter_;
  if (rise_ != 0) {
    rise_ = std::min(rise_ + 1, RISE_FRAMES);
  } else if (CheckEffectHit(PRODUCT_EFFECT, counter_)) {
    rise_ = 1;
  }
  const int n = FrameCount(WorkerSeb());
  frame_ = std::min(frame_ + 1, n - 1);
  const bool last = frame_ == n - 1;
  if (s || (last && rise_ == RISE_FRAMES)) {
    frame_ = n - 1;
    rise_ = RISE_FRAMES;
    counter_ = 0;
    step_ = STEP_NAME;
  }
  return true;
}

void WorkForm::PayCosts(const Vector<Amount>& costs, int times) const {
  for (const Amount& cost : costs) {
    player().AddResearchPoint(Player::RESEARCH_ADD_OTHER, cost.kind, -cost.amount * times);
  }
}

// Costs are read before the level is raised, for a tool and at the smith alike, so that the price
// paid is the one the icons showed even where it depends on the level.
bool WorkForm::Apply() {
  switch (type_) {
    case TYPE_SURVIVAL_LV_UP: {
      PayCosts(tool_->GetLvupPoint(), 1);
      tool_->LvUp();
      const int event = tool_->searchPlace_ == Survival::TYPE_CARRY ? data::EV_CARRY_LVUP
                        : tool_->searchPlace_ == Survival::TYPE_HIGH_SPEED_MEETING
                            ? data::EV_CREATE_END_MEETING_SKILL_EVENT
                        : tool_->searchPlace_ == Survival::TYPE_LV_LIMIT ? data::EV_CREATE_END_LV_LIMIT_BREAK_EVENT
                                                                         : -1;
      if (event >= 0) {
        apdat().eventList_[event].ExeTutorial(SPEAKER_OF_TALK, 0, String() + tool_->GetSearchEffectValue() + "\t");
      }
      return Pop();
    }
    case TYPE_ITEM_CREATE:
      item_->Add(createNum_);
      PayCosts(item_->GetCreatePoint(), createNum_);
      return Pop();
    case TYPE_COMP_EQUIP: {
      for (const Equip::Ingredient& part : equip_->compItem_) {
        if (part.kind == Equip::COMP_EQUIP) {
          apdat().equipList_[part.equip].Add(-part.count);
        } else {
          player().AddResearchPoint(Player::RESEARCH_ADD_OTHER, Player::POINT_WOOD, -part.count);
        }
      }
      equip_->Add(-1);  // The piece on the bench, besides its parts.
      equip_->compOk_ = YES;
      if (equip_->compResult_ != -1) apdat().equipList_[equip_->compResult_].Add(1);
      return Pop();
    }
    default:
      player().AddResearchPoint(Player::RESEARCH_ADD_OTHER, Player::POINT_GOLD, -equip_->GetStrengthenCost());
      ++equip_->strengthen_;
      frame_ = 0;
      step_ = STEP_SMITH_PANEL;
      return true;
  }
}

// ---- Drawing.

String WorkForm::ProductName() const {
  if (tool_) return tool_->name_;
  if (item_) return item_->name_;
  return equip_->name_;
}

void WorkForm::DrawProduct(Graphics& g, int x, int y) const {
  if (tool_) {
    tool_->DrawIcon(g, x, y);
  } else if (item_) {
    item_->DrawIcon(g, x, y);
  } else {
    equip_->DrawIcon(g, x, y);
  }
}

// The animations are those of WorkerSeb, by whose length ProFall and ProRise count frame_, so a
// change has to be made in both places.
void WorkForm::DrawWorker(Graphics& g) const {
  if (AtSmith()) {
    apdat().charList_[data::RESIDENT_SMITH].Draw(g, 88, 95, RESBODY_SEB_HAMMER_RIGHT, frame_);
  } else {
    player().Draw(g, 100, 95, RESBODY_SEB_HARVEST_RIGHT, frame_);
  }
}

void WorkForm::DrawFallingIcons(Graphics& g) const {
  const ResourceManager& com = *apdat().resCom_;
  for (const Icon& icon : icons_) {
    if (icon.equip >= 0) {
      apdat().equipList_[icon.equip].DrawIcon(g, 102, icon.y + 25);
    } else {
      com.DrawSeb(g, 102, icon.y + 25, RESCOM_SEB_RESEARCH_POINT_ICON, icon.kind);
    }
  }
}

void WorkForm::Paint(Graphics& g) {
  GameView::AddTouch(GameView::ID_KEYCLICK);
  if (step_ == STEP_SMITH_PANEL) {
    DrawEquipStrengthenResult(g);
    return;
  }
  orvanta::DrawWindow(g, 218, 179, WINDOW_OFFSET_Y, "イベント", true);
  DrawBox(g, 10, 26, 198, 144);
  if (resEvent_) resEvent_->DrawSeb(g, 19, 34, 0);
  apdat().resWindowItem_->DrawSeb(g, 71, 36, RESWINDOW_LAB_DESK);
  {
    // Confines the scene to the picture's area, so that icons still waiting above it, and the
    // product on its way from 80 to 0, are cut off at the upper edge, 34.
    const auto clip = g.ScopedImageClip(19, 34, 180, 80);
    switch (step_) {
      case STEP_FALL:
        DrawWorker(g);
        DrawProduct(g, 102, 80);
        DrawFallingIcons(g);
        break;
      case STEP_RISE:
        DrawWorker(g);
        DrawProduct(g, 102, 80 + Graph::Easing(0, -80, RISE_FRAMES, rise_, 0));
        if (counter_ >= 0 && counter_ < GetEffectMaxFrame(PRODUCT_EFFECT)) {
          DrawEffect(g, 110, 96, PRODUCT_EFFECT, counter_);
        }
        break;
      case STEP_NAME:
        // Starts at y 0, where the box, 20 pixels high, lies wholly above the clip, and comes down
        // to 46.
        DrawNamebox(g, 109, 46 + Graph::Easing(-46, 0, SLIDE_FRAMES, counter_, 0));
        DrawWorker(g);
        break;
      default:
        DrawNamebox(g, 109, 46);
        if (AtSmith()) {
          apdat().charList_[data::RESIDENT_SMITH].Draw(g, 88, 95, SMITH_POSE, 0);
        } else {
          player().Draw(g, 100, 95, RESBODY_SEB_JOY_JUMP_RIGHT, frame_);
        }
        break;
    }
    if (step_ == STEP_FALL || step_ == STEP_RISE) {
      // The share of the icons that has landed: 15 left of 40 give 100 - 37 = 63. The rise is
      // tested first because counter_ no longer holds the icon count there; a count of 0, for work
      // without material, would divide by zero.
      const int ratio = step_ == STEP_RISE || counter_ == 0 ? 100 : 100 - icons_.Size() * 100 / counter_;
      DrawMater(g, *apdat().resCom_, RESCOM_SEB_MATER, 87, 101, ratio);
    }
  }
  DrawTexts(g);
}

void WorkForm::DrawTexts(Graphics& g) {
  if (step_ == STEP_NAME || step_ == STEP_RESULT) {
    {
      // The text area opens downwards from height 0 to 54 along with the slide, and stays open in
      // STEP_RESULT because counter_ rests at SLIDE_FRAMES.
      const auto clip = g.ScopedImageClip(19, 114, 181, 54 - Graph::Easing(54, 0, SLIDE_FRAMES, counter_, 0));
      const auto line = [&](const String& text, int y) {
        Text(g, text, 109, y, COLOR_FONT_BLUE, Graphics::ANCHOR_CENTER);
      };
      switch (type_) {
        case TYPE_SURVIVAL_LV_UP: {
          line(LT("<0>のﾚﾍﾞﾙｱｯﾌﾟ", tool_->name_), 120);
          int y = 136;
          for (const String& text : tool_->AddLvText()) {
            line(LT(text), y);
            y += 16;
          }
          break;
        }
        case TYPE_ITEM_CREATE:
          line(LT("<0>を", item_->name_), 120);
          line(LT("<0>個作成しました", createNum_), 136);
          break;
        case TYPE_COMP_EQUIP:
          line(LT("<0>を合成して", equip_->name_), 128);
          line(LT("<0>を手に入れた!", Result() ? Result()->name_ : String()), 144);
          break;
        default:
          line(LT("<0>を強化しました!", equip_->name_), 144);
          break;
      }
    }
    if (step_ == STEP_RESULT) {
      const ResourceManager& com = *apdat().resCom_;
      // Advances with each drawing rather than each tick, which is why this method is not const.
      blink_ = (blink_ + 1) % std::max(com.seb[RESCOM_SEB_PUSH_BLINK]->GetMaxFrame(), 1);
      DrawComMark(g, 192, 163, RESCOM_SEB_PUSH_BLINK, blink_);
    }
    return;
  }
  const char* working = type_ == TYPE_SURVIVAL_LV_UP ? "<0>の改良中"
                        : type_ == TYPE_ITEM_CREATE  ? "<0>を作成中"
                        : type_ == TYPE_COMP_EQUIP   ? "<0>を合成中"
                                                     : "<0>の強化中";
  const String text = LT(working, ProductName());
  String dots;
  // Zero to three dots, one more every 8 ticks and then none again: tick 20 gives 2.
  for (int i = ticks_ / 8 % 4; i > 0; --i) dots = dots + ".";
  // Centred by the width without the dots, so that the text does not shift as they come and go.
  Text(g, text + dots, 109 - g.StringWidth(text) / 2, 136, COLOR_FONT_BLUE);
}

// The steps that draw this come before Apply, so the tool or the piece still has its old level
// here. Only a combination reserves 18 pixels for the star count, and one without a result shows
// an empty box with neither icon nor star.
void WorkForm::DrawNamebox(Graphics& g, int x, int y) const {
  String text;
  int extra = 0;
  bool icon = true;
  const Equip* shown = nullptr;
  if (type_ == TYPE_SURVIVAL_LV_UP) {
    text = tool_->GetAddLvName();
  } else if (type_ == TYPE_ITEM_CREATE) {
    text = item_->name_;
  } else if (AtSmith()) {
    text = equip_->name_;
    shown = equip_;
  } else {
    shown = Result();
    text = shown ? shown->name_ : String();
    icon = shown != nullptr;
    extra = 18;
  }
  const int tw = g.StringWidth(text);
  const int x0 = DrawNameboxFrame(g, x, y, tw + extra + 26);
  if (icon) {
    if (type_ == TYPE_SURVIVAL_LV_UP) {
      tool_->DrawIcon(g, x0 + 5, y + 3);
    } else if (type_ == TYPE_ITEM_CREATE) {
      item_->DrawIcon(g, x0 + 5, y + 3);
    } else {
      shown->DrawIcon(g, x0 + 5, y + 3);
    }
  }
  Text(g, text, x0 + 23, y + 5, COLOR_FONT_BLACK);
  if (type_ == TYPE_COMP_EQUIP && shown) DrawNumStar(g, shown->GetSlotNum(), x0 + tw + 33, y + 10);
}

void WorkForm::DrawEquipStrengthenResult(Graphics& g) const {
  g.SetOrigin(0, 0);
  const Point corner =
      DrawMoveWindow(g, equip_->name_ + " " + LT("強化結果"), WINDOW_OFFSET_Y, 190, 109, frame_, 5, false);
  g.SetOrigin(corner.x, corner.y);
  if (frame_ < 6) return;
  const int f = frame_ - 5;
  // Name indexes for the six parameters, in the order in which GetParam takes them; they skip 5,
  // so i cannot serve for both.
  constexpr std::array<int, 6> LABELS = {0, 1, 2, 3, 4, 6};
  for (int i = 0; i < 6; ++i) {
    // Two columns and three rows: i = 3 puts its name at x 107, y 52.
    const int offset = 84 * (i % 2);
    const int y = 35 + 17 * (i / 2);
    Text(g, data::Enemy::GetParamName(LABELS[i], false), 23 + offset, y, GAIN_COLOR);
    // Apply has already raised strengthen_, so the gain lies between it and the level below.
    const int gain = equip_->GetParam(i, equip_->strengthen_) - equip_->GetParam(i, equip_->strengthen_ - 1);
    if (gain <= 0) continue;
    const auto clip = g.ScopedImageClip(59 + offset, 32 + 17 * (i / 2), 45, 20);
    // Each later gain starts 10 pixels lower than the one before, and all arrive by f = 10; the
    // clip hides them until they reach their cell.
    Text(g, String("+") + gain, 65 + offset, y + Graph::Easing(10 * (i + 1), 0, 10, f, 80), Graphics::WHITE);
  }
  // strengthen_ already counts the step just made, so d + 1 is the figure from before it: with
  // slot_ 5 and strengthen_ now 2, d is 3 and the line reads 4→3.
  const int d = equip_->slot_ - equip_->strengthen_;
  if (d + 1 != std::max(d, 1)) {
    const auto clip = g.ScopedImageClip(0, 82, 190, 24);
    Text(g, LT("消費ｽﾛｯﾄ数が <0>→<1> に強化!", String() + (d + 1) + "\t" + std::max(d, 1)), 95,
         88 + Graph::Easing(60, 0, 10, f, 80), Graphics::WHITE, Graphics::ANCHOR_CENTER);
  }
  if (f / 8 % 2 == 0) apdat().resCom_->DrawSeb(g, 179, 100, RESCOM_SEB_MINI_ARW, 3);
}

}  // namespace

SubFormPtr CreateSurvivalLvUp(Survival& tool) {
  return std::make_shared<WorkForm>(TYPE_SURVIVAL_LV_UP, &tool, nullptr, 1, nullptr);
}

SubFormPtr CreateItemCreate(Consumables& item, int count) {
  return std::make_shared<WorkForm>(TYPE_ITEM_CREATE, nullptr, &item, count, nullptr);
}

SubFormPtr CreateCompEquip(Equip& equip) {
  return std::make_shared<WorkForm>(TYPE_COMP_EQUIP, nullptr, nullptr, 1, &equip);
}

SubFormPtr CreateSmithEquip(Equip& equip) {
  return std::make_shared<WorkForm>(TYPE_SMITH_EQUIP, nullptr, nullptr, 1, &equip);
}

}  // namespace orvanta
