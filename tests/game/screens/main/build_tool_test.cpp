/*
 * Checks that two cells give a straight road along one axis, with both ends counted.
 */
#include "game/screens/main/build_tool.h"

#include <gtest/gtest.h>

namespace orvanta {
namespace {

TEST(RoadLine, RunsAlongTheLongerSpanAndTheColumnOnATie) {
  struct Case {
    Point end;
    Point first;
    Point last;
    int length;
  };
  // From (5, 5) to (9, 7) the spans are 4 and 2, so the row wins: (5, 5) to (9, 5), 5 cells. An
  // end at a lower coordinate comes first in the line.
  for (const Case& c :
       {Case{{9, 7}, {5, 5}, {9, 5}, 5}, Case{{7, 9}, {5, 5}, {5, 9}, 5}, Case{{7, 7}, {5, 5}, {5, 7}, 3},
        Case{{2, 5}, {2, 5}, {5, 5}, 4}, Case{{5, 5}, {5, 5}, {5, 5}, 1}}) {
    const Vector<Point> line = GetRoadLine({5, 5}, c.end);
    ASSERT_EQ(line.Size(), c.length) << c.end.x << "," << c.end.y;
    EXPECT_EQ(line[0], c.first);
    EXPECT_EQ(line.LastElement(), c.last);
  }
}

}  // namespace
}  // namespace orvanta
