#pragma once

#include "game/gamedata/base_data.h"

namespace orvanta::data {

/// A research project. The points invested are added to its progress every hour, and each step hands out its finds.
class Research : public FindableData {
 public:
  enum CheckState : int {
    CHECK_STATE_OK,
    CHECK_STATE_NOTFIND,
    CHECK_STATE_FIND_ALL_END,
    CHECK_STATE_EXE_NOW,
    CHECK_STATE_ALL_END,
  };

  /// One step.
  struct ResearchInfo {
    enum FindKind : int { GET_SURVIVAL, GET_BUILD, GET_ITEM, GET_EQUIP };
    struct Find {
      int kind = GET_SURVIVAL;
      int id = 0;
      int count = 1;
    };

    void UnPack(StringArrayStream& sa);

    int cost_ = 1;
    Vector<Find> findScript_;
    int event_ = -1;  ///< The fixed event that tells of the finds.
    String explain_;
  };

  static std::shared_ptr<Research> UnPack(const String& s);
  void NewGame() override;
  void Save(OutputStream& os) const override;
  void Load(InputStream& stream) override;

  /// Whether points can be invested, as a `CheckState`.
  int CheckStart() const;
  bool IsFind() const { return IsFound(); }
  bool IsExeNow() const { return investPoint_ > 0; }
  /// Whether the same step is researched again and again.
  bool IsRepeatable() const { return notLvup_ != NO; }
  bool StaysListedWhenDone() const { return endBreak_ != YES; }

  /// The current step. These throw once every step is done.
  const ResearchInfo& GetNowInfo() const { return info_[end_]; }
  const ResearchInfo& GetInfoData() const { return GetNowInfo(); }
  int GetCost() const { return GetNowInfo().cost_ + totalAddCost_; }
  /// In percent of the cost; it can pass 100.
  int GetProgressRatio() const;
  /// An hour's progress in percent of the cost. Only no points give 0.
  int GetOneHourRatio() const { return GetOneHourRatio(investPoint_); }
  int GetOneHourRatio(int point) const;

  /// An hour's work. True when it finished the step and opened the report.
  bool OneHourProcess();
  /// Hands out the step's finds, starts its event and moves on.
  void ResearchEnd();

  void DrawIcon(Graphics& g, int x, int y) const;

  String name_;
  int8_t iconU_ = 0;
  int8_t iconV_ = 0;
  Flag endBreak_ = NO;
  Flag notLvup_ = NO;
  int addCost_ = 0;
  Vector<ResearchInfo> info_;

  int end_ = 0;  ///< The steps done.
  int investPoint_ = 0;
  int progressPoint_ = 0;
  int totalAddCost_ = 0;
};

}  // namespace orvanta::data
