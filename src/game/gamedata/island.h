#pragma once

#include "game/gamedata/base_data.h"

namespace orvanta::data {

/// An island of the world map: its areas, what exploring it earns, and what can be invested in it.
class Island : public BaseData {
 public:
  /// The deeds of an expedition that earn achievement points.
  enum Achievement : int {
    COL_COURSE_CLEAR,
    COL_KILL_ENEMY,
    COL_FIND_CASKET,
    COL_BREAK_ROCK,
    COL_BREAK_WOOD,
    COL_BREAK_GRASS,
    COL_EVENT
  };
  enum InvestType : int {
    INVEST_TYPE_POPULATION,
    INVEST_TYPE_TRADE,
    INVEST_TYPE_MONEY,
    INVEST_TYPE_TRAFFIC,
    INVEST_TYPE_END
  };
  /// By `InvestType`; untranslated.
  static const Vector<String> investNames_;
  static const Vector<String> investExplain_;
  /// The level of a connection that is not open.
  static constexpr int CLOSED = -1;
  /// A medal is paid for each fifth of the achievement.
  static constexpr int GOLD_STEPS = 5;

  /// An event that starts once a percentage is reached.
  struct Milestone {
    int percent = 0;
    int event = 0;
  };
  struct InvestStep {
    int cost = 0;
    int event = 0;
  };
  /// A group that may be met on the way there.
  struct GroupChance {
    int group = 0;
    int chance = 0;
  };

  static std::shared_ptr<Island> UnPack(const String& s);
  void NewGame() override;
  void Save(OutputStream& os) const override;
  void Load(InputStream& stream) override;

  /// The home island goes by the name that the player gave it.
  String GetName() const;
  bool IsHome() const { return homeIsland_ == YES; }
  bool IsUninhabited() const { return noHuman_ == YES; }
  bool IsPirateShip() const { return pirateShipFlag_ == YES; }
  bool IsColosseum() const { return colosseumFlag_ == YES; }
  bool IsHide() const { return hide_ == YES; }
  bool IsHideSea() const { return hideSea_ == YES; }
  /// Whether it is in plain sight and has something to explore.
  bool IsFindIsland() const { return !IsHide() && !IsHideSea() && !area_.IsEmpty(); }
  /// Whether the leader has ever landed there.
  bool HasArrived() const { return firstArrive_ == YES; }

  // ---- Guests.

  /// The people who come from here, and those of them who have been found.
  Vector<Character*> GetGuest() const;
  Vector<Character*> GetFindGuest() const;
  /// Draws how many guests a vehicle brings, and how many places a guest goes to.
  int GetVehicleGuestNum() const;
  int GetGuestMoveCount() const;
  /// Starts a tour vehicle of that `VehicleModel::MoveType` from here, unless one runs already.
  void AddNewVehicle(int type) const;

  // ---- Exploration. Ratios are whole percentages, at most 100.

  int GetClearAreaRatio() const;
  String GetClearInfoStr() const;
  /// A gauge of 52 by 11 pixels, with its top left corner at (x, y).
  void DrawClearAreaRatio(Graphics& g, int x, int y) const;
  int GetAchieveRatio() const;
  /// What a list of `Achievement`s is worth here.
  int GetAchievePoint(const Vector<int>& v) const;
  /// Starts the first achievement event that is due.
  void StartAchieveEvent();
  /// Starts the first frontier event that is due, or with `skip` all of them.
  void StartFrontierEvent(bool skip);

  // ---- Investments.

  bool CheckInvest() const { return investOk_.Contains(YES); }
  /// The `InvestType`s that are open.
  Vector<int> GetOpenInvest() const;
  bool IsInvestMax(int type) const;
  /// Takes the next step of that kind, if there is one, and queues its event. The caller pays.
  void AddLvInvest(int type);
  int GetTotalInvestMoney() const;
  int GetTotalInvestRatio() const;

  String name_;
  Flag defHide_ = NO;
  Flag defHideSea_ = NO;
  Flag homeIsland_ = NO;
  Flag noHuman_ = NO;
  Flag pirateShipFlag_ = NO;
  Flag colosseumFlag_ = NO;
  int mapIndex_ = 0;
  Vector<int> area_;
  int achieveMax_ = 1;         ///< At least 1.
  Vector<Amount> achieveCol_;  ///< The points for each kind of `Achievement`.
  Vector<Milestone> achieveEvent_;
  int eventClientID_ = 0;  ///< Who announces a road or a railway.
  Range defGuestNum_;
  Range defGuestMove_;
  Vector<Vector<InvestStep>> investEnvent_;  ///< By `InvestType`.
  Vector<Milestone> frontierEvent_;          ///< By the share of the areas cleared.
  int seaLv_ = 0;
  Vector<GroupChance> seaEnemy_;
  int skyLv_ = 0;
  Vector<GroupChance> skyEnemy_;

  Vector<Flag> exeAchieveEvent_;  ///< `YES` once started.
  int achieveNow_ = 0;
  Vector<Flag> getGold_;  ///< `YES` once paid.
  Flag hide_ = NO;
  Flag hideSea_ = NO;
  int addGuestNum_ = 0;
  int addGuestMove_ = 0;
  Vector<int> investEnventStep_;  ///< The steps taken, by `InvestType`.
  Flag firstArrive_ = NO;
  Vector<Flag> exeFrontierEvent_;  ///< `YES` once started.
  int visitShipLv_ = CLOSED;
  int visitCarLv_ = CLOSED;
  int visitTrainLv_ = CLOSED;
  int visitSkyLv_ = CLOSED;
  Vector<Flag> investOk_;  ///< By `InvestType`.

 private:
  int CountClearAreas() const;
};

}  // namespace orvanta::data
