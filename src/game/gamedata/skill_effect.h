#pragma once

#include "game/prelude.h"

namespace orvanta::data {

/// The scripted animation of a skill, an item or a hit. The table holds masters, which are never played.
///
/// To play one: `GetCopy`, `SetTarget`, `SetUserInfo` for a skill, `PushScript`; then `Updata` and `DrawEffect` once a
/// frame until `Updata` gives true. `hitTiming_` says when the hit lands.
class SkillEffect {
 public:
  /// The first element of a command. Its operands are those of the `AddCommand…` of the same name.
  enum CommandKind : int { SCR_SEB, SCR_WAIT, SCR_SEB_STOP_MOVE, SCR_FLASH, SCR_SEB_MOVE, SCR_BEZIER };
  /// The first element of a sprite that is on show.
  enum EntryKind : int { EFF_TYPE_SEB, EFF_TYPE_STOP_MOVE, EFF_TYPE_SEB_MOVE, EFF_TYPE_BEZIER };

  /// From the text of an effect file.
  static std::shared_ptr<SkillEffect> UnPack(const String& s);
  /// The same script with nothing else set.
  std::shared_ptr<SkillEffect> GetCopy() const;

  /// `type` is a side of the battle, and `index` a fighter of that side.
  void SetTarget(int type, int index, float x, float y, float z);
  void SetUserInfo(int type, int index, int skillID, float x, float y, float z);
  /// Starts the script from its beginning.
  void PushScript();
  /// Delays everything that has not started yet.
  void InsertCommandWait(int wait);

  void AddCommandSeb(int seb, int x, int y);
  /// Holds the commands after it back for `wait` - 1 updates.
  void AddCommandWait(int wait);
  void AddCommandSebStopMove(int seb, int sebFrame, int moveFrame, int startX, int startY, int endX, int endY);
  void AddCommandFlash();
  void AddCommandSebMove(int seb, int moveFrame, int startX, int startY, int endX, int endY);
  void AddCommandBezier(int seb, int moveFrame, int startX, int startY, int powX, int powY, int endX, int endY);

  /// One update. True once the animation has finished.
  bool Updata();
  void DrawEffect(Graphics& g, int ofx, int ofy) const;
  /// At the target.
  void DrawEffect(Graphics& g) const { DrawEffect(g, static_cast<int>(x_), static_cast<int>(y_)); }

  /// A loaded effect plays on from where it was, but cannot start again.
  void Save(OutputStream& os) const;
  void Load(InputStream& stream);

  float x_ = 0;
  float y_ = 0;
  float z_ = 0;
  bool hitTiming_ = false;
  int hitType_ = -1;
  int hitIndex_ = -1;
  int userType_ = -1;
  int userIndex_ = -1;
  int userSkillID_ = -1;  ///< -1 for an item.
  float userX_ = 0;
  float userY_ = 0;
  float userZ_ = 0;

 private:
  void Script();
  void UpdataEffect();

  Vector<Vector<int>> scriptData_;
  Vector<Vector<int>> script_;
  Vector<Vector<int>> effect_;
};

}  // namespace orvanta::data
