/*
 * Plays sprite animations from small scripts of ints. `UnPack` fills `scriptData_`, `PushScript`
 * copies that into `script_`, and each `Updata` takes commands off the front of `script_` until a
 * wait holds it up. Commands that show a sprite become entries in `effect_`, which `UpdataEffect`
 * moves on and drops when they are done, and which `DrawEffect` draws without changing them.
 * Commands and entries are both plain rows of ints, so the slot numbers below must agree with the
 * operand order of the `AddCommand…` methods and with saved games.
 */
#include "game/gamedata/skill_effect.h"

#include "framework/core/exceptions.h"
#include "framework/core/stream_util.h"
#include "framework/render/graph.h"
#include "game/app/my_config.h"
#include "game/battle/battle_form.h"
#include "game/gamedata/row_fields.h"
#include "game/gameutil/save_arrays.h"
#include "game/screens/main/map_effects.h"
#include "game/state/app_data.h"

namespace orvanta::data {
namespace {

using Row = Vector<int>;

constexpr int EASING = 80;
// The curve's parameter at its end point, so positions along it are fractions of 4096.
constexpr int BEZIER_END = 4096;
constexpr int FLASH_FRAMES = 2;

/// The length of each kind of command, its kind included.
const Vector<int> COMMAND_LENGTHS = {4, 2, 8, 1, 7, 9};

// The slots of the entries on show, which are saved as they are. All have their kind and animation first.
constexpr int KIND = 0;
constexpr int SEB = 1;
struct Plain {
  enum : int { X = 2, Y, FRAME, STARTED };
};
// The command fills slots 0 to 7. `Script` appends the start position again in 8 and 9, which is
// why the step is at 10.
struct StopMove {
  enum : int { FRAME = 2, LENGTH, START_X, START_Y, END_X, END_Y, STEP = 10 };
};
struct Move {
  enum : int { LENGTH = 2, START_X, START_Y, END_X, END_Y, STEP, FRAME };
};
struct Curve {
  enum : int { LENGTH = 2, START_X, START_Y, CONTROL_X, CONTROL_Y, END_X, END_Y, STEP, FRAME };
};

/// An entry is its command under another kind, followed by its counters.
Row MakeEntry(int kind, Row command, std::initializer_list<int> counters) {
  // The two enums number their kinds differently: `SCR_SEB_MOVE` is 4 but `EFF_TYPE_SEB_MOVE` is
  // 2. The command arrives by value, so the script's own row stays as it was.
  command[KIND] = kind;
  command.AddAll(counters);
  return command;
}

// Wraps to 0 after the last frame. The lower bound of 1 avoids a remainder by zero when an
// animation has no frames.
void NextFrame(Row& entry, int slot) { entry[slot] = (entry[slot] + 1) % std::max(GetEffectMaxFrame(entry[SEB]), 1); }

/// Moves an entry on, and tells whether it is still on show.
bool Advance(Row& entry, bool& hit) {
  switch (entry[KIND]) {
    case SkillEffect::EFF_TYPE_SEB:
      // The first update only marks the sprite as started, so that frame 0 gets drawn. With 5
      // frames it is drawn for five updates, and the sixth wraps the frame to 0 and removes it.
      if (std::exchange(entry[Plain::STARTED], 1) == 0) return true;
      // This tests the frame drawn last time, before moving on. It assigns even when false, so a
      // later call in the same update can overwrite an earlier hit.
      hit = CheckEffectHit(entry[SEB], entry[Plain::FRAME]);
      NextFrame(entry, Plain::FRAME);
      return entry[Plain::FRAME] != 0;
    case SkillEffect::EFF_TYPE_STOP_MOVE:
      // The step is compared before it is raised, so a length of 10 keeps the sprite for 11
      // updates, drawn at steps 1 to 11. The animation frame stays fixed, unlike in the two kinds
      // below.
      return entry[StopMove::STEP]++ <= entry[StopMove::LENGTH];
    case SkillEffect::EFF_TYPE_SEB_MOVE:
      NextFrame(entry, Move::FRAME);
      return entry[Move::STEP]++ <= entry[Move::LENGTH];
    case SkillEffect::EFF_TYPE_BEZIER:
      NextFrame(entry, Curve::FRAME);
      return entry[Curve::STEP]++ <= entry[Curve::LENGTH];
    default:
      return true;
  }
}

template <typename Slots>
Point EasedPlace(const Row& entry) {
  const auto ease = [&](int from, int to) {
    return Graph::Easing(entry[from], entry[to], entry[Slots::LENGTH], entry[Slots::STEP], EASING);
  };
  return {ease(Slots::START_X, Slots::END_X), ease(Slots::START_Y, Slots::END_Y)};
}

Point CurvePlace(const Row& entry) {
  // The whole-number division comes first, so each step adds the same amount: a length of 30 gives
  // 136 a step. A length of 0 is taken as 1 to avoid dividing by zero.
  const int t = BEZIER_END / std::max(entry[Curve::LENGTH], 1) * entry[Curve::STEP];
  const auto at = Graph::Bezier(entry[Curve::START_X], entry[Curve::START_Y], entry[Curve::CONTROL_X],
                                entry[Curve::CONTROL_Y], entry[Curve::END_X], entry[Curve::END_Y], t);
  return {at.x, at.y};
}

void WriteRows(OutputStream& os, const Vector<Row>& rows) {
  StreamUtil::WriteInt(os, rows.Size());
  for (const Row& row : rows) Lib::WriteIntArray(os, row);
}

// Mirrors `WriteRows`: a count, then one array for each row. An absent array becomes an empty row,
// so the rows after it keep their places.
Vector<Row> ReadRows(InputStream& stream) {
  Vector<Row> rows;
  for (int left = StreamUtil::ReadInt(stream); left > 0; --left) rows.Add(Lib::OrEmpty(Lib::ReadIntArray(stream)));
  return rows;
}

}  // namespace

std::shared_ptr<SkillEffect> SkillEffect::UnPack(const String& s) {
  auto effect = std::make_shared<SkillEffect>();
  for (Row& command : StringArrayStream(s, ",").GetDoubleArray()) {
    // Kinds without a known length are skipped, while a known kind with too few operands throws.
    if (!COMMAND_LENGTHS.HasIndex(command[KIND])) continue;
    const int length = COMMAND_LENGTHS[command[KIND]];
    if (command.Size() < length) throw FormatException(String("command ") + command[KIND] + " lacks operands");
    // Surplus operands must go, because `MakeEntry` appends the counters at the end and they have
    // to land in fixed slots. A wait of {1, 5, 9} becomes {1, 5}.
    command.Resize(length);
    effect->scriptData_.Add(std::move(command));
  }
  return effect;
}

std::shared_ptr<SkillEffect> SkillEffect::GetCopy() const {
  auto copy = std::make_shared<SkillEffect>();
  copy->scriptData_ = scriptData_;
  return copy;
}

void SkillEffect::SetTarget(int type, int index, float x, float y, float z) {
  hitType_ = type;
  hitIndex_ = index;
  x_ = x;
  y_ = y;
  z_ = z;
}

void SkillEffect::SetUserInfo(int type, int index, int skillID, float x, float y, float z) {
  userType_ = type;
  userIndex_ = index;
  userSkillID_ = skillID;
  userX_ = x;
  userY_ = y;
  userZ_ = z;
}

void SkillEffect::PushScript() {
  // Replaces whatever was queued, so `InsertCommandWait` and the `AddCommand…` methods take effect
  // only when called after this.
  script_ = scriptData_;
  effect_.Clear();
}

void SkillEffect::InsertCommandWait(int wait) { script_.InsertElementAt({SCR_WAIT, wait}, 0); }
void SkillEffect::AddCommandSeb(int seb, int x, int y) { script_.Add({SCR_SEB, seb, x, y}); }
void SkillEffect::AddCommandWait(int wait) { script_.Add({SCR_WAIT, wait}); }
void SkillEffect::AddCommandFlash() { script_.Add({SCR_FLASH}); }

void SkillEffect::AddCommandSebStopMove(int seb, int sebFrame, int moveFrame, int startX, int startY, int endX,
                                        int endY) {
  script_.Add({SCR_SEB_STOP_MOVE, seb, sebFrame, moveFrame, startX, startY, endX, endY});
}

void SkillEffect::AddCommandSebMove(int seb, int moveFrame, int startX, int startY, int endX, int endY) {
  script_.Add({SCR_SEB_MOVE, seb, moveFrame, startX, startY, endX, endY});
}

void SkillEffect::AddCommandBezier(int seb, int moveFrame, int startX, int startY, int powX, int powY, int endX,
                                   int endY) {
  script_.Add({SCR_BEZIER, seb, moveFrame, startX, startY, powX, powY, endX, endY});
}

bool SkillEffect::Updata() {
  // Cleared first, so a hit shows for a single update. `Script` then runs before `UpdataEffect`,
  // which gives new sprites their first step in the same update.
  hitTiming_ = false;
  Script();
  UpdataEffect();
  return script_.IsEmpty() && effect_.IsEmpty();
}

void SkillEffect::Script() {
  for (; !script_.IsEmpty(); script_.RemoveElementAt(0)) {
    Row& command = script_[0];
    switch (command[KIND]) {
      case SCR_SEB:
        effect_.Add(MakeEntry(EFF_TYPE_SEB, command, {0, 0}));
        break;
      case SCR_WAIT:
        // The countdown is kept in the queued command itself. A wait of 3 returns at 2 and at 1,
        // then reaches 0 on the third update and lets the following commands run at once. A wait
        // of 0 or 1 delays nothing.
        if (int& wait = command[1]; --wait > 0) return;
        break;
      case SCR_SEB_STOP_MOVE:
        effect_.Add(
            MakeEntry(EFF_TYPE_STOP_MOVE, command, {command[StopMove::START_X], command[StopMove::START_Y], 0}));
        break;
      case SCR_FLASH:
        // Reaches straight into the battle form, so a script with a flash needs one to exist.
        apdat().frmBattle_->flash_ = FLASH_FRAMES;
        break;
      case SCR_SEB_MOVE:
        effect_.Add(MakeEntry(EFF_TYPE_SEB_MOVE, command, {0, 0}));
        break;
      case SCR_BEZIER:
        effect_.Add(MakeEntry(EFF_TYPE_BEZIER, command, {0, 0}));
        break;
      default:
        return;
    }
  }
}

void SkillEffect::UpdataEffect() {
  // Backwards, so that the oldest plain sprite has the last word on the hit.
  for (int i = effect_.Size() - 1; i >= 0; --i) {
    if (!Advance(effect_[i], hitTiming_)) effect_.RemoveElementAt(i);
  }
}

void SkillEffect::DrawEffect(Graphics& g, int ofx, int ofy) const {
  const int scale = MyConfig::sebScaleDraw_ ? 2 : 1;
  // Backwards again, which puts the oldest sprite on top.
  for (int i = effect_.Size() - 1; i >= 0; --i) {
    const Row& entry = effect_[i];
    // The qualifier is needed because the member function of the same name hides the free one.
    const auto draw = [&](Point at, int frame) { orvanta::DrawEffect(g, ofx + at.x, ofy + at.y, entry[SEB], frame); };
    switch (entry[KIND]) {
      case EFF_TYPE_SEB:
        // Only these offsets follow the scale setting; the paths of moving sprites are used as
        // they stand.
        draw({entry[Plain::X] * scale, entry[Plain::Y] * scale}, entry[Plain::FRAME]);
        break;
      case EFF_TYPE_STOP_MOVE:
        draw(EasedPlace<StopMove>(entry), entry[StopMove::FRAME]);
        break;
      case EFF_TYPE_SEB_MOVE:
        draw(EasedPlace<Move>(entry), entry[Move::FRAME]);
        break;
      case EFF_TYPE_BEZIER:
        draw(CurvePlace(entry), entry[Curve::FRAME]);
        break;
      default:
        break;
    }
  }
}

void SkillEffect::Save(OutputStream& os) const {
  for (const float value : {x_, y_, z_}) StreamUtil::WriteFloat(os, value);
  StreamUtil::WriteBoolean(os, hitTiming_);
  for (const int value : {hitType_, hitIndex_, userType_, userIndex_, userSkillID_}) StreamUtil::WriteInt(os, value);
  for (const float value : {userX_, userY_, userZ_}) StreamUtil::WriteFloat(os, value);
  // `scriptData_` is left out of the save; only the commands still queued and the sprites on show
  // are kept.
  WriteRows(os, script_);
  WriteRows(os, effect_);
}

void SkillEffect::Load(InputStream& stream) {
  for (float* value : {&x_, &y_, &z_}) *value = Lib::ReadSavedFloat(stream);
  hitTiming_ = StreamUtil::ReadBoolean(stream);
  for (int* value : {&hitType_, &hitIndex_, &userType_, &userIndex_, &userSkillID_})
    *value = StreamUtil::ReadInt(stream);
  for (float* value : {&userX_, &userY_, &userZ_}) *value = Lib::ReadSavedFloat(stream);
  script_ = ReadRows(stream);
  effect_ = ReadRows(stream);
}

}  // namespace orvanta::data
