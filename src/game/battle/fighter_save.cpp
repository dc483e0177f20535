// A fighter's block in a saved battle.
#include "framework/core/stream_util.h"
#include "framework/core/streams.h"
#include "game/battle/battle_form.h"
#include "game/battle/fighter.h"
#include "game/gamedata/enemy.h"
#include "game/gameutil/save_arrays.h"

namespace orvanta {

using namespace StreamUtil;

namespace {

// Takes the first N values, so the saved array must hold at least that many. The array carries its
// own length and is read to its end before any value is used, which keeps the stream in step.
template <size_t N>
std::array<int, N> ReadFixedArray(InputStream& in) {
  const Vector<int> values = Lib::OrEmpty(Lib::ReadIntArray(in));
  std::array<int, N> fixed{};
  for (size_t i = 0; i < N; ++i) fixed[i] = values[static_cast<int>(i)];
  return fixed;
}

}  // namespace

// The fields are written without names or tags, so Load must read exactly this order and these
// widths. A field added, moved or widened here needs the same change there, and makes older saves
// unreadable.
void Fighter::Save(OutputStream& os) const {
  WriteInt(os, type_);
  if (type_ == TYPE_ENEMY) {
    model_->BoxSave(os);
  } else {
    // A player's creature is saved only as its place in the box, since the box holds the creature
    // itself. An enemy has no other home and is written whole.
    WriteInt(os, form_->playerBox().IndexOf(model_));
  }
  for (float v : {x_, y_, z_}) WriteFloat(os, v);
  for (int v : {motion_, overwriteMotion_, frame_}) WriteInt(os, v);
  WriteByte(os, hide_);
  WriteInt(os, actionAI_);
  Lib::WriteIntArray(os, paramNow_);
  Lib::WriteIntArray(os, paramMax_);
  for (bool v : {dead_, itemUseActNone_, actNoneDecide_, poisonDamageCheck_}) WriteBoolean(os, v);
  WriteInt(os, actionStep_);
  Lib::WriteIntArray(os, bodyStateErrTime_);
  WriteInt(os, script_.Size());
  // Commands are saved with their counters, because the handlers keep progress inside the command;
  // a wait resumes where it stood.
  for (int i = 0; i < script_.Size(); ++i) Lib::WriteIntArray(os, script_[i]);
  WriteBoolean(os, inputCommand_);
  for (int v : {mainCommand_, subCommand_, commandTarget_, inputFocusChar_, auraValue_, auraTime_}) WriteInt(os, v);
  WriteByte(os, defence_);
  WriteInt(os, nameNum_);
  WriteInt(os, throwItemIndex_);
  for (float v : {throwItemX_, throwItemY_, throwItemZ_}) WriteFloat(os, v);
  for (int v : {throwItemEatRatio_, emotionBalloon_, captureRatio_, oldForceID_}) WriteInt(os, v);
  for (int8_t v : {enterBattle_, escapeFlag_, weakWord_, allHitFlag_}) WriteByte(os, v);
  WriteInt(os, script_.InsertIndex());
}

// The box must already be loaded, in the order it had when Save took the index.
void Fighter::Load(InputStream& in, BattleForm& form, const Vector<EnemyPtr>& box) {
  type_ = ReadInt(in);
  if (type_ == TYPE_ENEMY) {
    model_ = std::make_shared<data::Enemy>();
    model_->BoxLoad(in);
  } else {
    // Shares the creature with the box instead of copying it, so changes made in battle reach the
    // player's own creature.
    model_ = box[ReadInt(in)];
  }
  x_ = Lib::ReadSavedFloat(in);
  y_ = Lib::ReadSavedFloat(in);
  z_ = Lib::ReadSavedFloat(in);
  motion_ = ReadInt(in);
  overwriteMotion_ = ReadInt(in);
  frame_ = ReadInt(in);
  hide_ = ReadByte(in);
  actionAI_ = ReadInt(in);
  paramNow_ = ReadFixedArray<PARAM_END>(in);
  paramMax_ = ReadFixedArray<PARAM_END>(in);
  dead_ = ReadBoolean(in);
  itemUseActNone_ = ReadBoolean(in);
  actNoneDecide_ = ReadBoolean(in);
  poisonDamageCheck_ = ReadBoolean(in);
  actionStep_ = ReadInt(in);
  bodyStateErrTime_ = ReadFixedArray<BODY_STATE_END>(in);
  script_.Clear();
  const int commands = Lib::ReadCount(in, 4);
  for (int i = 0; i < commands; ++i) script_.Add(Lib::OrEmpty(Lib::ReadIntArray(in)));
  inputCommand_ = ReadBoolean(in);
  mainCommand_ = ReadInt(in);
  subCommand_ = ReadInt(in);
  commandTarget_ = ReadInt(in);
  inputFocusChar_ = ReadInt(in);
  // Takes nothing from the stream. The two sides belong to the form and are linked again here, not
  // saved.
  SetForce(form.force_[0], form.force_[1]);
  auraValue_ = ReadInt(in);
  auraTime_ = ReadInt(in);
  defence_ = ReadByte(in);
  nameNum_ = ReadInt(in);
  throwItemIndex_ = ReadInt(in);
  throwItemX_ = Lib::ReadSavedFloat(in);
  throwItemY_ = Lib::ReadSavedFloat(in);
  throwItemZ_ = Lib::ReadSavedFloat(in);
  throwItemEatRatio_ = ReadInt(in);
  emotionBalloon_ = ReadInt(in);
  captureRatio_ = ReadInt(in);
  oldForceID_ = ReadInt(in);
  enterBattle_ = ReadByte(in);
  escapeFlag_ = ReadByte(in);
  weakWord_ = ReadByte(in);
  allHitFlag_ = ReadByte(in);
  // Saved between updates, when no command runs; new commands append.
  ReadInt(in);
  // The link to the form is not in the save either; code above this line has to use the parameter.
  form_ = &form;
}

}  // namespace orvanta
