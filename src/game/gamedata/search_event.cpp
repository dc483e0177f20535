/*
 * Turns a table row into what a search event shows, demands and does. `GetEventObj` makes the
 * objects, `Draw` paints one of them, `CheckTerm` compares the conditions with the player's tools,
 * and `AddCommand` translates a script into calls on a `SearchCourse`. Scripts stay as rows of
 * integers whose first value is the kind, which settles what the values after it mean. The event
 * itself saves just `exeNum_`; its objects have their own form of ten integers, written by
 * `ToInts` and read by `FromInts`.
 */
#include "game/gamedata/search_event.h"

#include "framework/core/exceptions.h"
#include "framework/core/stream_util.h"
#include "framework/draw/graphics.h"
#include "framework/draw/resource_manager.h"
#include "framework/draw/seb.h"
#include "game/gamedata/area.h"
#include "game/gamedata/character.h"
#include "game/gamedata/course.h"
#include "game/gamedata/enemy.h"
#include "game/gamedata/fix_event.h"
#include "game/gamedata/group.h"
#include "game/gamedata/island.h"
#include "game/gamedata/string_array_stream.h"
#include "game/gamedata/survival.h"
#include "game/gameutil/numbers.h"
#include "game/gameutil/random.h"
#include "game/state/app_data.h"
#include "game/world/search_course.h"
#include "generated/res_body.h"
#include "generated/res_com.h"
#include "generated/res_enemy.h"
#include "generated/res_game.h"
#include "generated/res_mokiran.h"

namespace orvanta::data {
namespace {

/// The places of a shown object's ints in a save.
enum Slot : int {
  // The order is the save layout. `ToInts` lists its values by position and `FromInts` picks them
  // by slot, so a change here has to be made in both, and a new slot before `OBJ_END` makes
  // `FromInts` refuse the shorter lists of older saves.
  OBJ_TYPE,
  OBJ_X,
  OBJ_Y,
  OBJ_FRAME,
  OBJ_INDEX,
  OBJ_SHOW,
  OBJ_STATE,
  OBJ_VIEW_AREA,
  OBJ_NAZO_TYPE,
  OBJ_CAUGHT,
  OBJ_END
};

/// The animations of the effect set with which the tools break things.
constexpr int HAMMER_EFFECT = 34;
constexpr int HATCHET_EFFECT = 32;
constexpr int GRASS_EFFECT = 44;

// Lets a row leave out trailing values, which then count as 0.
int Operand(const Vector<int>& row, int index) { return row.HasIndex(index) ? row[index] : 0; }

/// The frames of the search-object animation, by kind.
int ObjectFrame(int type) {
  switch (type) {
    case SearchEvent::SHOW_OBJ_ROCK:
      return 0;
    case SearchEvent::SHOW_OBJ_WOOD:
      return 1;
    case SearchEvent::SHOW_OBJ_BURIED:
      return 2;
    case SearchEvent::SHOW_GROW:
      return 3;
    case SearchEvent::SHOW_HEAL_SPOT:
      return 4;
    case SearchEvent::SHOW_OBJ_GRASS:
      return 5;
    // Of the kinds that `Draw` passes in, just the cave ends up here.
    default:
      return 6;
  }
}

/// A star for each rank above the first, over what only a stronger tool can break.
void DrawStar(Graphics& g, int rank, int x, int y) {
  // Ranks count from 0: rank 0 draws nothing, and rank 1 draws frame 2.
  if (rank + 1 >= 2) apdat().resCom_->DrawSeb(g, x, y, RESCOM_SEB_STAR, rank + 1);
}

void DrawGrowth(Graphics& g, const Area& area, int x, int y) {
  DrawNumImage(g, RESCOM_SEB_NUM2, area.lv_, x + 11, y - 22, 0, 4);
  const int next = area.GetNextExp();
  // An area with no next level has `next` 0, which must not reach the division.
  const int percent = next == 0 ? 0 : area.GetNowExp() * 100 / next;
  // The gauge is 11 pixels high at most and rounds down: 30 of 60 is 50 percent and 5 pixels,
  // while anything under 10 percent draws no bar.
  const int height = percent < 1 ? 0 : std::min(percent, 100) * 11 / 100;
  if (height == 0) return;
  g.SetColor(0xFF08BD5F);
  g.FillRect(x + 11, y - height - 12, 3, height);
  // The lighter part leaves one dark row above and below it and a dark column on its right, so a
  // bar of 1 or 2 pixels has no room for it.
  if (height < 3) return;
  g.SetColor(0xFF73F564);
  g.FillRect(x + 11, y - height - 11, 2, height - 2);
}

// A tool has to be found and unbroken for every kind of condition, but its level counts just for
// digging and breaking. Against rank 2, a tool of level 1 fails and one of level 2 passes. A
// failure by level also calls the star event, so asking is not without effect.
bool ToolFits(const Vector<int>& row, int rank) {
  const Survival& tool = apdat().survivalList_[row[1]];
  if (!tool.IsFound() || tool.IsBroken()) return false;
  if (row[0] != SearchEvent::TERM_DIG_CHECK && row[0] != SearchEvent::TERM_BREAK_CHECK) return true;
  if (tool.lv_ >= rank) return true;
  apdat().eventList_[EV_FIRST_NOT_BREAK_STAR].ExeEvent();
  return false;
}

/// What the table gave for a list that it must not leave absent.
const Vector<Vector<int>>& Required(const OptionalArray<Vector<int>>& rows, const char* what) {
  // An absent list throws, but one that is present and empty is accepted.
  if (!rows) throw FormatException(String("the search event has no ") + what);
  return *rows;
}

}  // namespace

Vector<int> SearchEvent::Object::ToInts() const {
  // `inView` is stored the other way round: 0 means in view.
  return {type, x, y, frame, index, hidden ? 1 : 0, revealed ? 1 : 0, inView ? 0 : 1, nazoType, freed ? 1 : 0};
}

SearchEvent::Object SearchEvent::Object::FromInts(const Vector<int>& ints) {
  // A longer list is accepted and its extra values are ignored.
  if (ints.Size() < OBJ_END) throw FormatException(String("an object is 10 values, not ") + ints.Size());
  return {.type = ints[OBJ_TYPE],
          .x = ints[OBJ_X],
          .y = ints[OBJ_Y],
          .frame = ints[OBJ_FRAME],
          .index = ints[OBJ_INDEX],
          .hidden = ints[OBJ_SHOW] == 1,
          .revealed = ints[OBJ_STATE] != 0,
          .inView = ints[OBJ_VIEW_AREA] == 0,
          .nazoType = ints[OBJ_NAZO_TYPE],
          .freed = ints[OBJ_CAUGHT] != 0};
}

std::shared_ptr<SearchEvent> SearchEvent::UnPack(const String& s) {
  StringArrayStream fields(s);
  auto row = std::make_shared<SearchEvent>();
  row->id_ = fields.GetInt();
  row->oneLimit_ = fields.GetByte();
  // Absent objects simply mean that nothing is shown. The four scripts below keep the difference
  // between absent and empty, so a missing one does not fail here but when it is first used.
  row->showObj_ = OrEmpty(fields.GetDoubleArray());
  row->findScript_ = fields.GetDoubleArray();
  row->termScript_ = fields.GetDoubleArray();
  row->trueScript_ = fields.GetDoubleArray();
  row->falseScript_ = fields.GetDoubleArray();
  return row;
}

void SearchEvent::Save(OutputStream& os) const { StreamUtil::WriteInt(os, exeNum_); }

void SearchEvent::Load(InputStream& stream) { exeNum_ = StreamUtil::ReadInt(stream); }

Vector<SearchEvent::Object> SearchEvent::GetEventObj(int ofx, int ofy) const {
  Vector<Object> objects;
  for (const Vector<int>& row : showObj_) {
    Object object{.type = row[0], .x = ofx, .y = ofy};
    // Figures name what they show first; the rest begin with their offset.
    const bool figure = object.type == SHOW_ENEMY || object.type == SHOW_CAUGHT || object.type == SHOW_CHARACTER;
    const bool placed =
        figure || object.type == SHOW_CASKET || object.type == SHOW_MOKIRAN || object.type == SHOW_WOOD_CASKET;
    // From (100, 50), both {SHOW_CASKET, 12, -8} and {SHOW_ENEMY, 7, 12, -8} end up at (112, 42);
    // the enemy's 7 is its index. Kinds that are not `placed` stay at the given point, whatever
    // else their row holds.
    const int offset = figure ? 2 : 1;
    if (figure) object.index = row[1];
    if (placed) {
      object.x += Operand(row, offset);
      object.y += Operand(row, offset + 1);
    }
    if (object.type == SHOW_OBJ_NAZO_ICON) {
      // Drawn once and kept in the object, so the icon doesn't change from frame to frame or after
      // loading.
      object.nazoType = GetRandInt(apdat().resGame_->seb[RESGAME_SEB_NAZO_ICON]->GetMaxFrame());
    }
    objects.Add(object);
  }
  return objects;
}

void SearchEvent::Draw(Graphics& g, const Object& obj, int ofx, int ofy, const Course& course) {
  if (obj.hidden) return;
  const AppData& app = apdat();
  const Area* area = course.GetArea();
  // A course without an area counts as rank 0, so no stars are drawn.
  const int rank = area ? area->GetRankLv() : 0;
  const int x = ofx + obj.x;
  const int y = ofy + obj.y;
  const ResourceManager& game = *app.resGame_;
  switch (obj.type) {
    case SHOW_OBJ_NAZO_ICON:
      // Here `frame` moves the icon downwards; the picture is chosen by `nazoType`.
      if (obj.revealed) game.DrawSeb(g, x, y + obj.frame + 3, RESGAME_SEB_NAZO_ICON, obj.nazoType);
      break;
    case SHOW_OBJ_BURIED:
      if (!obj.revealed) break;
      // `frame` shifts the buried object too, while its star keeps a fixed height.
      game.DrawSeb(g, x, y + obj.frame, RESGAME_SEB_SEARCH_OBJ, ObjectFrame(obj.type));
      DrawStar(g, rank, x, y - 10);
      break;
    case SHOW_OBJ_ROCK:
    case SHOW_OBJ_WOOD:
      game.DrawSeb(g, x, y, RESGAME_SEB_SEARCH_OBJ, ObjectFrame(obj.type));
      DrawStar(g, rank, x, y - 25);
      break;
    case SHOW_OBJ_GRASS:
      game.DrawSeb(g, x, y, RESGAME_SEB_SEARCH_OBJ, ObjectFrame(obj.type));
      DrawStar(g, rank, x, y - 15);
      break;
    case SHOW_HEAL_SPOT:
    case SHOW_OBJ_CAVE:
      game.DrawSeb(g, x, y, RESGAME_SEB_SEARCH_OBJ, ObjectFrame(obj.type));
      break;
    case SHOW_GROW:
      game.DrawSeb(g, x, y, RESGAME_SEB_SEARCH_OBJ, ObjectFrame(obj.type));
      if (area) DrawGrowth(g, *area, x, y);
      break;
    case SHOW_ENEMY: {
      Enemy& species = app.enemyList_[obj.index];
      species.Draw(g, x, y, 0, RESENEMY_SEB_WALK_DOWN, obj.frame, species.workFlash_ > 0, true, false);
      break;
    }
    case SHOW_CAUGHT:
      app.charList_[obj.index].Draw(g, x, y, obj.freed ? RESBODY_SEB_TALK_WAIT : RESBODY_SEB_CAUGHT, obj.frame);
      // The icon over a captive bobs by one pixel: frames 0 to 3 draw it at y - 19, frames 4 to 7
      // at y - 20, and so on until the captive is freed.
      if (!obj.freed) app.resCom_->DrawSeb(g, x, y - 19 - (obj.frame / 4) % 2, RESCOM_SEB_FEEL_ICON, 0);
      break;
    case SHOW_CASKET:
      game.DrawSeb(g, x, y, RESGAME_SEB_CASKET, obj.frame);
      break;
    case SHOW_MOKIRAN:
      app.resMokiran_->DrawSeb(g, x, y, obj.freed ? RESMOKIRAN_SEB_STAND : RESMOKIRAN_SEB_TRAPPED);
      break;
    case SHOW_CHARACTER:
      app.charList_[obj.index].Draw(g, x, y, RESBODY_SEB_TALK_WAIT, obj.frame);
      break;
    case SHOW_WOOD_CASKET:
      game.DrawSeb(g, x, y, RESGAME_SEB_CASKET_WOOD, obj.frame);
      break;
    default:
      break;
  }
}

// All tool conditions must hold, and an empty list passes. The first failure ends the loop, so one
// call raises the star event at most once.
bool SearchEvent::CheckTerm(const Course& course) const {
  const Area* area = course.GetArea();
  const int rank = area ? area->GetRankLv() : 0;
  for (const Vector<int>& row : Required(termScript_, "conditions")) {
    // Relies on the enum keeping every tool condition between these two; other kinds are passed
    // over and can't fail the check.
    if (row[0] < TERM_DIG_CHECK || row[0] > TERM_SLEEP_CHECK) continue;
    if (!ToolFits(row, rank)) return false;
  }
  return true;
}

bool SearchEvent::CheckTerm(const SearchCourse& searchCourse) const { return CheckTerm(searchCourse.GetCourse()); }

// Rows are handled in script order. Operands are read straight from the row, without the default
// of 0 that `Operand` gives, so each row must be as long as its kind needs.
void SearchEvent::AddCommand(SearchCourse& area, const OptionalArray<Vector<int>>& script) {
  for (const Vector<int>& row : Required(script, "script")) {
    switch (row[0]) {
      case EVENT_TYPE_EMOTION_ICON:
        area.AddCommandEmotion(row[1]);
        break;
      case EVENT_TYPE_WAIT:
        area.AddCommandWait(row[1]);
        break;
      case EVENT_TYPE_SEARCH_BATTLE:
        area.AddCommandSearchBattle();
        break;
      case EVENT_TYPE_GET_POINT:
        area.AddCommandGetPoint();
        break;
      case EVENT_TYPE_CASKET:
      case EVENT_TYPE_SHOVEL:
        area.AddCommandShovel();
        break;
      case EVENT_TYPE_EX_BATTLE:
        area.AddCommandBattle(row[1], -1);
        break;
      case EVENT_TYPE_CHAR_FREE:
        area.AddCommandCharFree();
        break;
      case EVENT_TYPE_CHAR_TALK:
        // The operands change places: {EVENT_TYPE_CHAR_TALK, 4, 9} calls with (9, 4).
        area.AddCommandTalkChar(row[2], row[1]);
        break;
      case EVENT_TYPE_RESCUE_EVENT:
        area.AddCommandResucueEvent(row[1], row[2]);
        break;
      case EVENT_TYPE_CALL_EVENT:
        area.AddCommandCallEvent(row[1]);
        break;
      case EVENT_TYPE_END_SEARCH:
        area.AddCommandSearchEnd();
        break;
      case EVENT_TYPE_HAMMER:
        // Hammer, hatchet and grass share this command and differ just in the effect played.
        area.AddCommandDestructObj(HAMMER_EFFECT);
        break;
      case EVENT_TYPE_HATCHET:
        area.AddCommandDestructObj(HATCHET_EFFECT);
        break;
      case EVENT_TYPE_USE_ITEM_GROW:
        area.AddCommandCheckGrow();
        break;
      case EVENT_TYPE_FLYING_OBJ:
        area.AddCommandFlyingObj(row[1]);
        break;
      case EVENT_TYPE_EX_CASKET:
        // Set on the course at once instead of being passed with the command, so the field holds
        // the info of the latest such row.
        area.casketInfo_ = Course::GetInfo(row);
        area.AddCommandOpenExCasket();
        break;
      case EVENT_TYPE_TALK_ENEMY:
        // The group is resolved to its leader now, while the script is being translated.
        area.AddCommandEnemy(row[1], apdat().groupList_[row[2]].GetGroupLeader());
        break;
      case EVENT_TYPE_SLEEP:
        area.AddCommandSleep();
        break;
      case EVENT_TYPE_USE_ITEM:
        area.AddCommandUseItem(row[1], row[2]);
        break;
      case EVENT_TYPE_BATTLE:
        area.AddCommandNormalBattle();
        break;
      case EVENT_TYPE_IGNORE:
        area.AddCommandIgnore();
        break;
      case EVENT_TYPE_DETOUR:
        area.AddCommandDetour();
        break;
      case EVENT_TYPE_GRASS:
        area.AddCommandDestructObj(GRASS_EFFECT);
        break;
      case EVENT_TYPE_ADD_ACHIEVE:
        area.AddAchievePoint(Island::COL_EVENT);
        break;
      case EVENT_TYPE_TALK:
        area.AddCommandTalk(row[1]);
        break;
      case EVENT_TYPE_RESERVE_CASKET:
        // Points carry two values after their type, the other types one. The range test below
        // depends on the enum order from item to money, and a type outside it adds no casket.
        if (row[1] == Course::GET_EVENT_TYPE_POINT) {
          area.AddCommandAddReserveCasket({Course::GET_EVENT_TYPE_POINT, row[2], row[3]});
        } else if (row[1] >= Course::GET_EVENT_TYPE_ITEM && row[1] <= Course::GET_EVENT_TYPE_MONEY) {
          area.AddCommandAddReserveCasket({row[1], row[2]});
        }
        break;
      default:  // EVENT_TYPE_NONUSE_ITEM_GROW and anything unknown queue nothing.
        break;
    }
  }
}

}  // namespace orvanta::data
