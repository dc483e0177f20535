#pragma once

#include "game/screens/sub/sub_form.h"

namespace orvanta {

/// Before a new game: the island's name, the first companion and its name. With the party that an ended game left
/// behind, its members come first and a hard mode may be chosen. The title opens the same object for every new game.
class NewGameForm final : public SubForm {
 public:
  enum Row : int { ROW_ISLAND, ROW_FRIEND, ROW_NAME, ROW_START, ROW_END };
  static constexpr int VISIBLE_CANDIDATES = 3;
  static constexpr int ISLAND_NAME_MAX = 12;
  static constexpr int FRIEND_NAME_MAX = 10;

  /// What the player chose, once `result_` is 1.
  struct Choice {
    EnemyPtr firstFriend;  ///< Named already.
    String islandName;
    bool takeData = false;
    bool hard = false;
  };

  NewGameForm();

  /// Before each push: whether the carried-over party is wanted. Without one, the screen turns it off.
  void Open(bool takeData) { takeData_ = takeData; }
  Choice GetChoice() const;

  int GetFocus() const { return focus_; }
  int GetSelect() const { return select_; }
  int GetScroll() const { return scrollValue_; }
  bool TakesData() const { return takeData_; }
  const Vector<EnemyPtr>& GetCandidates() const { return candidates_; }
  const String& GetIslandName() const { return islandName_; }
  const String& GetFriendName() const { return friendName_; }

  void SetTouchValue(int type, int value) override;

 private:
  void SetUp() override;
  bool Process() override;
  void Paint(Graphics& g) override;

  /// The ids of the carried-over party; none when the block is missing, empty or names no known creature.
  static Vector<int> CarriedOverParty();
  void EnterName(Row row);
  void DrawHint(Graphics& g) const;
  void DrawCandidates(Graphics& g);
  void DrawStart(Graphics& g);

  int focus_ = ROW_ISLAND;
  int hard_ = 0;  ///< With carry-over only: 1 for the hard mode.
  bool takeData_ = false;
  Vector<EnemyPtr> candidates_;
  String islandName_;
  String friendName_;
  EnemyPtr targetEnemy_;
};

}  // namespace orvanta
