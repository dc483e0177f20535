#pragma once

#include "game/gamedata/base_data.h"

namespace orvanta::data {

/// The creatures met together in one battle.
class Group : public BaseData {
 public:
  struct Member {
    int species = 0;
    Range count;
  };
  struct Speech {
    static constexpr int LEADER = -1;
    int talk = 0;
    int speaker = LEADER;  ///< An index of `data_`.
  };

  static std::shared_ptr<Group> UnPack(const String& s);
  void NewGame() override;
  void Save(OutputStream& os) const override;
  void Load(InputStream& stream) override;

  bool IsEventBattle() const { return eventGroup_ == YES; }
  /// Whether the battle has the second of the two battle tunes.
  bool ChangesBgm() const { return changeBgm_ != NO; }
  /// Whether the opening talks have been played in this game.
  bool HasTalked() const { return exeEvent_ != NO; }
  /// The species shown as the leader.
  int GetGroupLeader() const { return groupLeader_ == -1 ? data_[0].species : groupLeader_; }

  Flag eventGroup_ = NO;
  Flag changeBgm_ = NO;
  Vector<Member> data_;
  int groupLeader_ = -1;
  Vector<Speech> talkEvent_;
  Vector<Speech> endTalkEvent_;

  Flag exeEvent_ = NO;
};

}  // namespace orvanta::data
