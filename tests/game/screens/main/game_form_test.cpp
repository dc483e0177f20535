/*
 * Drives a running game frame by frame and checks what the island screen does with its message
 * plates, clock, camera, cursor, people and saved command queues. The tests change fields of the
 * shared app data or hand touch events to the controls, let the driver run frames, and read the
 * result from the form, the player or the driver's record of drawn texts and boxes. Where a change
 * shows only once drawn, frames must run between the change and the check. The hand-written
 * waiting loops are capped, so that something that never happens ends in a failed check, not a
 * hang.
 */
#include "game/screens/main/game_form.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <tuple>
#include <vector>

#include "drive/game/text_room.h"
#include "framework/core/property.h"
#include "framework/draw/text_layout.h"
#include "framework/host/canvas.h"
#include "framework/host/touch_event.h"
#include "game/app/form_manager.h"
#include "game/gamedata/chip_model.h"
#include "game/island/human.h"
#include "game/island/map.h"
#include "game/screens/main/map_effects.h"
#include "game/screens/main/popups.h"
#include "game/screens/main/scene/scene_list.h"
#include "game/screens/sub/sub_form.h"
#include "game/screens/sub/sub_forms.h"
#include "game/state/app_data.h"
#include "game/state/player.h"
#include "game/state/save_slots.h"
#include "game/view/game_view.h"
#include "generated/res_effect.h"
#include "platform/engine/gpu.h"
#include "support/game_test.h"

namespace orvanta {
namespace {

class GameFormTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    // No event interrupts the island here.
    apdat().eventList_.Clear();
    driver.Frames(10);
  }

  static GameForm& game() { return *apdat().frmGame_; }
  static int Seconds() { return apdat().save_->ints[SAVEI_SEC]; }
  // Reads the saved clock before and after the frames, so the result is in the clock's own units
  // and is 0 while the clock stands.
  static int Elapsed(TestDriver& driver, int frames) {
    const int before = Seconds();
    driver.Frames(frames);
    return Seconds() - before;
  }
};

TEST_F(GameFormTest, EveryHintOfTheBuildMenuStandsWholeOnItsPlateInEverySizeOfWindow) {
  apdat().RemoveAllSubForms();
  // The first entry spells out std::pair so that the list's element type can be deduced; the bare
  // braces after it convert to that type.
  for (const auto& [width, height] : {std::pair{480, 657}, {1200, 720}, {1280, 720}}) {
    SCOPED_TRACE(testing::Message() << width << "x" << height);
    driver.Resize(width, height);
    driver.Frames(2);
    for (const data::ChipModel& model : apdat().chipModel_) {
      if (model.explain_.IsEmpty()) continue;
      SCOPED_TRACE(model.explain_.ToUtf8());
      // Placement begins with it, as the build menu shows it. Once it has slid in, its words are all shown at once
      // rather than one after another.
      AddPopup(model.explain_);
      // Index 0 is this model's plate only because RemoveAllPopup() empties the list at the end of
      // each pass. The reference must not be used after that call.
      Popup& popup = game().popups_[0];
      driver.Until([&] { return popup.step == Popup::Step::Show; }, "the plate in its place");
      popup.text->Flush();
      // The driver notes texts as they are drawn, so the flushed words need one more frame before
      // HasText() can find them.
      driver.Frames(1);
      ASSERT_TRUE(driver.HasText(model.explain_.ToUtf8()));
      // Faults are added one by one without ending the test, so a single run names the misplaced
      // texts of the other hints and sizes too.
      for (const std::string& fault : MisplacedTexts(driver)) ADD_FAILURE() << fault;
      RemoveAllPopup();
    }
  }
}

// Only the plate that stands open shows words: one that slid in or out as a whole read as an empty message.
TEST_F(GameFormTest, AMessageShowsItsPlateOnlyWhileItsWordsShow) {
  apdat().RemoveAllSubForms();
  // The test compares colours read back from the screen, so the pixels have to be really drawn.
  driver.SetPixels(true);
  AddPopup("");
  Popup& popup = game().popups_[0];
  driver.Until([&] { return popup.step == Popup::Step::Show; }, "the plate in its place");
  driver.Frames(1);
  // Takes the first box that starts above y = 200 and is wider than 300, which tells the plate
  // from smaller boxes and from those further down.
  const auto plate = std::find_if(driver.Boxes().begin(), driver.Boxes().end(), [](const platform::DrawnBox& box) {
    return box.rect.y < 200 && box.rect.width > 300;
  });
  ASSERT_NE(plate, driver.Boxes().end()) << "no plate noted";
  // Its middle, which it covers all the way as it slides.
  const int x = plate->rect.x + plate->rect.width / 2;
  const int y = plate->rect.y + plate->rect.height / 2;
  // Sampled while the plate stands open; the same spot must differ from this colour in the frames
  // checked below.
  const uint32_t open = platform::gpu::ReadScreen().At(x, y);
  driver.Until([&] { return popup.step == Popup::Step::SlideOut; }, "the plate sliding out");
  // Stops as soon as the list is empty, so a slide-out shorter than 20 frames is fine.
  for (int frame = 0; frame < 20 && !game().popups_.IsEmpty(); ++frame) {
    driver.Frames(1);
    EXPECT_NE(platform::gpu::ReadScreen().At(x, y), open) << "an empty plate, " << frame << " frames into sliding out";
  }
}

// Going home, the leader walks to the middle of the hut's cell, where it would be drawn over the thatch, and goes in.
TEST_F(GameFormTest, WhoWalksIntoTheirOwnHomeIsInsideOnceOnItsCell) {
  Human& leader = *player().human_;
  const MapChip* home = leader.GetHouseChip();
  ASSERT_NE(home, nullptr);
  // If the hut did not hide people, the indoor checks below would say nothing about walking in.
  ASSERT_TRUE(home->GetModel().HidesPeopleInside());
  bool outside = false;
  bool walkingIn = false;
  // Steps one frame at a time, since the walk across the home cell is short, and ends once the
  // leader has been seen both away from home and walking in.
  for (int frame = 0; frame < 4000 && !(outside && walkingIn); ++frame) {
    driver.Frames(1);
    // A leader already resting at home is left out of both branches: that state is not the walk
    // in, which is the moment under test.
    const bool resting = leader.script_.IsHead(Human::SCR_REST_HOUSE);
    if (leader.GetUnderChip() == home && !resting) {
      walkingIn = true;
      EXPECT_TRUE(leader.IsIndoors()) << "drawn over its hut, " << frame << " frames on";
    } else if (leader.GetUnderChip() != home) {
      outside = true;
      EXPECT_FALSE(leader.IsIndoors()) << "hidden away from its hut, " << frame << " frames on";
    }
  }
  EXPECT_TRUE(outside && walkingIn) << "the leader never went home and out again";
}

// With speed 0, ten frames add ten FRAME_TIMEs; with speed 1 the same ten frames add twenty. In
// the demolition mode or under a dialog they add nothing.
TEST_F(GameFormTest, TheClockRunsOnlyOnTheIslandAndTwiceAsFastInFastMode) {
  apdat().save_->ints[SAVEI_GAME_SPEED] = 0;
  EXPECT_EQ(Elapsed(driver, 10), 10 * GameClock::FRAME_TIME);
  apdat().save_->ints[SAVEI_GAME_SPEED] = 1;
  EXPECT_EQ(Elapsed(driver, 10), 20 * GameClock::FRAME_TIME);

  game().DestructMode(0);
  EXPECT_EQ(Elapsed(driver, 10), 0);
  // Back to the main state first, so that the second standstill can come only from the dialog.
  game().ChangeState(GameForm::STATE_MAIN);
  driver.Post([] { game().Push(MakeDialog("x")); });
  EXPECT_EQ(Elapsed(driver, 10), 0);
}

TEST_F(GameFormTest, AnAutosaveWaitsUntilTheIslandIsOnTopAgain) {
  // The flag and the dialog are set in one posted step, so no frame can run in between with the
  // flag up and the island still on top.
  driver.Post([] {
    game().clock_.autoSave_ = true;
    game().Push(MakeDialog("x"));
  });
  driver.Frames(5);
  EXPECT_TRUE(game().clock_.autoSave_);
  // Select answers the dialog, which puts the island back on top; the save that was held back then
  // runs and clears the flag.
  driver.Key("select");
  driver.Frames(5);
  EXPECT_FALSE(game().clock_.autoSave_);
}

TEST_F(GameFormTest, ZoomKeepsTheViewsCentreAndItsLimits) {
  MapCamera& camera = game().camera_;
  // The camera stores its top left corner, so the centre is that corner plus half the visible
  // size. Halving whole numbers can lose a unit, hence the tolerance of 1 below.
  const auto centre = [&] {
    return Point{camera.camX_ + camera.GetGameWidth() / 2, camera.camY_ + camera.GetGameHeight() / 2};
  };
  const Point before = centre();
  camera.SetScale(150);
  EXPECT_EQ(camera.GetScale(), 150);
  EXPECT_NEAR(centre().x, before.x, 1);
  EXPECT_NEAR(centre().y, before.y, 1);
  // Both requests lie outside the range, and SetScale() must clamp them to the nearest limit
  // instead of refusing them.
  camera.SetScale(999);
  EXPECT_EQ(camera.GetScale(), MapCamera::GetScaleMax());
  camera.SetScale(1);
  EXPECT_EQ(camera.GetScale(), MapCamera::GetScaleMin());
}

TEST_F(GameFormTest, APinchHasADeadZoneAroundTheNaturalSize) {
  MapCamera& camera = game().camera_;
  const auto pinch = [&](int change) {
    TouchEvent e;
    e.type = TouchEvent::TYPE_PINCH;
    e.pinch = change;
    game().controls_.OnTouchCamera(e);
    return camera.GetScale();
  };
  // Each pinch builds on the scale left by the one before, so the order matters: 100 + 20 = 120
  // falls back to 100, 100 + 40 gives 140, 140 + 100 is held at 200, and 200 - 60 gives 140.
  EXPECT_EQ(pinch(0), 100);
  EXPECT_EQ(pinch(20), 100);
  EXPECT_EQ(pinch(40), 140);
  EXPECT_EQ(pinch(100), 200);
  EXPECT_EQ(pinch(-60), 140);
  EXPECT_EQ(pinch(-500), MapCamera::GetScaleMin());
}

TEST_F(GameFormTest, APanGivenNoLengthTakesFortyUpdatesWithoutAFade) {
  const Point from = player().GetCursor();
  const SubFormPtr pan = CreateMoveCamera(from.x + 60, from.y + 30, 0);
  FormManager::GetInstance().Push(pan);
  // Counted outside the loop because the count is the result. A pan that never ends leaves 100
  // here and fails the check for 40.
  int frames = 0;
  for (; frames < 100 && FormManager::GetInstance().GetTopForm() == pan; ++frames) driver.Frames(1);
  EXPECT_NEAR(frames, 40, 1) << "a fade to black and back would add 21";
  EXPECT_NE(player().GetCursor(), from);
}

TEST_F(GameFormTest, TheCursorStaysOnTheMap) {
  const Box view = player().GetCurrentMap()->view_;
  game().SetCursor(view.x - 500, view.y - 500);
  EXPECT_EQ(player().GetCursor(), (Point{view.x, view.y}));
  game().SetCursor(view.x + view.width + 500, view.y + view.height + 500);
  // The far edge is held 6 short of the view's end, while the near edge is reached exactly: a view
  // from 0 with a width of 600 allows x from 0 to 594.
  EXPECT_EQ(player().GetCursor(), (Point{view.x + view.width - 6, view.y + view.height - 6}));
}

}  // namespace
}  // namespace orvanta

namespace orvanta {
namespace {

// Of the three effects added, only the two of the destruct type are registered for sorting, the
// later one first. Both show the big smoke, whatever picture number AddEffect() was given.
TEST_F(GameFormTest, DemolitionSmokeSortsByItsPlaceOnTheMapNewestFirst) {
  game().effects_.Clear();
  AddEffect(EFF_TYPE_DESTRUCT, 100, 50, RESEFFECT_SEB_KIRAMEKI);
  AddEffectAddPoint(Player::POINT_WOOD, 5, 0, 0);
  AddEffect(EFF_TYPE_DESTRUCT, 10, 20, 0);
  sceneList().ClearZSortObjects();
  // The offsets are added to the map position and the depth lies 29 below the resulting y: (10,
  // 20) becomes (3, 60) with depth 89, and (100, 50) becomes (93, 90) with depth 119.
  RegistZSortEffect(-7, 40);

  const Vector<GameObject>& smoke = sceneList().Objects();
  ASSERT_EQ(smoke.Size(), 2);
  for (const auto& [object, depth, x, y] : {std::tuple(smoke[0], 89, 3, 60), std::tuple(smoke[1], 119, 93, 90)}) {
    EXPECT_EQ(object.type, GOBJTYPE_EFFECT);
    EXPECT_EQ(object.seb, RESEFFECT_SEB_BIG_SMOKE);
    EXPECT_EQ(object.depth, depth);
    EXPECT_EQ((Point{object.x, object.y}), (Point{x, y}));
  }
}

TEST_F(GameFormTest, EveryoneHasTheAnimationOfTheirHarvestingPose) {
  for (const auto& people : apdat().humans_) {
    for (const HumanPtr& human : people) {
      // Guests are left out of the check; the other kinds need at least one frame in the pose.
      if (human->type_ == Human::TYPE_GUEST) continue;
      EXPECT_GT(human->GetMaxFrame(human->GetHarvetstSeb(-1)), 0) << "a person of kind " << human->type_;
    }
  }
}

TEST_F(GameFormTest, ResidentsAndCreaturesGoToWorkAndBringInHarvests) {
  const auto points = [] {
    return player().GetResearchPoint(Player::POINT_FOOD) + player().GetResearchPoint(Player::POINT_WOOD);
  };
  const int before = points();
  bool worked = false;
  // Runs at most 60 rounds of 100 frames and stops once food and wood together exceed the start.
  // People are looked at after each round, the last one included, and worked stays true once set.
  for (int i = 0; i < 60 && points() <= before; ++i) {
    driver.Frames(100);
    for (const auto& people : apdat().humans_) {
      for (const HumanPtr& human : people) worked = worked || human->HasWorkPos();
    }
  }
  EXPECT_TRUE(worked);
  EXPECT_GT(points(), before);
}

}  // namespace
}  // namespace orvanta

namespace orvanta {
namespace {

TEST_F(GameFormTest, ATapFocusesAPersonAndASecondOneFollowsIt) {
  const HumanPtr leader = player().human_;
  // A leader indoors cannot be tapped, so the test waits for them to step out.
  for (int frame = 0; frame < 4000 && leader->IsIndoors(); ++frame) driver.Frames(1);
  ASSERT_FALSE(leader->IsIndoors()) << "the leader never came out of the hut";
  game().SetCursor(leader->drawX_, leader->drawY_);
  driver.Frames(2);
  MapCamera& camera = game().camera_;
  const auto tap = [&](TouchEvent::Type type) {
    TouchEvent e;
    e.type = type;
    e.x = leader->drawX_ - camera.camX_;
    // Turns a map position into a touch position: raised by the person's scaled height and 10 more
    // to land on the body, then moved by the camera and down by VIEW_Y.
    e.y = leader->drawY_ - leader->drawH_ / Human::HEIGHT_UNIT - 10 - camera.camY_ + GameForm::VIEW_Y;
    game().controls_.OnTouchCamera(e);
  };
  tap(TouchEvent::TYPE_DOWN);
  EXPECT_EQ(camera.focus_, leader);
  // The press alone focuses the person but leaves the camera in its normal mode; it is in pursuit
  // once the release and the click have been handled.
  EXPECT_EQ(camera.cameraMode_, GameForm::CAMERA_MODE_NORMAL);
  tap(TouchEvent::TYPE_UP);
  tap(TouchEvent::TYPE_CLICK);
  EXPECT_EQ(camera.cameraMode_, GameForm::CAMERA_MODE_PURSUIT);
  EXPECT_TRUE(player().CheckEventFlag(Player::FLAG_EXPL_CUSTOMER_FOLLOW)) << "the hint is shown once";
}

// An unexplored area's thicket rises over the cells behind it: a click on its crowns there means the area.
TEST_F(GameFormTest, AClickOnTheThicketOverTheCellBehindItOpensTheArea) {
  Map& map = *player().GetCurrentMap();
  // True where the cell under the point leads to no area: no cell there, no parent cell, or a
  // parent without an area.
  const auto opensNothing = [&map](Point point) {
    const MapChip* chip = MapCamera::GetChipAt(point);
    const MapChip* parent = chip != nullptr ? map.GetParentChip(chip) : nullptr;
    return parent == nullptr || parent->GetArea() == nullptr;
  };
  std::optional<Point> crown;
  for (const MapChip& chip : map.mapchips_) {
    const Point point{chip.GetDrawX() + 30, chip.GetDrawHeightY() - 4};
    // Picks an unexplored cell whose point 4 above its top falls on a cell without an area. Going
    // by the cell under the cursor alone would then miss the area.
    if (chip.GetArea() != nullptr && !chip.CheckSearchEnd() && opensNothing(point)) {
      crown = point;
      break;
    }
  }
  ASSERT_TRUE(crown) << "no unexplored cell stands at the back of its area";
  game().camera_.PlaceCursor(*crown);
  Canvas::GetInstance().KeyClick(KEY_SELECT);
  driver.Frames(2);
  // The cast gives null when the form on top is not a SubForm, so the check after it also catches
  // a click that opened nothing.
  const auto top = std::dynamic_pointer_cast<SubForm>(FormManager::GetInstance().GetTopForm());
  ASSERT_NE(top, nullptr) << "nothing opened";
  EXPECT_EQ(top->type_, TYPE_AREA_SELECT);
}

// One inside the hut is not drawn, so neither the cursor nor a click on the hut finds them: the click means the hut.
TEST_F(GameFormTest, WhoIsInsideTheHutIsNotFoundThereAndAClickOpensTheHut) {
  const HumanPtr leader = player().human_;
  MapCamera& camera = game().camera_;
  ASSERT_TRUE(leader->IsIndoors()) << "a new game's leader starts at home";
  game().SetCursor(leader->drawX_, leader->drawY_);
  for (int frame = 0; frame < 20 && leader->IsIndoors(); ++frame) {
    driver.Frames(1);
    // Passes as well if the leader stepped out during this very frame, when the cursor may rightly
    // find them.
    EXPECT_TRUE(!leader->IsIndoors() || camera.focus_ != leader)
        << "the cursor found the one inside, " << frame << " frames on";
  }
  // The leader may have left during the loop above, so the test waits for the return before it
  // clicks.
  for (int frame = 0; frame < 4000 && !leader->IsIndoors(); ++frame) driver.Frames(1);
  ASSERT_TRUE(leader->IsIndoors()) << "the leader never went home";

  TouchEvent e;
  e.x = leader->drawX_ - camera.camX_;
  e.y = leader->drawY_ - leader->drawH_ / Human::HEIGHT_UNIT - 10 - camera.camY_ + GameForm::VIEW_Y;
  for (const auto type : {TouchEvent::TYPE_DOWN, TouchEvent::TYPE_UP, TouchEvent::TYPE_CLICK}) {
    e.type = type;
    game().controls_.OnTouchCamera(e);
  }
  EXPECT_TRUE(camera.focus_ == nullptr) << "the click found the one inside";
  driver.Frames(2);
  const auto top = std::dynamic_pointer_cast<SubForm>(FormManager::GetInstance().GetTopForm());
  ASSERT_NE(top, nullptr);
  EXPECT_EQ(top->type_, TYPE_CHIP_INFO);
}

}  // namespace
}  // namespace orvanta

namespace orvanta {
namespace {

/// Every person's queue, as the opcodes and operands that a save keeps.
Vector<Vector<Command>> Queues() {
  // Copies the commands one by one, so the list outlives the people it was taken from. Two lists
  // match only if the people come in the same order too.
  Vector<Vector<Command>> queues;
  for (const auto& people : apdat().humans_) {
    for (const HumanPtr& human : people) {
      Vector<Command> queue;
      for (int i = 0; i < human->script_.Size(); ++i) queue.Add(human->script_[i]);
      queues.Add(std::move(queue));
    }
  }
  return queues;
}

TEST_F(GameFormTest, ALoadedGameResumesEveryCommandInItsPhase) {
  const auto working = [] {
    for (const HumanPtr& human : apdat().humans_[HUMAN_RESIDENT]) {
      // IsHead() goes first, so the operand is read only from a work command. An operand below 50
      // picks someone in the middle of a phase, not between commands.
      if (human->script_.IsHead(Human::SCR_WORK) && (*human->script_.Head())[1] < 50) return true;
    }
    return false;
  };
  for (int i = 0; i < 3000 && !working(); ++i) driver.Frames(1);
  ASSERT_TRUE(working());
  const Vector<Vector<Command>> before = Queues();
  const int seconds = Seconds();
  // No frame runs between taking the queues, saving, loading and comparing, so a difference can
  // come only from the save and the load.
  apdat().SaveGame(false);
  apdat().LoadGame(AppData::currentSaveSlot_, false);
  EXPECT_EQ(Queues(), before);
  EXPECT_EQ(Seconds(), seconds);
}

TEST_F(GameFormTest, TheBalloonsOfPeopleSideBySideStandClearOfEachOther) {
  std::vector<HumanPtr> people;
  for (const Vector<HumanPtr>& list : apdat().humans_) {
    for (const HumanPtr& person : list) {
      if (person->map_ == player().GetCurrentMap()) people.push_back(person);
    }
  }
  ASSERT_GE(people.size(), 2U);
  Human& first = *people[0];
  Human& second = *people[1];
  // Six units apart on the same line, the two balloons would overlap if each were simply placed
  // over its person.
  second.x_ = first.x_ + 6;
  second.y_ = first.y_;
  for (Human* person : {&first, &second}) {
    person->fukidashiNo_ = BALLOON_SYUUKAKU_DEKINAI;
    // Time 0 of 400 keeps both balloons up through the two frames drawn below.
    person->fukidashiTime_ = 0;
    person->fukidashiTimeMax_ = 400;
  }
  game().camera_.focus_ = people[0];
  driver.Frames(2);

  std::vector<platform::TextRect> texts;
  for (const platform::DrawnText& text : driver.Texts()) {
    if (text.text == "Can't harvest") texts.push_back(text.rect);
  }
  ASSERT_EQ(texts.size(), 2U);
  // Each text stands in its balloon's frame, a few pixels inside it on every side.
  const float scale = GameView::GetInstance().GetScaleRatio() / 100;
  const auto apart = [&](int a, int aLength, int b, int bLength) {
    // The gap is the larger start less the smaller end, negative when the two overlap. Starts 100
    // and 160 with lengths of 50 give 160 - 150 = 10, which passes at a scale of 1, where 6 is
    // needed.
    return std::max(a, b) - std::min(a + aLength, b + bLength) >= static_cast<int>(6 * scale);
  };
  // Being clear along one axis is enough: texts one above the other may share their whole width.
  EXPECT_TRUE(apart(texts[0].x, texts[0].width, texts[1].x, texts[1].width) ||
              apart(texts[0].y, texts[0].height, texts[1].y, texts[1].height))
      << texts[0].x << "," << texts[0].y << " and " << texts[1].x << "," << texts[1].y;
}

}  // namespace
}  // namespace orvanta
