#pragma once

#include "game/prelude.h"

namespace orvanta {

/// An expedition along a course.
class SearchCourse {
 public:
  void Save(OutputStream& os) const;
  static std::shared_ptr<SearchCourse> Load(InputStream& in);

  data::Course& GetCourse() const;
  /// The figure of points gained, at its `frame` of rising.
  static void DrawPoint(Graphics& g, int x, int y, int type, int value, int frame);
  /// Notes an `Island::Achievement`.
  void AddAchievePoint(int type);

  // ---- What the scripts of the events on the course queue.

  void AddCommandEmotion(int type);
  void AddCommandWait(int wait);
  void AddCommandSearchBattle();
  void AddCommandNormalBattle();
  void AddCommandBattle(int groupID, int timeZone);
  void AddCommandGetPoint();
  void AddCommandShovel();
  void AddCommandDestructObj(int seb);
  void AddCommandOpenExCasket();
  void AddCommandAddReserveCasket(const Vector<int>& info);
  void AddCommandCharFree();
  void AddCommandTalk(int index);
  void AddCommandTalkChar(int talk, int charID);
  void AddCommandEnemy(int talk, int enemyID);
  void AddCommandResucueEvent(int eventID, int index);
  void AddCommandCallEvent(int index);
  void AddCommandCheckGrow();
  void AddCommandFlyingObj(int objID);
  void AddCommandSleep();
  void AddCommandUseItem(int type, int deadCount);
  void AddCommandIgnore();
  void AddCommandDetour();
  void AddCommandSearchEnd();

  /// The reward in the casket that `AddCommandOpenExCasket` opens.
  std::optional<Vector<int>> casketInfo_;
};

}  // namespace orvanta
