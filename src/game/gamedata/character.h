#pragma once

#include "game/gamedata/base_data.h"

namespace orvanta::data {

/// A person who can be found and come to live on the island.
class Character : public BaseData {
 public:
  /// Indexes of `imgID_`. A line of a pose names the slot whose image it draws from.
  enum ImageSlot : int {
    IMG_HEAD,
    IMG_BODY,
    IMG_ACCIDENT,
    IMG_FIRE,
    IMG_FISHING,
    IMG_HATCHET,
    IMG_SHOVEL,
    IMG_BUILD,
    IMG_HARVEST,
    IMG_IMG_SICKLE,
    IMG_INSECT,
    IMG_WATER,
    IMG_SWIM_WALK,
    IMG_SLEEP,
    IMG_RAFT,
    IMG_EAT,
    IMG_CAUGHT,
    IMG_END,
  };

  static std::shared_ptr<Character> UnPack(const String& dat);
  void NewGame() override;
  void Save(OutputStream& os) const override;
  void Load(InputStream& stream) override;

  bool IsFound() const { return find_ == YES; }
  void MarkFound() { find_ = YES; }
  /// The work strength, with the bonuses of every tool found.
  int GetWorkPow() const;
  /// The island that the person comes from, or null.
  Island* GetIsland() const;

  /// A frame of a pose of the body set, with the feet at (x, y). With `opt`, only its tools and decorations.
  void Draw(Graphics& g, int x, int y, int seb, int frame, bool opt = false) const {
    DrawPose(g, x, y, seb, frame, opt, true);
  }
  void DrawOpt(Graphics& g, int x, int y, int seb, int frame) const { Draw(g, x, y, seb, frame, true); }
  /// The same frame as a picture on a plate, without the glow that a camp fire in it gives by night.
  void DrawUnlit(Graphics& g, int x, int y, int seb, int frame) const { DrawPose(g, x, y, seb, frame, false, false); }
  /// Moves the pose's own frame on, which every caller shares, and draws that.
  void Draw(Graphics& g, int x, int y, int seb) const;

  String name_;
  int islandID_ = 0;
  Flag firstFind_ = NO;
  int occupationID_ = 0;
  Vector<int> imgID_;   ///< -1 for a slot without an image.
  int workPowDef_ = 0;  ///< Stamina.
  int workPowMax_ = 0;
  int workDef_ = 0;  ///< Work strength.
  int workMax_ = 0;

  Flag find_ = NO;

 private:
  /// With `lit`, a meal's camp fire glows by night.
  void DrawPose(Graphics& g, int x, int y, int seb, int frame, bool opt, bool lit) const;
};

}  // namespace orvanta::data
