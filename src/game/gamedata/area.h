#pragma once

#include "game/gamedata/base_data.h"

namespace orvanta::data {

/// A part of an island that must be explored before it can be used.
class Area : public BaseData {
 public:
  static constexpr int LV_MAX = 99;

  /// A figure that stands on the area in the island view, at an offset from the centre of its parent cell.
  struct MapObject {
    enum Kind : int { RESIDENT, CLIENT, CASKET, CREATURE };
    int kind = CASKET;
    int x = 0;
    int y = 0;
    int id = 0;
    bool captive = false;  ///< Of a resident.
  };

  static std::shared_ptr<Area> UnPack(const String& s);
  void NewGame() override;
  void Save(OutputStream& os) const override;
  void Load(InputStream& stream) override;

  // ---- Level.

  /// The experience at which a level begins.
  static constexpr int GetLvExp(int Lv) { return Lv < 1 ? 0 : 3 * ((Lv - 1) * (Lv - 2) / 2) + 6 * Lv - 3; }
  /// True when the level rose. It never falls.
  bool AddExp(int add);
  /// The level that the experience gives.
  int GetExpLv() const;
  /// The experience that the current level spans, and how much of that is gained.
  int GetNextExp() const { return GetLvExp(lv_ + 1) - GetLvExp(lv_); }
  int GetNowExp() const { return exp_ - GetLvExp(lv_); }
  /// From 0 to 4, rising at every eighth level: the level that tools need here.
  int GetRankLv() const;

  // ---- Progress.

  bool IsHide() const { return !IsRemoved() && hide_ == YES; }
  bool IsRemoved() const { return forceBreak_ == YES; }
  bool IsRemovedWhenCleared() const { return break_ == YES; }
  bool IsSearchEnd() const { return searchEnd_ == YES; }
  bool IsPerfect() const { return perfect_ == YES; }
  bool IsNew() const { return new_ == YES; }
  /// Whether the area, or any one of its courses, has been cleared.
  bool IsClearCourse() const;

  Island& GetIsLand() const;
  Vector<Course*> GetOpenCourse() const;
  /// Whether there is an expedition, and it is in this area.
  bool CheckSearchCourse(const SearchCourse* course) const;
  /// The food that the party needs to set out.
  int GetDepartureCost() const;

  /// Draws one of `eventObj_`, for a parent cell whose centre is at (x, y).
  void DrawObject(Graphics& g, int index, int x, int y, int frame) const;

  String name_;
  Flag defHide_ = NO;
  int cost_ = 0;
  int defLv_ = 1;
  Vector<int> course_;
  String beforeTxt_;  ///< Until it is cleared.
  int beforeClient_ = -1;
  String afterTxt_;
  int afterClient_ = -1;
  int clearFindChar_ = -1;  ///< The resident whom clearing it brings.
  Vector<MapObject> eventObj_;
  int islandIndex_ = -1;

  Flag hide_ = NO;
  Flag break_ = NO;  ///< Exploring it removes it.
  int8_t lv_ = 0;
  Flag searchEnd_ = NO;
  Flag new_ = YES;
  int exp_ = 0;
  Flag forceBreak_ = NO;  ///< It has been removed, and its cells are ordinary land.
  Flag drawObject_ = NO;
  Flag perfect_ = NO;  ///< It has been cleared without turning back.
};

}  // namespace orvanta::data
