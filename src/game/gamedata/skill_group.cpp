/*
 * Reads a species' lessons from a row: an id, a count of lists, then each list as pairs of level
 * and skill.
 */
#include "game/gamedata/skill_group.h"

#include "game/gamedata/row_fields.h"

namespace orvanta::data {

std::shared_ptr<SkillGroup> SkillGroup::UnPack(const String& s) {
  StringArrayStream fields(s);
  auto row = std::make_shared<SkillGroup>();
  row->id_ = fields.GetInt();
  for (int lists = fields.GetInt(); lists > 0; --lists) {
    Vector<Lesson> lessons;
    // An absent list is added as an empty one, so later lists keep their index.
    for (const Vector<int>& lesson : OrEmpty(fields.GetDoubleArray())) lessons.Add({lesson[0], lesson[1]});
    row->list_.Add(std::move(lessons));
  }
  return row;
}

}  // namespace orvanta::data
