#pragma once

#include "game/gamedata/base_data.h"

namespace orvanta::data {

/// Something that the party meets on a course: the objects that stand there, and scripts for the expedition to run.
class SearchEvent : public BaseData {
 public:
  enum ObjectKind : int {
    SHOW_OBJ_NAZO_ICON,  ///< A mystery mark.
    SHOW_OBJ_BURIED,
    SHOW_OBJ_ROCK,
    SHOW_OBJ_WOOD,
    SHOW_ENEMY,
    SHOW_CAUGHT,  ///< A captive resident.
    SHOW_GROW,
    SHOW_CASKET,
    SHOW_HEAL_SPOT,
    SHOW_NONE,
    SHOW_OBJ_GRASS,
    SHOW_OBJ_CAVE,
    SHOW_MOKIRAN,
    SHOW_CHARACTER,
    SHOW_WOOD_CASKET,
  };
  enum Condition : int { TERM_DIG_CHECK, TERM_BREAK_CHECK, TERM_GROW_CHECK, TERM_SLEEP_CHECK };
  enum EmotionIcon : int {
    EMOTION_ICON_TEAR,
    EMOTION_ICON_HEART,
    EMOTION_ICON_HATENA,
    EMOTION_ICON_BIKKURI,
    EMOTION_ICON_MEAT,
    EMOTION_ICON_BATU,
    EMOTION_ICON_GLASSES,
    EMOTION_ICON_IMPACT,
  };
  /// The first element of a line of a script.
  enum Command : int {
    EVENT_TYPE_EMOTION_ICON,
    EVENT_TYPE_WAIT,
    EVENT_TYPE_SEARCH_BATTLE,
    EVENT_TYPE_GET_POINT,
    EVENT_TYPE_CASKET,
    EVENT_TYPE_EX_BATTLE,
    EVENT_TYPE_CHAR_FREE,
    EVENT_TYPE_CHAR_TALK,
    EVENT_TYPE_RESCUE_EVENT,
    EVENT_TYPE_CALL_EVENT,
    EVENT_TYPE_END_SEARCH,
    EVENT_TYPE_SHOVEL,
    EVENT_TYPE_HAMMER,
    EVENT_TYPE_HATCHET,
    EVENT_TYPE_USE_ITEM_GROW,
    EVENT_TYPE_NONUSE_ITEM_GROW,
    EVENT_TYPE_FLYING_OBJ,
    EVENT_TYPE_EX_CASKET,
    EVENT_TYPE_TALK_ENEMY,
    EVENT_TYPE_SLEEP,
    EVENT_TYPE_USE_ITEM,
    EVENT_TYPE_BATTLE,
    EVENT_TYPE_IGNORE,
    EVENT_TYPE_DETOUR,
    EVENT_TYPE_GRASS,
    EVENT_TYPE_ADD_ACHIEVE,
    EVENT_TYPE_TALK,
    EVENT_TYPE_RESERVE_CASKET,
  };

  /// One object as it stands on a course. The expedition owns it, and changes it as the party comes by.
  struct Object {
    int type = SHOW_NONE;
    int x = 0;
    int y = 0;
    int frame = 0;  ///< For a mystery mark or a buried thing, how far it is sunk into the ground.
    int index = 0;  ///< The species or the resident.
    bool hidden = false;
    bool revealed = false;  ///< Mystery marks and buried things are not drawn before this.
    bool inView = false;    ///< The leader has come near enough to see the event.
    int nazoType = 0;       ///< Which mystery mark it is.
    bool freed = false;     ///< Of a captive or the mascot.

    /// The ten ints as which it is saved. Fewer throw.
    Vector<int> ToInts() const;
    static Object FromInts(const Vector<int>& ints);
    bool operator==(const Object&) const = default;
  };

  static std::shared_ptr<SearchEvent> UnPack(const String& s);
  void NewGame() override { exeNum_ = 0; }
  void Save(OutputStream& os) const override;
  void Load(InputStream& stream) override;

  /// Whether it may still happen.
  bool Check() const { return oneLimit_ != YES || exeNum_ < 1; }
  /// Its objects, for an event that stands at (ofx, ofy) of the course.
  Vector<Object> GetEventObj(int ofx, int ofy) const;
  /// (ofx, ofy) is where the course's origin lands.
  static void Draw(Graphics& g, const Object& obj, int ofx, int ofy, const Course& course);

  /// Whether the party has the tools. One that is too weak for the area also brings up an explanation. An absent list
  /// of conditions is an error of the table.
  bool CheckTerm(const Course& course) const;
  bool CheckTerm(const SearchCourse& searchCourse) const;
  using BaseData::CheckTerm;

  /// Turns each line of a script into a command of the expedition. An absent script is an error of the table.
  static void AddCommand(SearchCourse& area, const OptionalArray<Vector<int>>& script);
  void AddCommandFind(SearchCourse& area) const { AddCommand(area, findScript_); }
  void AddCommandTrue(SearchCourse& area) const { AddCommand(area, trueScript_); }
  void AddCommandFalse(SearchCourse& area) const { AddCommand(area, falseScript_); }

  Flag oneLimit_ = NO;
  Vector<Vector<int>> showObj_;
  // The table may leave these absent, which fails the expedition when they are needed.
  OptionalArray<Vector<int>> findScript_;  ///< On arrival.
  OptionalArray<Vector<int>> termScript_;
  OptionalArray<Vector<int>> trueScript_;
  OptionalArray<Vector<int>> falseScript_;

  int exeNum_ = 0;
};

}  // namespace orvanta::data
