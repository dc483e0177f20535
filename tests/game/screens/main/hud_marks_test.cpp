// What the main screen's bars and labels show of a creature and of the expedition under way.
#include <gtest/gtest.h>

#include <string>

#include "drive/game/text_room.h"
#include "framework/draw/graphics.h"
#include "framework/draw/resource_manager.h"
#include "framework/draw/seb.h"
#include "game/app/form_manager.h"
#include "game/gamedata/area.h"
#include "game/gamedata/course.h"
#include "game/gamedata/enemy.h"
#include "game/gamedata/island.h"
#include "game/gameutil/sprites.h"
#include "game/island/human.h"
#include "game/island/map.h"
#include "game/screens/main/game_form.h"
#include "game/state/app_data.h"
#include "game/state/player.h"
#include "game/view/game_view.h"
#include "game/world/search_course.h"
#include "generated/res_game.h"
#include "platform/engine/gpu.h"
#include "support/game_test.h"

namespace orvanta {
namespace {

// Draws real pixels and compares pictures of the screen, after closing whatever forms a new game
// opens over the island.
class HudMarksTest : public GameTest {
 protected:
  HudMarksTest() : GameTest(DriverOptions{.pixels = true}) {}
  void SetUp() override {
    GameTest::SetUp();
    apdat().eventList_.Clear();
    driver.Frames(10);
    // Presses select until a single form is left. The cap of 50 keeps a form that does not close
    // from hanging the set-up.
    for (int page = 0; driver.Forms().size() > 1 && page < 50; ++page) driver.Key("select");
  }

  static GameForm& game() { return *apdat().frmGame_; }

  /// Whether two frames differ in the bar at the foot of the view.
  static bool DifferInTheBar(const platform::Bitmap& a, const platform::Bitmap& b) {
    const GameView& view = GameView::GetInstance();
    const float scale = view.GetScaleRatio() / 100;
    // The bar takes the lowest 22 units of the view. With a view 300 units high at a scale of 2,
    // it starts (300 - 22) * 2 = 556 pixels below the view's top.
    const int top = view.GetY() + static_cast<int>(static_cast<float>(view.GetGameHeight() - 22) * scale);
    // Bounded by the first picture only, so both pictures must have the same size.
    for (int y = top; y < view.GetY() + view.GetHeight() && y < a.height(); ++y) {
      for (int x = 0; x < a.width(); ++x) {
        if (a.At(x, y) != b.At(x, y)) return true;
      }
    }
    return false;
  }
};

TEST_F(HudMarksTest, ACreaturesBarShowsItsEquipmentSlots) {
  HumanPtr creature;
  for (const HumanPtr& human : apdat().humans_[HUMAN_ENEMY]) {
    if (!creature && human->enemyModel_) creature = human;
  }
  ASSERT_TRUE(creature) << "no creature on the island";
  game().camera_.SetFocus(creature);
  // With no slots the bar gives the picture to compare with; raising the number to 3 must then
  // change it.
  creature->enemyModel_->equipMax_ = 0;
  driver.Frames(2);
  const platform::Bitmap none = driver.Screen();
  creature->enemyModel_->equipMax_ = 3;
  // A single frame passes between the two pictures, which leaves little time for anything else in
  // the bar to change.
  driver.Frames(1);
  EXPECT_TRUE(DifferInTheBar(none, driver.Screen())) << "the free slots are not drawn";
}

TEST_F(HudMarksTest, TheLabelOfTheExpeditionsAreaShowsTheLeaderAndTheCasketsKept) {
  Player& me = player();
  Map& map = *me.GetCurrentMap();
  const MapChip* parent = nullptr;
  data::Course* course = nullptr;
  for (const MapChip* chip : map.areaParent_) {
    const data::Area* area = chip->GetArea();
    // Keeps the first parent cell whose area has an open course; once one is found, the rest are
    // passed over.
    if (parent != nullptr || area == nullptr || area->GetOpenCourse().IsEmpty()) continue;
    parent = chip;
    course = area->GetOpenCourse()[0];
  }
  ASSERT_NE(parent, nullptr) << "no area with an open course";
  me.GoSearchArea(*course);
  me.StartSearch();
  // Makes sure that the expedition is under way and belongs to the chosen area, since the label is
  // checked over that area's cell.
  ASSERT_TRUE(me.searchCourse_ && me.searchCourse_->IsActive());
  ASSERT_TRUE(parent->GetArea()->CheckSearchCourse(me.searchCourse_.get()));
  // Put in by hand, so that the plate has a kept casket to show without waiting for the expedition
  // to find one.
  me.reserveCasket_.Add({Player::CASKET_TYPE_RED, {data::Course::GET_EVENT_TYPE_POINT, 3, 5}});
  const Point centre = parent->GetCenter();
  game().SetCursor(centre.x, centre.y);
  game().camera_.cursorHideWait_ = 40;
  driver.Frames(30);
  // Taken before the plate is drawn alone below, which starts a new frame and replaces what is on
  // the screen.
  const platform::Bitmap screen = driver.Screen();

  // The plate stands at (34, 55) from the label, which stands over the area's parent cell in the view's units.
  const GameForm& form = game();
  // The visible map size as a percentage of the view: a map section twice as wide as VIEW_W gives
  // 200, and map distances are then halved on the screen.
  const int sx = form.GetGameWidth() * 100 / GameForm::VIEW_W;
  const int sy = form.GetGameHeight() * 100 / GameForm::VIEW_H;
  const Box label = GetBRectSeb(*apdat().resGame_->seb[RESGAME_SEB_AREA_INFO], 0, 0, 0);
  // The label rises as the scale passes 100: 0 at 100, (1500 - 1000) / 100 = 5 at 150, and 10 at
  // 200.
  const int lift = form.GetScale() < 101 ? 0 : (form.GetScale() * 10 - 1000) / 100;
  // The label's left edge in view units. The last term makes up for the label keeping its size
  // while the map shrinks: 80 wide at sx = 200, it adds (40 - 80) / 2 = -20.
  const int o =
      ((parent->GetDrawX() + form.GetViewOffsetX()) * 100 - 3100) / sx + (label.width * 100 / sx - label.width) / 2;
  const int r = (parent->GetDrawHeightY() + form.GetViewOffsetY() - 42 - lift) * 100 / sy +
                (label.height * 100 / sy - label.height) / 2;
  // Its left end, which nothing covers, as the plate alone is drawn.
  const GameView& view = GameView::GetInstance();
  const float scale = view.GetScaleRatio() / 100;
  platform::gpu::BeginFrame();
  Graphics g;
  g.Init();
  g.ResetRender();
  // Drawn at the origin, one pixel to a unit, so that x and y below index the plate directly.
  apdat().resGame_->DrawSeb(g, 0, 0, RESGAME_SEB_CASKET_PLATE, 0);
  const platform::Bitmap alone = platform::gpu::ReadScreen();
  int opaque = 0;
  int matching = 0;
  for (int y = 0; y < 18; ++y) {
    for (int x = 0; x < 6; ++x) {
      if (alone.At(x, y) == 0xFF000000) continue;  // Its rounded corners.
      // Half a unit is added to sample the middle of the scaled pixel rather than its edge, where
      // rounding could pick the neighbour: at a scale of 2, unit 0 is read at pixel 1.
      const uint32_t seen = screen.At(view.GetX() + static_cast<int>((static_cast<float>(o + 34 + x) + 0.5f) * scale),
                                      view.GetY() + static_cast<int>((static_cast<float>(r + 55 + y) + 0.5f) * scale));
      ++opaque;
      matching += seen == alone.At(x, y) ? 1 : 0;
    }
  }
  // The strip has 6 * 18 = 108 pixels. More than 60 must belong to the plate, or a match of nearly
  // nothing would pass.
  ASSERT_GT(opaque, 60);
  EXPECT_EQ(matching, opaque) << "the plate of the caskets kept is not drawn under the label";
}

/// On an expedition across Gull Cliffs, the first area of Gull Rock, in a wide window: the strip of the course is open
/// along the bottom of the view while the cursor goes over the island.
class GullRockTripTest : public FixtureScreenTest<Stage::Late> {
 protected:
  // No pixels are needed, as the test goes by the driver's record of texts and boxes.
  GullRockTripTest() : FixtureScreenTest(DriverOptions{.width = 1280, .height = 720, .pixels = false}) {}
  void SetUp() override {
    FixtureScreenTest::SetUp();
    Player& me = player();
    const data::Island* rock = nullptr;
    for (const data::Island& island : apdat().islandList_) {
      if (island.GetName() == String("Gull Rock")) rock = &island;
    }
    ASSERT_NE(rock, nullptr);
    me.GoSearchMap(rock->id_);
    driver.Until(
        [&] {
          // Select answers whatever stands over the island during the voyage. The form on top is
          // asked for again afterwards, since the key may have changed it.
          if (FormManager::GetInstance().GetTopForm().get() != apdat().frmGame_.get()) driver.Key("select");
          return me.IsCharSearchMap() && me.state_ == Player::STATE_NORMAL &&
                 FormManager::GetInstance().GetTopForm().get() == apdat().frmGame_.get();
        },
        "the landing on Gull Rock", 6000);
    for (const MapChip* chip : me.GetCurrentMap()->areaParent_) {
      if (chip->GetArea() != nullptr && chip->GetArea()->name_ == String("Gull Cliffs")) cliffs_ = chip;
    }
    ASSERT_NE(cliffs_, nullptr);
    me.GoSearchArea(*cliffs_->GetArea()->GetOpenCourse()[0]);
    me.StartSearch();
    // Waits for the full height, so that a test does not begin while the strip is still opening.
    driver.Until([&] { return me.searchCourse_->openHeight_ == STRIP_HEIGHT; }, "the strip open", 100);
    apdat().frmGame_->camera_.cursorHideWait_ = 40;
    driver.Frames(5);  // The bar slides in.
  }

  /// Window pixels from the view's.
  static int Window(int y) {
    const GameView& view = GameView::GetInstance();
    // Scales by a percentage and drops the fraction: at a ratio of 200, with the view's top at 10,
    // y = 40 becomes 90.
    return view.GetY() + static_cast<int>(static_cast<float>(y) * view.GetScaleRatio() / 100);
  }

  static constexpr int STRIP_HEIGHT = 41;
  // Null until SetUp() has found the cell; it points at a cell of the current map and does not own
  // it.
  const MapChip* cliffs_ = nullptr;
};

TEST_F(GullRockTripTest, TheIslandsNameStandsOnItsScrollBesideItsMark) {
  // The banner that the landing put up over the view.
  const platform::DrawnText* name = nullptr;
  for (const platform::DrawnText& text : driver.Texts()) {
    // The height limit leaves out the same name written further down the view. The pointer refers
    // to the driver's list, so no frame runs while it is held.
    if (text.text == "Gull Rock" && text.line.y < Window(GameForm::VIEW_Y + 40)) name = &text;
  }
  ASSERT_NE(name, nullptr) << "the island's name is not up";
  const platform::DrawnBox* mark = nullptr;
  for (const platform::DrawnBox& box : driver.Boxes()) {
    // A box qualifies if it is flagged as a mark, starts left of the name and begins above the
    // bottom of the name's line; the last such box is taken.
    if (box.mark && box.rect.x < name->line.x && box.rect.y < name->line.y + name->line.height) mark = &box;
  }
  ASSERT_NE(mark, nullptr) << "no mark of the island's kind";
  EXPECT_LE(mark->rect.x + mark->rect.width, name->line.x) << "the mark runs into the name";
  for (const std::string& fault : MisplacedTexts(driver)) ADD_FAILURE() << fault;
}

}  // namespace
}  // namespace orvanta
