#pragma once

#include <array>
#include <optional>
#include <utility>

#include "game/gamedata/base_data.h"

namespace orvanta::data {

/// A creature. A row of the table is a species, and remembers what the player has seen of it; `GetInitEnemy` makes an
/// individual from it, with a level, a personality, equipment and skills of its own.
class Enemy : public BaseData {
 public:
  enum Size : int { SIZE_S, SIZE_M, SIZE_L };
  using enum Attribute;

  /// Indexes of `defParam_`: each value at the current level, then its value at the highest level.
  enum Param : int {
    PARAM_WISE = -1,
    PARAM_HP_MAX,
    PARAM_HP_LIMIT,
    PARAM_MP_MAX,
    PARAM_MP_LIMIT,
    PARAM_ATK_MAX,
    PARAM_ATK_LIMIT,
    PARAM_DEF_MAX,
    PARAM_DEF_LIMIT,
    PARAM_SPD_MAX,
    PARAM_SPD_LIMIT,
    PARAM_WORK_MAX,
    PARAM_WORK_LIMIT,
    PARAM_WORK_HP_MAX,
    PARAM_WORK_HP_LIMIT,
    PARAM_END,
  };
  enum ParamName : int { NAME_HP, NAME_MP, NAME_ATK, NAME_DEF, NAME_SPD, NAME_WISE, NAME_WORK, NAME_LV };
  enum ParamRank : int {
    PARAM_RANK_EXP,
    PARAM_RANK_HP,
    PARAM_RANK_MP,
    PARAM_RANK_ATK,
    PARAM_RANK_DEF,
    PARAM_RANK_SPD,
    PARAM_RANK_WORK,
  };
  enum Personality : int {
    PERSONALITY_TYPE_NONE,
    PERSONALITY_TYPE_SPEEDY,
    PERSONALITY_TYPE_WORK,
    PERSONALITY_TYPE_DEFENCE,
    PERSONALITY_TYPE_WISE,
    PERSONALITY_TYPE_ATTACK,
    PERSONALITY_TYPE_EXP,
    PERSONALITY_TYPE_END,
  };
  enum PersonalityEffect : int {
    PERSONALITY_ADD_HP,
    PERSONALITY_ADD_MP,
    PERSONALITY_ADD_ATK,
    PERSONALITY_ADD_DEF,
    PERSONALITY_ADD_SPD,
    PERSONALITY_ADD_WORK,
    PERSONALITY_ADD_WISE,
    PERSONALITY_ADD_EXP,
    PERSONALITY_ADD_AURA,
  };
  enum EquipError : int { EQUIP_ERR_NO, EQUIP_ERR_NULL, EQUIP_ERR_WEPON_OVER, EQUIP_ERR_SLOT_OVER };
  /// How an attack's element suits its target; indexes `combiAttributeList_`.
  enum Combination : int { COMBI_NONE, COMBI_GOOD, COMBI_BAD, COMBI_PLAIN_TARGET, COMBI_PLAIN_ATTACK };

  static constexpr int LV_MAX = 99;
  static constexpr int WISE_MAX = 99;
  static constexpr int RACIAL_MAX_LV = 5;
  static constexpr int RACIAL_WISE_ADD = 2;
  static constexpr int EQUIP_MAX = 5;
  static constexpr int DRAW_W = 80;
  static constexpr int DRAW_H = 60;
  static constexpr int NO_FORCE = -1;

  static const Vector<String> attributeStrList_;
  static const Vector<String> combiAttributeList_;
  static const Vector<String> personalityStr;
  static const Vector<int> colorTable_;  ///< By attribute.

  struct KnownSkill {
    int id = 0;
    int equip = -1;  ///< The equipment that gives it, or -1 for a skill of the creature's own.
    bool operator==(const KnownSkill&) const = default;
  };

  // ---- The species.

  static std::shared_ptr<Enemy> UnPack(const String& s);
  void NewGame() override;
  void Save(OutputStream& os) const override;
  void Load(InputStream& stream) override;

  /// A new individual with a random personality and no skills.
  EnemyPtr GetInitEnemy(int lv) const;
  /// A prize of the lottery, with its skills. The species counts as met.
  EnemyPtr GetGachaEnemy(int lv, int racialLv);
  /// Draws the racial level of a creature met in an area of that level.
  static int GetRacialLv(int areaLv);
  /// From 1 to 5 for a `ParamRank`; 0 when the value is 0.
  int GetParamRank(int type) const;

  bool IsFirstFriend() const { return firstFriend_ != NO; }
  bool IsCaptured() const { return isCapture_ == YES; }
  bool IsMetOutsideBattle() const { return otherFind_ == YES; }
  /// Whether the species has been met in any way.
  bool IsFind() const { return lastFindIsland_ != -1 || lastFindArea_ != -1 || IsCaptured() || IsMetOutsideBattle(); }
  /// Whether one of the species has been defeated.
  bool IsDown() const { return downMaxLv_ != -1; }

  // ---- An individual: parameters. `type` is a `Param`.

  /// The row of its species, which has the fields that an individual does not copy.
  Enemy& GetSpecies() const;
  int GetParam(int type, bool equip = true) const;
  Vector<int>& GetParamPlane() { return defParam_; }
  int GetAddParam(int type) const { return type == PARAM_WISE ? addWise_ : addParam_[type]; }
  /// An added value never falls below 0.
  void SetAddParam(int type, int val);
  void AddParam(int type, int val) { SetAddParam(type, GetAddParam(type) + val); }
  /// The percentage for a `PersonalityEffect` (for wits, the points added); 0 for no change.
  int GetPersonalityRatio(int type) const;
  /// Works out the parameters for a level, and fills HP and MP.
  void AdjustParam(int lv);
  bool IsLifeMax() const { return battleHP_ >= GetParam(PARAM_HP_MAX) && battleMP_ >= GetParam(PARAM_MP_MAX); }
  bool IsDead() const { return battleHP_ < 1; }

  // ---- Levels.

  /// The total experience at which a level begins.
  static constexpr int GetLvExp(int lv) { return 4 * lv * (lv * lv / 2); }
  int GetExpLv() const;
  /// Sets the experience to a hundredth of `workExp_`, which the caller prepares, and gives the levels gained.
  int AddExp(int add);
  /// Whether it has reached the highest level that the player's tools allow.
  bool IsLvLimit() const;
  bool ChekcLimit() const { return !IsLvMax() && IsLvLimit(); }
  bool IsLvMax() const { return Lv_ >= LV_MAX; }
  /// Raises the level by one, unless it is at its limit.
  void ItemLvUp();
  /// Adds experience from training, and tells whether that gained a level.
  bool DojoLvup(int exp);
  /// Whether its level lies in the species' growth period.
  bool IsGrowUp() const;

  // ---- Skills. With `find`, the player discovers what is learnt.

  /// Learns every skill that its level and racial level teach.
  void LearnSkill(bool find);
  /// False when it knows the skill already. `itemIndex` is the equipment that gives it.
  bool AddSkill(Skill& skill, bool find, int itemIndex = -1);
  bool AddEquipSkill(const data::Equip& equip);
  void ClearSkill() { skill_.Clear(); }
  const Vector<KnownSkill>& GetSkillIndex() const { return skill_; }
  bool CheckSkill(const Skill& targetSkill) const;
  /// The player discovers every skill that it knows.
  void FindSkill() const;

  // ---- Equipment. `changeIndex` is a worn piece to leave out of the count, or -1.

  /// Whether it could wear the piece, as an `EquipError`.
  int CheckEquip(const data::Equip* equip, int changeIndex = -1) const;
  int CheckEquip(const data::Equip& equip, int changeIndex = -1) const { return CheckEquip(&equip, changeIndex); }
  int GetEquipSlot(int changeIndex = -1) const;
  int GetEquipEmptySlot(int changeIndex = -1) const { return equipMax_ - GetEquipSlot(changeIndex); }
  const Vector<int>& GetEquip() const { return equip_; }
  /// Null when nothing is worn there.
  data::Equip* GetEquip(int index) const;
  /// Takes a piece from the stock and wears it; false when there is none or it does not fit.
  bool Equip(data::Equip& equip);
  /// Returns a worn piece to the stock.
  void RemoveEquip(int removeIndex);
  /// Swaps a worn piece for one from the stock. The caller asks `CheckEquip` first.
  void ChangeEquip(data::Equip& newEquip, int changeIndex);
  /// Returns everything worn to the stock, when the creature is released.
  void Goodbay();

  // ---- Elements.

  int GetAttackAttribute() const;
  /// The `Combination` of an attack of `giveAtt` against this creature.
  int CheckAttribute(int giveAtt) const;
  /// The percentage by which its equipment lessens damage of `giveAtt`.
  int SubAttackAttribute(int giveAtt) const;
  /// The skill effect of its plain attack.
  int GetHitEffectSkl() const;

  // ---- The party.

  void SetForceID(int num) { forceID_ = static_cast<int8_t>(num); }
  void RemoveForce() { forceID_ = NO_FORCE; }
  int GetForceID() const { return forceID_; }
  bool IsForce() const { return forceID_ != NO_FORCE; }
  /// Whether it is one of the three who start a battle.
  bool IsMainForce() const { return forceID_ >= 0 && forceID_ < 3; }
  /// Whether it has been placed on the home island.
  bool IsWorking() const { return work_ == YES; }
  bool IsFriend() const { return friend_ == YES; }
  /// Sorts by party slot. `creatureOf` gives the `Enemy&` of an element.
  template <typename List, typename CreatureOf>
  static void ForceIDSort(List& v, CreatureOf creatureOf) {
    for (int i = 0; i < v.Size() - 1; ++i) {
      for (int j = v.Size() - 1; j > i; --j) {
        if (creatureOf(v[j]).forceID_ < creatureOf(v[i]).forceID_) std::swap(v[i], v[j]);
      }
    }
  }

  // ---- Texts. `type` is a `ParamName`.

  static String GetParamName(int type, bool short_);
  static String GetParamVeryShortName(int type);
  const String& GetPersonalityStr() const { return personalityStr[personality_]; }

  // ---- An individual in a save.

  void BoxSave(OutputStream& os) const;
  void BoxLoad(InputStream& in);

  // ---- Drawing. x is the left edge of a box of DRAW_W by DRAW_H; the shadow stays at y, the body goes to y + height.

  void Draw(Graphics& g, int x, int y, int height) { Draw(g, x, y, height, workSeb_, workFrame_); }
  void Draw(Graphics& g, int x, int y, int height, int seb, int frame, bool shadow = true, bool battle = false) {
    Draw(g, x, y, height, seb, frame, false, shadow, battle);
  }
  /// With `opt`, only the decorations are drawn. Each call uses up one frame of the hit flash.
  void Draw(Graphics& g, int x, int y, int height, int seb, int frame, bool flash, bool shadow, bool battle,
            bool opt = false);
  /// The box of all that Draw paints with these arguments, and not `opt`; nothing for a frame that paints nothing.
  /// Throws where Draw would report. `g` is only read.
  std::optional<Box> GetDrawnBox(Graphics& g, int x, int y, int height, int seb, int frame, bool shadow,
                                 bool battle) const;
  /// What a Draw does to the creature, for a frame in which it is left out: it uses up one frame of the hit flash.
  void SkipDraw();
  void DrawOpt(Graphics& g, int x, int y, int height, int seb, int frame) {
    Draw(g, x, y, height, seb, frame, false, true, false, true);
  }
  /// Another animation starts from its first frame.
  void SetSeb(int seb);
  void Frame();
  void Reset() { workFrame_ = 0; }
  void SetFlash(bool flash);
  int GetSizeHeight(bool scale) const { return GetSizeHeight(size_, scale); }
  static int GetSizeHeight(int size, bool scale);
  void DrawAttribute(Graphics& g, int x, int y) const;
  /// The element's icon, and its name in its colour; on a dark panel in that colour lightened, so that the darker
  /// ones, such as water's blue, still read.
  void DrawFeature(Graphics& g, int x, int y, int limitWidth, bool onDark = false) const;

  /// Draws every creature at double size.
  static inline bool scaleDraw_ = false;

  // ---- From the row, and copied to an individual.

  String name_;
  int imgID_ = 0;
  int size_ = SIZE_S;
  int attribute_ = ATTRIBUTE_NONE;
  int exp_ = 0;  ///< Of a species, what defeating one gives; of an individual, its total.
  int defWise_ = 0;
  Vector<int> defParam_;
  int skillType_ = 0;  ///< Not saved, so read it from the species.
  int8_t AIType_ = 0;  ///< Likewise.

  // ---- From the row, for the species only.

  Flag firstFriend_ = NO;
  int captureRatio_ = 0;
  String explain_;
  String criticalWord_;
  String deadWord_;
  Vector<Vector<int>> casket_;  ///< What it drops, in the form of a course's finds.
  Range auraDef_;
  int growStart_ = 0;
  int growEnd_ = 0;

  // ---- What the player has seen of the species; saved.

  int lastFindIsland_ = -1;
  int lastFindArea_ = -1;
  int lastFindLv_ = 1;
  int lastFindRacialLv_ = 0;
  Flag otherFind_ = NO;
  Flag isCapture_ = NO;
  int16_t downMaxLv_ = -1;

  // ---- Of an individual.

  int boxID_ = -1;
  Flag work_ = NO;
  int8_t forceID_ = NO_FORCE;
  int Lv_ = 0;
  int personality_ = PERSONALITY_TYPE_NONE;
  int racialLv_ = 0;
  int addWise_ = 0;
  Vector<int> addParam_;
  Vector<int> originParam;  ///< The species' values when it was made.
  int battleHP_ = 0;
  int battleMP_ = 0;
  int battleAura_ = 0;
  int equipMax_ = 1;
  Vector<int> equip_;
  Vector<KnownSkill> skill_;
  int captureIsland_ = -1;
  int captureArea_ = -1;
  int battleGetExp_ = 0;
  int8_t battleAI_ = 0;

  // ---- Of an individual; not saved.

  Flag friend_ = NO;
  int workExp_ = 0;  ///< A hundred times the experience, while some is being added.
  int workSeb_ = 0;
  int workFrame_ = 0;
  int workFlash_ = 0;
};

}  // namespace orvanta::data
