// The pictures that stand for each item, piece of equipment and tool wherever the game lists one.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <tuple>

#include "framework/draw/resource_manager.h"
#include "framework/draw/seb.h"
#include "framework/render/image.h"
#include "game/gamedata/consumables.h"
#include "game/gamedata/equip.h"
#include "game/gamedata/row_fields.h"
#include "game/gamedata/survival.h"
#include "game/state/app_data.h"
#include "generated/res_com.h"
#include "support/game_test.h"

namespace orvanta {
namespace {

/// The game's pictures, loaded as a player's are.
class IconsTest : public GameTest {
 protected:
  IconsTest() : GameTest({.pixels = true}) {}

  /// Fails for a row whose cell is empty or painted as another row's. `rows` holds each row's name and cell.
  static void ExpectOwnPictures(int sheet, const std::vector<std::tuple<std::string, int, int>>& rows) {
    std::map<std::vector<int>, std::string> seen;
    for (const auto& [name, u, v] : rows) {
      const data::IconCell cell(*apdat().resCom_, sheet, u, v);
      cell.image.Use();
      const Vector<int> argb =
          cell.image.GetARGBPixels(cell.source.x, cell.source.y, cell.source.width, cell.source.height);
      const std::vector<int> pixels(argb.begin(), argb.end());
      const bool painted = std::ranges::any_of(pixels, [](int pixel) { return (pixel >> 24 & 0xff) != 0; });
      EXPECT_TRUE(painted) << name << " has an empty picture";
      const auto [other, added] = seen.emplace(pixels, name);
      EXPECT_TRUE(added) << name << " shows the picture of " << other->second;
    }
  }
};

TEST_F(IconsTest, EveryItemPieceOfEquipmentAndToolHasAPictureOfItsOwn) {
  std::vector<std::tuple<std::string, int, int>> items, equipment, tools;
  for (const data::Consumables& row : apdat().consList_) items.emplace_back(row.name_.ToUtf8(), row.iconU_, row.iconV_);
  for (const data::Equip& row : apdat().equipList_) equipment.emplace_back(row.name_.ToUtf8(), row.iconU_, row.iconV_);
  for (const data::Survival& row : apdat().survivalList_)
    tools.emplace_back(row.name_.ToUtf8(), row.iconU_, row.iconV_);
  ASSERT_FALSE(items.empty() || equipment.empty() || tools.empty());
  ExpectOwnPictures(RESCOM_SEB_CONSUMABLES_ICON, items);
  ExpectOwnPictures(RESCOM_SEB_EQUIP_ICON, equipment);
  ExpectOwnPictures(RESCOM_SEB_SURVIVAL_ICON, tools);
}

// The research report pictures a tool with a working pose by the leader in that pose, at a frame of its own, in a box
// that ends 24 pixels above the leader's feet and 4 below. A leader who stands holds the tool in front, within the
// box; and no two tools are shown with the same things.
TEST_F(IconsTest, TheResearchReportShowsTheLeaderWithEachToolOfItsOwn) {
  // The lines of a pose: a marker, what is behind, the body, the head, the hands, what is in front, and food.
  constexpr int BEHIND_LINE = 1;
  constexpr int BODY_LINE = 2;
  constexpr int FRONT_LINE = 5;
  constexpr int BOX_TOP = -24;
  constexpr int BOX_BOTTOM = 4;
  const std::map<int, int> reportFrames = {{26, 44}, {38, 37}, {14, 21}, {12, 17}, {13, 19}, {25, 12}, {9, 12}};
  std::map<std::vector<int>, std::string> seen;
  int posed = 0;
  for (const data::Survival& tool : apdat().survivalList_) {
    if (tool.mainSeb_ == -1) continue;
    ++posed;
    const std::string name = tool.name_.ToUtf8();
    const auto known = reportFrames.find(tool.mainSeb_);
    const int frame = known == reportFrames.end() ? 0 : known->second;
    const Seb& pose = *apdat().resBody_->seb[tool.mainSeb_];
    ASSERT_GT(pose.GetLayersNum(), FRONT_LINE) << name;
    const Sprite behind = pose.GetSprite(frame, BEHIND_LINE);
    const Sprite front = pose.GetSprite(frame, FRONT_LINE);
    const auto [other, added] =
        seen.emplace(std::vector{behind.texId, behind.u, behind.v, front.texId, front.u, front.v}, name);
    EXPECT_TRUE(added) << "the report shows " << name << " as it shows " << other->second;
    // Lying down, the leader holds nothing.
    if (!pose.GetSprite(frame, BODY_LINE).HasImage()) continue;
    if (!front.HasImage()) {
      ADD_FAILURE() << "the report shows the leader empty-handed for " << name;
      continue;
    }
    // The rows of its cell that the tool paints.
    Image& image = apdat().resBody_->GetImage(front.texId);
    image.Use();
    const Vector<int> argb = image.GetARGBPixels(front.u, front.v, front.w, front.h);
    int top = front.h;
    int bottom = -1;
    for (int i = 0; i < argb.Size(); ++i) {
      if ((argb[i] >> 24 & 0xff) == 0) continue;
      top = std::min(top, i / front.w);
      bottom = std::max(bottom, i / front.w);
    }
    ASSERT_GE(bottom, 0) << name << " is held as an empty picture";
    EXPECT_GE(front.transY + top, BOX_TOP) << name << " is cut off above the leader's head";
    EXPECT_LE(front.transY + bottom, BOX_BOTTOM) << name << " is cut off below the leader's feet";
  }
  EXPECT_GT(posed, 0);
}

}  // namespace
}  // namespace orvanta
