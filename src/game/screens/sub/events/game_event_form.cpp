// The announcements of what has just happened: a person rescued or a guest found, a new route, a building model
// found, a thing, money or points obtained, a tour vehicle upgraded. Dismissing one grants what its kind grants.

#include <algorithm>

#include "framework/core/config.h"
#include "framework/core/string_util.h"
#include "framework/draw/graphics.h"
#include "framework/draw/resource_manager.h"
#include "framework/draw/seb.h"
#include "framework/draw/text_layout.h"
#include "framework/host/canvas.h"
#include "game/gamedata/character.h"
#include "game/gamedata/chip_model.h"
#include "game/gamedata/consumables.h"
#include "game/gamedata/enemy.h"
#include "game/gamedata/equip.h"
#include "game/gamedata/fix_event.h"
#include "game/gamedata/vehicle_model.h"
#include "game/gameutil/gauges.h"
#include "game/gameutil/numbers.h"
#include "game/gameutil/sprites.h"
#include "game/gameutil/strings.h"
#include "game/gameutil/windows.h"
#include "game/screens/sub/sub_form.h"
#include "game/screens/sub/sub_forms.h"
#include "game/state/app_data.h"
#include "game/state/player.h"
#include "generated/res_body.h"
#include "generated/res_com.h"
#include "generated/res_enemy.h"
#include "generated/res_sound.h"
#include "generated/res_windowitem.h"

namespace orvanta {
namespace {

using data::ChipModel;
using data::VehicleModel;

// Shows one announcement window, animates a small scene for it and, once the player confirms,
// applies the gain it announced. The factories at the end pack a mode and up to three numbers into
// the form. SetUp turns these into the final text and overwrites some of them, so Grant and
// DrawSubject work from what SetUp left, not from what was passed in. Paint advances the frame
// counter and Process waits on it, so the window has to be painted for a while before a key closes
// it. The numbers of the three opening modes are also compared with vehicle move types and must
// not shift.
enum Mode : int {
  GAME_EVENT_MODE_RESUCUE,
  GAME_EVENT_MODE_OPEN_ROAD,
  GAME_EVENT_MODE_OPEN_RAIL_ROAD,
  GAME_EVENT_MODE_OPEN_SKY_ROAD,
  GAME_EVENT_MODE_FIND_GUEST,
  GAME_EVENT_MODE_FIND_CHIP,
  GAME_EVENT_MODE_GET_EVENT,
  GAME_EVENT_MODE_GET_MONEY,
  GAME_EVENT_MODE_VEHICLE_LVUP,
};
/// What a `GAME_EVENT_MODE_GET_EVENT` brings: the commands of the scripted events that grant it.
constexpr int GET_CHIP = data::FixEvent::EVENT_TYPE_GET_CHIP;
constexpr int GET_ITEM = data::FixEvent::EVENT_TYPE_GET_ITEM;
constexpr int GET_EQUIP = data::FixEvent::EVENT_TYPE_GET_EQUIP;
constexpr int GET_POINT = data::FixEvent::EVENT_TYPE_GET_POINT;
// Paints that must pass before the form takes the select key. The blinking prompt appears at the
// same count, so the two agree.
constexpr int WAIT_FRAMES = 17;
constexpr int EVENT_JINGLE = RESSND_SE_YOROKOBI;
// Marks value2_ as having no stop to draw; DrawPort tests for it.
constexpr int NONE = -1;
constexpr int FIGURES_FEET_Y = 104;

// Kept at 1 or more because callers divide by it in frame_ % FrameCount(...); a resource that
// reports 0 frames would otherwise divide by zero.
int FrameCount(const ResourceManager& res, int seb) { return std::max(res.seb[seb]->GetMaxFrame(), 1); }

/// The first building model of the type, or `NONE`.
int FirstModelOfType(int type) {
  // The tables have gaps, which only their own walk skips.
  for (const ChipModel& model : apdat().chipModel_) {
    if (model.CheckOriginalType(type)) return model.id_;
  }
  return NONE;
}

// Bounds a new stock on both sides: a sum below 0 becomes 0, one above MAX_NUM becomes MAX_NUM.
// Grant relies on it before narrowing the result to int8_t.
int Clamp99(int value) { return std::clamp(value, 0, data::Consumables::MAX_NUM); }

/// What of a gain of `count` a stock with `room` left takes.
int ThatFits(int count, int room) { return std::min(count, std::max(room, 0)); }

// The three values pass through two stages: the constructor stores them as given, then SetUp trims
// a gift to the room left or fills in the stop and the vehicle to draw. Painting or granting
// before SetUp would use the raw numbers.
class GameEventForm final : public SubForm {
 public:
  GameEventForm(int eventID, int mode, int value1, int value2, int value3, std::optional<String> text)
      : SubForm(TYPE_GAME_EVENT),
        eventID_(eventID),
        eventMode_(mode),
        value1_(value1),
        value2_(value2),
        value3_(value3),
        given_(value3),
        text_(std::move(text)) {}

  String ToString() const override { return SubForm::ToString() + " mode " + eventMode_; }

 private:
  void SetUp() override;
  bool Process() override;
  void Paint(Graphics& g) override;

  void Grant() const;
  void DrawSubject(Graphics& g) const;
  // Draws the stop and reports through lift how many pixels higher the vehicle has to be drawn.
  // Call it before the vehicle, both for the number and so that the vehicle covers the stop.
  void DrawPort(Graphics& g, int& lift) const;
  void DrawBuilding(Graphics& g, int model, int groundFrame, int height) const;

  // Index into eventMsgs_, from which SetUp takes the wording.
  int eventID_;
  int eventMode_;
  /// Their meaning is the mode's: see the factories.
  int value1_;
  int value2_;
  int value3_;
  /// The count of a gift as given. The screen says what the store takes of it, but points are paid, and counted in the
  /// records, whole.
  int given_;
  std::optional<String> text_;  ///< Tab-separated replacements.
  String eventText_;
};

void GameEventForm::SetUp() {
  const Vector<String> lines = StringUtil::Split(apdat().eventMsgs_[eventID_], "\n", true);
  // The announcement is the third line of the message entry. An entry with fewer than three lines
  // leaves the text empty instead of reading past the end.
  eventText_ = lines.Size() > 2 ? lines[2] : String();
  // The caller's replacements go in first; the mode's own names and numbers are filled in by the
  // switch below.
  if (text_) eventText_ = StringUtil::Replace(eventText_, *text_);
  SetEvent(EVENT_BACK_PLAIN);
  jingle_ = EVENT_JINGLE;
  AppData& app = apdat();
  switch (eventMode_) {
    case GAME_EVENT_MODE_RESUCUE:
    case GAME_EVENT_MODE_FIND_GUEST:
      // An unknown id leaves the placeholder text as it is, and DrawSubject then draws no person
      // either.
      if (const data::Character* person = app.charList_.Find(value1_)) eventText_ = Replace(eventText_, person->name_);
      break;
    case GAME_EVENT_MODE_FIND_CHIP:
      if (const ChipModel* model = app.chipModel_.Find(value1_)) eventText_ = Replace(eventText_, model->name_);
      break;
    case GAME_EVENT_MODE_GET_EVENT: {
      // The count said and drawn is the count that the bag or the store takes, so that a full store is not promised
      // more than it holds.
      String name;
      if (value1_ == GET_CHIP) {
        if (const ChipModel* model = app.chipModel_.Find(value2_)) name = model->name_;
      } else if (value1_ == GET_ITEM) {
        if (const data::Consumables* item = app.consList_.Find(value2_)) {
          name = item->name_;
          // With 5 given and room for 3, value3_ becomes 3; a full stock makes it 0. The text, the
          // icon's position and the amount that Grant adds follow this trimmed number.
          value3_ = ThatFits(value3_, data::Consumables::MAX_NUM - item->num_);
        }
      } else if (value1_ == GET_EQUIP) {
        if (const data::Equip* equip = app.equipList_.Find(value2_)) {
          name = equip->name_;
          value3_ = ThatFits(value3_, data::Equip::NUM_MAX - equip->num_);
        }
      } else if (value1_ == GET_POINT) {
        name = Player::GetPointName(value2_);
        value3_ = player().ResearchPointsThatFit(value2_, value3_);
      }
      // Name and count travel as one tab-separated list, so their order must match the order of
      // the placeholders. If the table lookup failed, the name is empty and the count is the one
      // passed in.
      eventText_ = Replace(eventText_, name + "\t" + value3_);
      break;
    }
    case GAME_EVENT_MODE_GET_MONEY:
      eventText_ = StringUtil::Replace(eventText_, "<money>", CommaSeparate(value1_));
      break;
    case GAME_EVENT_MODE_OPEN_ROAD:
    case GAME_EVENT_MODE_OPEN_RAIL_ROAD:
    case GAME_EVENT_MODE_OPEN_SKY_ROAD: {
      // The opening modes arrive with zeros here. From now on value2_ holds the model of the stop,
      // which a sky route lacks, and value3_ the vehicle to show.
      value2_ = NONE;
      if (eventMode_ != GAME_EVENT_MODE_OPEN_SKY_ROAD) {
        value2_ = FirstModelOfType(eventMode_ == GAME_EVENT_MODE_OPEN_ROAD ? ChipModel::TYPE_BUSSTOP
                                                                           : ChipModel::TYPE_STATION);
      }
      value3_ = 0;
      for (const VehicleModel& vehicle : app.vehicleList_) {
        // Compares a move type directly with the mode's number (1 for road, 2 for railway, 3 for
        // sky). Inserting a mode before these would pick the wrong vehicles. The first vehicle of
        // level 0 wins.
        if (vehicle.moveType_ == eventMode_ && vehicle.lv_ == 0) {
          value3_ = vehicle.id_;
          break;
        }
      }
      break;
    }
    case GAME_EVENT_MODE_VEHICLE_LVUP:
      // Stays NONE for a sky vehicle or an unknown id, so no stop is drawn and the lift is 0.
      value2_ = NONE;
      if (const VehicleModel* vehicle = app.vehicleList_.Find(value1_)) {
        if (vehicle->moveType_ == VehicleModel::MOVE_TYPE_ROAD) value2_ = FirstModelOfType(ChipModel::TYPE_BUSSTOP);
        if (vehicle->moveType_ == VehicleModel::MOVE_TYPE_RAILROAD) {
          value2_ = FirstModelOfType(ChipModel::TYPE_STATION);
        }
      }
      break;
    default:
      break;
  }
}

bool GameEventForm::Process() {
  // With debug commands on, holding key 6 skips both the wait and the key press.
  const bool hurry = Config::DEBUG_CMD && canvas().CheckKeyState(KEY_6);
  if (hurry) frame_ = WAIT_FRAMES;
  if (frame_ < WAIT_FRAMES) return true;
  // The frame test above comes first, so a press made during the wait does not close the window.
  if (!canvas().CheckKeyPulse(KEY_SELECT) && !hurry) return true;
  // The gain is applied at dismissal, not at SetUp, so the player's stocks and money stay
  // unchanged by this form while it is on screen.
  Grant();
  return Pop();
}

/// Only the kinds that the caller has not granted itself grant here.
void GameEventForm::Grant() const {
  Player& me = player();
  AppData& app = apdat();
  switch (eventMode_) {
    case GAME_EVENT_MODE_GET_MONEY:
      me.AddMoney(Player::MONEY_TYPE_OTHER, value1_);
      return;
    case GAME_EVENT_MODE_RESUCUE:
      me.AddMapResident(value1_);
      return;
    case GAME_EVENT_MODE_GET_EVENT:
      if (value1_ == GET_CHIP) {
        if (ChipModel* model = app.chipModel_.Find(value2_)) {
          // No upper limit applies to building models, which is why SetUp leaves their count
          // untrimmed.
          model->num_ += value3_;
          // Marked as found when at least one is in stock after the gift; a gift of 0 to an empty
          // stock reveals nothing.
          if (model->num_ > 0) model->MarkFound();
        }
      } else if (value1_ == GET_ITEM) {
        if (data::Consumables* item = app.consList_.Find(value2_)) {
          // The sum is formed and clamped as an int before it is narrowed. Narrowing first would
          // wrap: 100 + 40 = 140 would turn into -116. The clamp also covers a stock that changed
          // after SetUp measured the room.
          item->num_ = static_cast<int8_t>(Clamp99(item->num_ + value3_));
          if (item->num_ > 0) item->MarkFound();
        }
      } else if (value1_ == GET_EQUIP) {
        if (data::Equip* equip = app.equipList_.Find(value2_)) {
          equip->num_ = static_cast<int8_t>(Clamp99(equip->num_ + value3_));
          if (equip->num_ > 0) equip->MarkFound();
        }
      } else if (value1_ == GET_POINT) {
        me.AddResearchPoint(Player::RESEARCH_ADD_OTHER, value2_, given_, GET_COIN_TYPE::IN_GAME);
      }
      return;
    default:
      return;
  }
}

// ---- Drawing.

void GameEventForm::Paint(Graphics& g) {
  AddScreenTouch(g);
  orvanta::DrawWindow(g, 218, 179, WINDOW_OFFSET_Y, "イベント", true);
  orvanta::DrawBox(g, 10, 26, 198, 144);
  // The form's clock runs here, once per paint, and Process reads it. Without painting, the wait
  // would not end.
  ++frame_;
  {
    // Laid out in the width that the clip shows, around the same centre, so that a long line wraps instead of
    // losing its ends.
    const auto clip = g.ScopedImageClip(18, 115, 182, std::min(3 * frame_, 53));
    // The clip above uncovers the text from the top by 3 pixels a paint: 3 at frame 1, 51 at frame
    // 17 and the full 53 from frame 18 on.
    TextLayout::Draw(g, eventText_, 18, 115, 182, 53, Graphics::GetColorOfRGB(37, 35, 54), 4,
                     Graphics::ANCHOR_CENTER | Graphics::ANCHOR_MIDDLE);
  }
  {
    // Keeps the scene inside its picture. What is drawn later covers what came before: backdrop,
    // player, companion, workbench, then the subject.
    const auto clip = g.ScopedImageClip(18, 33, 182, 82);
    resEvent_->DrawSeb(g, 19, 36, 0);
    const Player& me = player();
    me.Draw(g, 44, FIGURES_FEET_Y, RESBODY_SEB_JOY_JUMP_RIGHT,
            frame_ % FrameCount(*apdat().resBody_, RESBODY_SEB_JOY_JUMP_RIGHT));
    if (!me.enemyBox_.IsEmpty()) {
      // The lead companion is drawn from its entry in the creature table.
      data::Enemy& companion = me.enemyBox_[0]->GetSpecies();
      companion.Draw(g, 176, FIGURES_FEET_Y, 0, RESENEMY_SEB_JOY,
                     frame_ % FrameCount(*apdat().resEnemy_, RESENEMY_SEB_JOY), companion.workFlash_ > 0, true, false,
                     false);
    }
    // The workbench behind what was obtained stands on the ground of the picture, where the leader and the companion
    // stand, rather than hanging in its sky.
    Lib::DrawAnchorSeb(g, *apdat().resWindowItem_, 71, FIGURES_FEET_Y, RESWINDOW_LAB_DESK, 0, Seb::ALL_LINES,
                       Graphics::ANCHOR_LEFT | Graphics::ANCHOR_BOTTOM);
    DrawSubject(g);
  }
  // Appears at the count from which Process accepts the key.
  if (frame_ >= WAIT_FRAMES) DrawComMark(g, 196, 162, RESCOM_SEB_PUSH_BLINK, draw_);
}

// Draws the ground first and the building over it at the same spot. The height is an index into
// heightList and is not checked; the callers pass 2 or 3. An unknown model draws nothing, while an
// unknown ground still leaves the building.
void GameEventForm::DrawBuilding(Graphics& g, int modelIndex, int groundFrame, int height) const {
  const ChipModel* model = apdat().chipModel_.Find(modelIndex);
  if (model == nullptr) return;
  const int y = 84 - ChipModel::heightList[height];
  const ResourceManager& chips = *apdat().resChip_;
  // The model's heightType_ serves as the id of another model, the ground under it.
  if (const ChipModel* ground = apdat().chipModel_.Find(model->heightType_)) {
    chips.DrawSeb(g, 79, y, ground->seb_, groundFrame);
  }
  chips.DrawSeb(g, 79, y, model->seb_, 0);
}

/// The stop of a road or a railway, which lifts the vehicle onto it.
void GameEventForm::DrawPort(Graphics& g, int& lift) const {
  // Set before the early return, so that a vehicle without a stop is drawn at its plain height.
  lift = 0;
  if (value2_ == NONE) return;
  DrawBuilding(g, value2_, 3, 3);
  // Uses the same height index 3 that was passed to DrawBuilding; change both together, or the
  // vehicle no longer sits on the stop.
  lift = ChipModel::heightList[3] - 4;
}

void GameEventForm::DrawSubject(Graphics& g) const {
  AppData& app = apdat();
  const ResourceManager& com = *app.resCom_;
  switch (eventMode_) {
    case GAME_EVENT_MODE_RESUCUE:
    case GAME_EVENT_MODE_FIND_GUEST:
      if (const data::Character* person = app.charList_.Find(value1_)) {
        person->Draw(g, 109, 100, RESBODY_SEB_WALK_DOWN, frame_ % FrameCount(*app.resBody_, RESBODY_SEB_WALK_DOWN));
        DrawBalloon(g, BALLOON_ARIGATOU, 109, 82);
      }
      return;
    case GAME_EVENT_MODE_OPEN_ROAD:
    case GAME_EVENT_MODE_OPEN_RAIL_ROAD:
    case GAME_EVENT_MODE_OPEN_SKY_ROAD: {
      int c = 0;
      DrawPort(g, c);
      const VehicleModel* vehicle = app.vehicleList_.Find(value3_);
      if (vehicle == nullptr) return;
      // Dividing by 8 holds an animation step for 8 paints: frames 8 to 15 give step 1, frames 16
      // to 23 step 2.
      if (eventMode_ == GAME_EVENT_MODE_OPEN_ROAD) vehicle->DrawMain(g, 105, 96 - c, 0, frame_ / 8, 1);
      if (eventMode_ == GAME_EVENT_MODE_OPEN_RAIL_ROAD) vehicle->DrawMain(g, 117, 95 - c, 0, frame_ / 8, 2);
      if (eventMode_ == GAME_EVENT_MODE_OPEN_SKY_ROAD) vehicle->DrawMain(g, 109, 103 - c, 0, frame_ / 8, 2);
      return;
    }
    case GAME_EVENT_MODE_FIND_CHIP:
      DrawBuilding(g, value1_, 2, 2);
      return;
    case GAME_EVENT_MODE_GET_EVENT: {
      if (value1_ == GET_CHIP) {
        DrawBuilding(g, value2_, 2, 2);
        return;
      }
      // A lone icon stands at 101; from a count of 2 on it moves left to 85 to make room for the
      // number. The trimmed count decides, so a gift cut down to 1 or 0 shows the icon alone.
      const int x = value3_ < 2 ? 101 : 85;
      if (value1_ == GET_ITEM) {
        if (const data::Consumables* item = app.consList_.Find(value2_)) item->DrawIcon(g, x, 80);
      } else if (value1_ == GET_EQUIP) {
        if (const data::Equip* equip = app.equipList_.Find(value2_)) equip->DrawIcon(g, x, 80);
      } else if (value1_ == GET_POINT) {
        com.DrawSeb(g, x, 80, RESCOM_SEB_RESEARCH_POINT_ICON, value2_);
      }
      if (value3_ > 1) {
        com.DrawSeb(g, 107, 84, RESCOM_SEB_NUM4, 10);
        DrawNumImage(g, RESCOM_SEB_NUM4, value3_, 129, 84, 0, 2);
      }
      return;
    }
    case GAME_EVENT_MODE_GET_MONEY:
      // Three overlapping copies of the picture, the same for small and large sums; the amount
      // itself is in the text.
      com.DrawSeb(g, 99, 80, RESCOM_SEB_ROLL_MONEY);
      com.DrawSeb(g, 106, 84, RESCOM_SEB_ROLL_MONEY);
      com.DrawSeb(g, 103, 78, RESCOM_SEB_ROLL_MONEY);
      return;
    case GAME_EVENT_MODE_VEHICLE_LVUP: {
      int c = 0;
      DrawPort(g, c);
      const VehicleModel* vehicle = app.vehicleList_.Find(value1_);
      if (vehicle == nullptr) return;
      switch (vehicle->moveType_) {
        case VehicleModel::MOVE_TYPE_ROAD:
          vehicle->DrawMain(g, 105, 96 - c, 0, frame_ / 8, 1);
          return;
        case VehicleModel::MOVE_TYPE_RAILROAD:
          vehicle->DrawMain(g, 117, 95 - c, 0, frame_ / 8, 2);
          return;
        case VehicleModel::MOVE_TYPE_SKY:
          // The height depends on the level: y is 103 at level 0 and 91 at the others. The frame
          // is passed undivided, so it steps with each paint.
          vehicle->DrawMain(g, 109, (vehicle->lv_ == 0 ? 103 : 91) - c, 0, frame_, 2);
          return;
        default:
          return;
      }
    }
    default:
      return;
  }
}

}  // namespace

SubFormPtr CreateRescueEvent(int eventID, int charIndex) {
  return std::make_shared<GameEventForm>(eventID, GAME_EVENT_MODE_RESUCUE, charIndex, 0, 0, std::nullopt);
}

// The mode must be one of the three opening modes, since it goes into the form unchecked. The
// replacement text is tab-separated; SetUp finds the stop and the vehicle itself.
SubFormPtr CreateOpenRoadEvent(int eventID, int mode, const String& rep) {
  return std::make_shared<GameEventForm>(eventID, mode, 0, 0, 0, rep);
}

SubFormPtr CreateFindGuest(int eventID, int charID) {
  return std::make_shared<GameEventForm>(eventID, GAME_EVENT_MODE_FIND_GUEST, charID, 0, 0, std::nullopt);
}

SubFormPtr CreateFindChip(int eventID, int modelID) {
  return std::make_shared<GameEventForm>(eventID, GAME_EVENT_MODE_FIND_CHIP, modelID, 0, 0, std::nullopt);
}

// scrID is one of the GET_ commands and index the id in the table that it selects, or the kind of
// point. Another command grants nothing on dismissal.
SubFormPtr CreateGetEvent(int eventID, int scrID, int index, int getNum) {
  return std::make_shared<GameEventForm>(eventID, GAME_EVENT_MODE_GET_EVENT, scrID, index, getNum, std::nullopt);
}

SubFormPtr CreateMoneyGetEvent(int eventID, int money) {
  return std::make_shared<GameEventForm>(eventID, GAME_EVENT_MODE_GET_MONEY, money, 0, 0, std::nullopt);
}

// modelID is looked up in the vehicle table, unlike the building id of CreateFindChip.
SubFormPtr CreateVehicleLvup(int eventID, int modelID, const String& rep) {
  return std::make_shared<GameEventForm>(eventID, GAME_EVENT_MODE_VEHICLE_LVUP, modelID, 0, 0, rep);
}

}  // namespace orvanta
