// A person's making, saving, frame and simple queries.

#include "game/island/human.h"

#include <climits>
#include <cmath>
#include <exception>

#include "framework/core/config.h"
#include "framework/core/exceptions.h"
#include "framework/core/log.h"
#include "framework/core/property.h"
#include "framework/core/stream_util.h"
#include "framework/draw/resource_manager.h"
#include "game/gamedata/character.h"
#include "game/gamedata/chip_model.h"
#include "game/gamedata/enemy.h"
#include "game/gameutil/isometric.h"
#include "game/gameutil/maths.h"
#include "game/gameutil/save_arrays.h"
#include "game/island/map.h"
#include "game/state/app_data.h"
#include "game/state/player.h"
#include "game/state/save_slots.h"

namespace orvanta {
namespace {

constexpr int AREA_SIZE = 3;
/// A jump further than this shows at once rather than smoothed.
constexpr float SMOOTH_LIMIT_X = 6;
// RecordPosition compares these limits with the distance from the average to the new position,
// which is half the step. Smoothing in y therefore stops at steps over 6 pixels, and in x at steps
// over 12.
constexpr float SMOOTH_LIMIT_Y = 3;
constexpr int WALK_ON_WATER = 17;
constexpr int CREATURE_WALK = 1;

// Starts again at 0 after INT_MAX - 1, so a counter that begins at 0 never reaches signed
// overflow, which is undefined in C++.
int Wrap(int value) { return value == INT_MAX - 1 ? 0 : value + 1; }

int HeightOf(const MapChip* chip) { return chip == nullptr ? 0 : data::ChipModel::heightList[chip->GetHeight()]; }

int RoundHalfAway(float value) {
  float rounded = value;
  const float fraction = value - std::trunc(value);
  if (fraction >= 0.5F) rounded += 1;
  if (fraction <= -0.5F) rounded -= 1;
  return static_cast<int>(rounded);
}

/// The shortest record of each opcode, as its builder makes it; a loaded command must be at least that long.
int RecordLength(int opcode) {
  // The lengths count the opcode itself, which is element 0. An opcode without a case needs
  // nothing more than that.
  switch (opcode) {
    case Human::SCR_MOVE:
      return 4;
    case Human::SCR_MOVE_STEP:
    case Human::SCR_MOVE_ROUTE:
      return 5;
    case Human::SCR_ROTATE:
    case Human::SCR_STATE:
    case Human::SCR_FUKIDASHI:
    case Human::SCR_WORK:
    case Human::SCR_BUILD:
    case Human::SCR_VISIT_QUEUE:
    case Human::SCR_VISIT_HOTEL:
      return 3;
    case Human::SCR_WAIT:
      return 3;
    case Human::SCR_ANIMATION:
    case Human::SCR_KYORO_KYORO:
    case Human::SCR_REST_HOUSE:
    case Human::SCR_DOJO:
      return 4;
    case Human::SCR_FIND_HARVEST_ICON:
    case Human::SCR_PLACE_ANIME:
    case Human::SCR_REPAIR_SURVIVAL:
    case Human::SCR_VISIT_ACTION:
      return 5;
    case Human::SCR_HARVEST:
    case Human::SCR_NO_HOUSE_REST:
    case Human::SCR_CARRY_HARVEST:
    case Human::SCR_BALLOON_FLOAT_TO_MOVE:
    case Human::SCR_MAP_MOVE_BALLOON:
    case Human::SCR_BALLOON_ARRIVE_DOWN:
    case Human::SCR_VOMELMAN_FLOAT_TO_MOVE:
      return 6;
    case Human::SCR_ENEMY_REST_HEAL:
      return 9;
    case Human::SCR_HIDE:
    case Human::SCR_CHANGE_MOVE_STATE:
    case Human::SCR_SET_PROCESS_STEP:
    case Human::SCR_START_SEARCH:
    case Human::SCR_GO_PORT:
    case Human::SCR_ISLAND_OUT:
    case Human::SCR_SET_MAP_MOVE_MODE:
    case Human::SCR_SET_VEHICLE:
    case Human::SCR_ADD_MONEY:
    case Human::SCR_ADD_HARVEST_MONEY:
      return 2;
    default:
      return 1;
  }
}

// `what` is put into the message as it stands. The throw ends the load where it is, with the
// person only partly filled in.
void CheckRange(bool ok, const char* what) {
  if (!ok) throw IllegalFileException(String("A person's ") + what + " is out of range.");
}

/// Whether `seb` is no pose, or one of the animations of a person of kind `type`. A game of rules alone has none to
/// look in, and then any pose may be drawn later.
bool IsPoseOrNone(int type, int seb) {
  // The kind picks the picture set, so `type_` must be loaded and checked before any pose is.
  const ResourceManager* poses = type == Human::TYPE_ENEMY ? apdat().resEnemy_.get() : apdat().resBody_.get();
  return seb == -1 || (seb >= 0 && (poses == nullptr || poses->seb.HasIndex(seb)));
}

}  // namespace

Human::Human(int type, int charaIndex) {
  Vector<int>& ints = apdat().save_->ints;
  // The person takes the counter's present value, and only then does the counter move on for the
  // next one.
  id_ = ints[SAVEI_HUMAN_COUNT];
  // The counter is left at the next id that nobody has.
  const auto taken = [](int id) {
    for (const Vector<HumanPtr>& people : apdat().humans_) {
      for (const HumanPtr& human : people) {
        if (human->id_ == id) return true;
      }
    }
    return false;
  };
  // The counter must advance at least once, because this person is not listed yet and `taken`
  // would not find its id. With the counter at 7 and an 8 already listed, this person gets 7 and
  // the counter ends at 9.
  do {
    ints[SAVEI_HUMAN_COUNT] = ints[SAVEI_HUMAN_COUNT] == INT_MAX - 1 ? 0 : ints[SAVEI_HUMAN_COUNT] + 1;
  } while (taken(ints[SAVEI_HUMAN_COUNT]));

  dir_ = DIR_DOWN;
  characterIndex_ = charaIndex;
  type_ = type;
  // `charaIndex` must be a row of the characters for these two kinds. A creature's stamina stays
  // at 0 here.
  if (type == TYPE_RESIDENT || type == TYPE_GUEST) moveHP_ = apdat().charList_[charaIndex].workPowDef_;
  RecordPosition();
}

// Leaves `map_` and the person's place in its list alone; taking it off the list is up to
// UpdateAll or the caller.
void Human::Dispose() {
  state_ = STATE_REMOVED;
  script_.Clear();
  lastPosition_.reset();
}

// ---- Saving.

void Human::Save(OutputStream& os) const {
  using namespace StreamUtil;
  // The stream carries no field names, so Load must read the same fields in this order and with
  // the same widths. A change here needs its twin there.
  WriteInt(os, id_);
  WriteShort(os, characterIndex_);
  WriteByte(os, type_);
  for (const float value : {x_, y_, vx_, vy_}) WriteFloat(os, value);
  WriteByte(os, dir_);
  WriteInt(os, frame_);
  WriteInt(os, flag_);
  WriteInt(os, drawH_);
  WriteInt(os, overwriteSeb_);
  WriteByte(os, hide_);
  WriteInt(os, hideCount_);
  WriteInt(os, state_);
  // Pointers cannot be saved, so the map goes out as its index, or -1 for none, and
  // DeserializeFinal turns it back into a pointer.
  WriteInt(os, map_ ? player().MapIndexOf(map_.get()) : -1);
  WriteInt(os, moveState_);
  WriteInt(os, processStep_);
  WriteInt(os, fukidashiTime_);
  WriteInt(os, fukidashiTimeMax_);
  WriteInt(os, fukidashiNo_);
  Lib::WriteCommands(os, script_);
  WriteInt(os, moveHP_);
  WriteShort(os, homeX_);
  WriteShort(os, homeY_);
  if (type_ == TYPE_RESIDENT || type_ == TYPE_ENEMY) {
    WriteShort(os, workX_);
    WriteShort(os, workY_);
    Vector<Vector<int8_t>> area;
    for (const auto& row : workArea_) area.Add(Vector<int8_t>(row.begin(), row.end()));
    Lib::WriteByteDoubleArray(os, area);
    WriteByte(os, workMode_);
    WriteInt(os, workerSeb_);
    WriteInt(os, workerFrame_);
    WriteInt(os, workChipModelID_);
    // No effect is written as an absent array, and Load then resets the optional.
    if (workGetEffect_) {
      Lib::WriteIntDoubleArray(os, *workGetEffect_);
    } else {
      Lib::WriteAbsentArray(os);
    }
    WriteByte(os, mapMoveMode_);
    WriteShort(os, shopHarvest_);
    WriteByte(os, firstGetHouse_);
    WriteByte(os, vehicleType_);
  }
  if (type_ == TYPE_ENEMY) WriteInt(os, enemyModel_ ? player().enemyBox_.IndexOf(enemyModel_) : -1);
  if (type_ == TYPE_GUEST) {
    WriteShort(os, guestMoveCount_);
    WriteInt(os, guestVehicleModelID_);
    WriteInt(os, guestActHistory_.Size());
    for (const Point cell : guestActHistory_) {
      const int16_t pair[] = {static_cast<int16_t>(cell.x), static_cast<int16_t>(cell.y)};
      Lib::WriteShortArray(os, pair);
    }
    WriteShort(os, visitModelID_);
    WriteShort(os, visitChipAx_);
    WriteShort(os, visitChipAy_);
    WriteShort(os, visitQueueIndex_);
    WriteByte(os, visitQueueDir_);
  }
}

void Human::Load(InputStream& in) {
  using namespace StreamUtil;
  id_ = ReadInt(in);
  characterIndex_ = ReadShort(in);
  type_ = ReadByte(in);
  // Checked before anything else uses it, because the kind decides which tables the later checks
  // look in and which blocks follow in the stream.
  CheckRange(type_ >= TYPE_RESIDENT && type_ < TYPE_END, "kind");
  // Residents and guests are always someone; a creature's person is its creature.
  if (type_ != TYPE_ENEMY) CheckRange(apdat().charList_.Has(characterIndex_), "character");
  x_ = Lib::ReadSavedFloat(in);
  y_ = Lib::ReadSavedFloat(in);
  vx_ = Lib::ReadSavedFloat(in);
  vy_ = Lib::ReadSavedFloat(in);
  dir_ = ReadByte(in);
  CheckRange(dir_ >= DIR_UP && dir_ <= DIR_LEFT, "direction");
  frame_ = ReadInt(in);
  flag_ = ReadInt(in);
  drawH_ = ReadInt(in);
  overwriteSeb_ = ReadInt(in);
  CheckRange(IsPoseOrNone(type_, overwriteSeb_), "pose");
  hide_ = ReadByte(in);
  hideCount_ = ReadInt(in);
  state_ = ReadInt(in);
  // The index waits here until DeserializeFinal, which looks the map up.
  mapIndexTmp_ = ReadInt(in);
  CheckRange(mapIndexTmp_ >= -1 && mapIndexTmp_ < Player::MAP_END, "map");
  moveState_ = ReadInt(in);
  processStep_ = ReadInt(in);
  fukidashiTime_ = ReadInt(in);
  fukidashiTimeMax_ = ReadInt(in);
  fukidashiNo_ = ReadInt(in);
  CheckRange(fukidashiNo_ == -1 || AppData::BalloonTexts.HasIndex(fukidashiNo_), "balloon");
  script_ = Lib::ReadCommands(in);
  for (int i = 0; i < script_.Size(); ++i) {
    CheckRange(script_[i].Size() >= RecordLength(script_[i][0]), "command");
  }
  moveHP_ = ReadInt(in);
  homeX_ = ReadShort(in);
  homeY_ = ReadShort(in);
  if (type_ == TYPE_RESIDENT || type_ == TYPE_ENEMY) {
    workX_ = ReadShort(in);
    workY_ = ReadShort(in);
    const Vector<Vector<int8_t>> area = Lib::OrEmpty(Lib::ReadByteDoubleArray(in));
    for (int row = 0; row < AREA_SIZE; ++row) {
      for (int column = 0; column < AREA_SIZE; ++column) {
        // A cell that the saved array lacks counts as yet to try. With only two saved rows, the
        // whole third row becomes 1.
        workArea_[row][column] = area.HasIndex(row) && area[row].HasIndex(column) ? area[row][column] : 1;
      }
    }
    workMode_ = ReadByte(in);
    workerSeb_ = ReadInt(in);
    workerFrame_ = ReadInt(in);
    CheckRange(IsPoseOrNone(type_, workerSeb_), "pose");
    workChipModelID_ = ReadInt(in);
    if (Lib::SavedRows<int> effect = Lib::ReadIntDoubleArray(in)) {
      workGetEffect_ = Lib::OrEmpty(std::move(effect));
    } else {
      workGetEffect_.reset();
    }
    mapMoveMode_ = ReadByte(in);
    shopHarvest_ = ReadShort(in);
    CheckRange(shopHarvest_ == -1 || apdat().harvestList_.Has(shopHarvest_), "goods");
    firstGetHouse_ = ReadByte(in);
    vehicleType_ = ReadByte(in);
  }
  if (type_ == TYPE_ENEMY) {
    enemyModelIndexTmp_ = ReadInt(in);
    // Only the lower bound is checked here; DeserializeFinal checks the upper one against the
    // creature box.
    CheckRange(enemyModelIndexTmp_ >= -1, "creature");
  }
  if (type_ == TYPE_GUEST) {
    guestMoveCount_ = ReadShort(in);
    guestVehicleModelID_ = ReadInt(in);
    const int count = Lib::ReadCount(in, 1);
    guestActHistory_.Clear();
    for (int i = 0; i < count; ++i) {
      const Vector<int16_t> pair = Lib::OrEmpty(Lib::ReadShortArray(in));
      // The next line reads elements 0 and 1; further ones are ignored.
      CheckRange(pair.Size() >= 2, "visit");
      guestActHistory_.Add({pair[0], pair[1]});
    }
    visitModelID_ = ReadShort(in);
    visitChipAx_ = ReadShort(in);
    visitChipAy_ = ReadShort(in);
    visitQueueIndex_ = ReadShort(in);
    visitQueueDir_ = ReadByte(in);
  }
  // Without a map yet, the drawn height stays as loaded.
  SetPosition(x_, y_, dir_);
}

// Call it after Load, once the player's creatures and maps are in place. An index of -1 leaves its
// pointer as it was.
void Human::DeserializeFinal() {
  Player& me = player();
  if (enemyModelIndexTmp_ != -1) {
    CheckRange(me.enemyBox_.HasIndex(enemyModelIndexTmp_), "creature");
    enemyModel_ = me.enemyBox_[enemyModelIndexTmp_];
  }
  if (mapIndexTmp_ != -1) map_ = me.GetMap(mapIndexTmp_);
}

// ---- The step.

void Human::UpdateAll() {
  for (Vector<HumanPtr>& people : apdat().humans_) {
    // Everyone in a list decides before anyone in it moves. Both passes run backwards, so removing
    // the person at `i` shifts only those already handled.
    for (int i = people.Size() - 1; i >= 0; --i) {
      // A person's Control may shorten the list, so the index is tested again before each use.
      if (i < people.Size()) people[i]->Control();
    }
    for (int i = people.Size() - 1; i >= 0; --i) {
      if (i >= people.Size()) continue;
      // Held, so that a person who leaves its list in its update is still there for the rest of it.
      const HumanPtr human = people[i];
      const bool stays = human->Update(i);
      human->RecordPosition();
      // The slot is compared because the person may have left the list during its own update.
      // Another person could then stand at `i` and would be removed by mistake.
      if (!stays && i < people.Size() && people[i] == human) people.RemoveElementAt(i);
    }
  }
}

void Human::Control() {
  // A queue with commands in it is an earlier decision still being carried out, so no new one is
  // made.
  if (!map_ || !script_.IsEmpty()) return;
  try {
    if (type_ == TYPE_GUEST) {
      ControlGuest();
    } else {
      ControlChar();
    }
  } catch (const std::exception&) {
    if (Config::DEBUG) Log::Info(String("control err : type=") + type_ + "state=" + state_);
    // Rethrows the same exception, so the log line is the only thing this handler adds.
    throw;
  }
}

bool Human::Update(int index) {
  if (!map_) return true;
  // Runs before the step, so it eases towards the ground under the position drawn last time.
  FollowGround();
  loopFrame_ = Wrap(loopFrame_);
  if (hideCount_ > 0) --hideCount_;
  // Cleared before Script, so a command that holds a special pose must set it again in each
  // update; otherwise the walk takes over below.
  overwriteSeb_ = -1;
  // The timer rises before the test, so a balloon with a time of 3 ends in the third update.
  // Without a balloon the timer stands still.
  if (fukidashiNo_ != -1 && ++fukidashiTime_ >= fukidashiTimeMax_) fukidashiNo_ = -1;
  // A person about to be removed takes no step and does not turn.
  if (!Script(index)) return false;
  if (overwriteSeb_ == -1) AnimateWalk();
  FaceStep();
  x_ += vx_;
  y_ += vy_;
  // A step counts for one update only. It is cleared last because AnimateWalk and FaceStep both
  // read it.
  vx_ = vy_ = 0;
  return true;
}

void Human::FollowGround() {
  // At sea there is no cell of the map to follow, so the easing stops and `drawH_` keeps its
  // value.
  if (mapMoveMode_ == MAP_MOVE_MODE_SEA) {
    rise_ = false;
    riseHeight_ = 0;
    return;
  }
  const Point cell = GetCellLocation(drawX_, drawY_);
  const int height = HeightOf(map_->GetAryMapChip(cell.x, cell.y));
  const int gap = height * HEIGHT_UNIT - drawH_;
  // Half of the gap is closed in each update: from 0 to a height of 8 pixels, `drawH_` goes to
  // 16384, then 24576, then 28672.
  drawH_ += gap / 2;
  // Integer division turns a gap of 1 into a move of 0, so a gap that small would never close and
  // counts as arrived.
  rise_ = gap < -1 || gap > 1;
  riseHeight_ = height;
}

void Human::AnimateWalk() {
  if (vx_ == 0 && vy_ == 0) {
    frame_ = 0;
    return;
  }
  const int seb = type_ == TYPE_ENEMY ? dir_ + CREATURE_WALK : CheckOnWater() ? dir_ + WALK_ON_WATER : dir_;
  const int frames = GetMaxFrame(seb);
  // A length of 0 means there are no animations, and the test keeps it out of the modulo. With 4
  // frames the walk runs 0, 1, 2, 3, 0.
  frame_ = frames > 0 ? (frame_ + 1) % frames : 0;
}

void Human::FaceStep() {
  const float half = GetMoveSpeed() / 2;
  // Steps shorter than half the walking speed keep the old direction. Comparing squares saves a
  // root.
  if (vx_ * vx_ + vy_ * vy_ < half * half) return;
  // `a` and `c` measure the step along the two cell axes, which run aslant on the screen. A step
  // of (2, 1) gives a = 4 and c = 0, so right; (-2, 1) gives a = 0 and c = 2, so down. A tie
  // leaves `dir_` unchanged.
  const float a = vx_ + 2 * vy_;
  const float c = vy_ - vx_ / 2;
  if (std::abs(a) > std::abs(c)) {
    dir_ = a >= 0 ? DIR_RIGHT : DIR_LEFT;
  } else if (std::abs(a) < std::abs(c)) {
    dir_ = c >= 0 ? DIR_DOWN : DIR_UP;
  }
}

void Human::RecordPosition() {
  const PointF now = {x_, y_};
  PointF average = now;
  if (lastPosition_) average = {(lastPosition_->x + now.x) / 2, (lastPosition_->y + now.y) / 2};
  // Keeps the true position, not the average, so the lag does not build up: going from 10 to 14
  // draws 12.
  lastPosition_ = now;
  // Each axis is judged alone. A move from 0 to 10 draws 5, but one from 0 to 20 would draw 10,
  // which is more than 6 away, so it draws 20.
  const float x = std::abs(average.x - x_) > SMOOTH_LIMIT_X ? x_ : average.x;
  const float y = std::abs(average.y - y_) > SMOOTH_LIMIT_Y ? y_ : average.y;
  drawX_ = RoundHalfAway(x);
  drawY_ = RoundHalfAway(y);
}

// ---- Changes.

void Human::SetPosition(float x, float y, int dir) {
  dir_ = dir;
  x_ = x;
  y_ = y;
  // Off the map or without one, the old height is kept.
  if (const MapChip* chip = GetUnderChip()) {
    riseHeight_ = HeightOf(chip);
    drawH_ = riseHeight_ * HEIGHT_UNIT;
    rise_ = true;
  }
  // Forgets the old place, so that RecordPosition does not draw the person halfway between it and
  // the new one.
  lastPosition_.reset();
  RecordPosition();
}

// The queue is left as it is, so commands already in it still run in the new state.
void Human::ChangeState(int state) {
  frame_ = 0;
  state_ = state;
  processStep_ = 0;
}

void Human::SetFukidashi(int id, int time) {
  fukidashiTime_ = 0;
  fukidashiTimeMax_ = time;
  fukidashiNo_ = id;
}

void Human::ClearFukidashi() {
  overwriteSeb_ = -1;
  fukidashiNo_ = -1;
}

// ---- Queries.

bool Human::IsLeader() const { return apdat().player_ && player().human_.get() == this; }

// Uses the true position, whereas FollowGround uses the drawn one; the two can name different
// cells during a step.
MapChip* Human::GetUnderChip() const {
  if (!map_) return nullptr;
  const Point cell = GetCellLocation(x_, y_);
  return map_->GetAryMapChip(cell.x, cell.y);
}

bool Human::CheckOnWater() const {
  const MapChip* chip = GetUnderChip();
  // A river cell counts only when it has a `building_` whose IsBuild() is false.
  return chip != nullptr && chip->building_ && !chip->building_->IsBuild() &&
         chip->GetModel().CheckType(data::ChipModel::TYPE_RIVER);
}

bool Human::CheckOnSea() const {
  const MapChip* chip = GetUnderChip();
  return chip != nullptr && (chip->GetModel().CheckType(data::ChipModel::TYPE_SEA) ||
                             chip->GetModel().CheckType(data::ChipModel::TYPE_PERFECT_BLUE));
}

data::Character* Human::GetCharacter() const {
  // A creature's `characterIndex_` is no row of the characters, so looking it up could give an
  // unrelated one.
  return characterIndex_ == -1 || type_ == TYPE_ENEMY ? nullptr : apdat().charList_.Find(characterIndex_);
}

int Human::GetMaxFrame(int seb) const {
  // A game of rules alone has no pictures, and so no animations.
  const ResourceManager* set = type_ == TYPE_ENEMY ? apdat().resEnemy_.get() : apdat().resBody_.get();
  // With pictures loaded, `seb` must be an animation of the set, so -1 for no pose must not be
  // passed in.
  return set == nullptr ? 0 : set->seb[seb]->GetMaxFrame();
}

int Human::SearchScript(int id) const {
  for (int i = 0; i < script_.Size(); ++i) {
    // Element 0 is the opcode. The search runs from the front, so of several matches the one due
    // first is found.
    if (script_[i][0] == id) return i;
  }
  return -1;
}

}  // namespace orvanta
