/*
 * Tests how touch areas are laid out and how taps, holds and slides turn into form values and key
 * presses. A test gives the stage a drawing function that registers areas with AddTouch; the
 * frames then build the components, and the simulated finger acts on them. Areas are given in
 * drawing units, while finger positions are window pixels, two to a unit here. The last test
 * covers the effects that touches leave behind.
 */
#include "game/view/game_view.h"

#include "game/view/touch_effect.h"
#include "view_stage.h"

namespace orvanta {
namespace {

constexpr int SELECT = GameView::VALUE_SELECT;
constexpr int SCROLL = GameView::VALUE_SCROLL;

/// Eight visible rows of `total`, 20 high from y = 40, and their scroll bar.
void ShowList(ViewStage& stage, int total) {
  // The list is drawn from the form's scroll value, so a scroll made by touch shows up in the
  // following frames. At most eight rows exist as components at a time.
  stage.Show([&stage, total](Graphics& g) {
    const int first = stage.form->values[SCROLL];
    for (int row = first; row < std::min(first + 8, total); ++row) {
      GameView::AddTouch(g, GameView::ID_SLIST, 20, 40 + (row - first) * 20, 160, 20, SELECT + row,
                         TouchOption::Create(TouchOption::FLAG_MARKER));
    }
    GameView::AddTouch(g, GameView::ID_VSCROLLBAR, 200, 40, 4, 162, SCROLL, TouchOption::Create({total, 8, SELECT}));
  });
}

// The lookup uses the same SELECT + row number that ShowList registers, so it finds a row by its
// index in the list and not by its place on the screen.
const TouchComponent* Row(int row) { return TheView().GetComponent(GameView::ID_SLIST, SELECT + row); }

TEST(GameView, NeighboursOfOneKindShareTheirOverlap) {
  ViewStage stage;
  stage.Show([](Graphics& g) {
    const auto origin = g.ScopedOrigin(10, 100, false);
    GameView::AddTouch(g, GameView::ID_DLGCMD, 30, 0, 50, 20, SELECT);
    GameView::AddTouch(g, GameView::ID_DLGCMD, 120, 0, 50, 20, SELECT + 1);
    GameView::AddTouch(g, GameView::ID_DLGSEL, 0, -20, 100, 16, SELECT);
    GameView::AddTouch(g, GameView::ID_DLGSEL, 0, -40, 100, 16, SELECT + 1);
  });
  // With the origin at x 10 the buttons span 40 to 90 and 130 to 180. Their enlarged boxes meet
  // halfway between 90 and 130, at 110.
  EXPECT_EQ(BoxOf(TheView().GetComponent(GameView::ID_DLGCMD, SELECT)), (Box{9, 82, 101, 56}));
  EXPECT_EQ(BoxOf(TheView().GetComponent(GameView::ID_DLGCMD, SELECT + 1)), (Box{110, 82, 101, 56}));
  // The rows are clipped at the left edge and split from each other, but not from the buttons.
  EXPECT_EQ(BoxOf(TheView().GetComponent(GameView::ID_DLGSEL, SELECT + 1)), (Box{0, 52, 126, 26}));
  // The rows are drawn at y 60 to 76 and 80 to 96, so they split at 78. This box reaches down to
  // 104, past the top of the buttons' boxes at 82.
  EXPECT_EQ(BoxOf(TheView().GetComponent(GameView::ID_DLGSEL, SELECT)), (Box{0, 78, 126, 26}));
}

TEST(GameView, ACoveredFormTakesNoTouches) {
  ViewStage stage;
  stage.Show([](Graphics&) { GameView::AddTouch(GameView::ID_KEYCLICK); });
  EXPECT_EQ(TheView().GetComponentLength(), 1);
  stage.Forms().Push(std::make_shared<ProbeForm>(FORMID_RANK));
  stage.Frames(2);
  EXPECT_EQ(TheView().GetComponentLength(), 0);
}

TEST(GameView, ATapSetsValuesOrClicksAKeyUnlessTheFormTakesIt) {
  ViewStage stage;
  stage.Show([](Graphics& g) {
    GameView::AddTouch(g, GameView::ID_KEYCLICK, 0, 0, 50, 50);
    // Join is needed for the negative value, since SELECT - 1 would be a number below SELECT
    // itself. One tap sets both this value and the extended one.
    GameView::AddTouch(g, GameView::ID_PLUS, 100, 0, 50, 50, GameView::Join(SELECT, -1),
                       TouchOption::Create()->ExtendValues(GameView::VALUE_1 + 7));
  });
  stage.Tap({250, 50});
  EXPECT_EQ(stage.form->values[SELECT], -1);
  EXPECT_EQ(stage.form->values[GameView::VALUE_1], 7);
  EXPECT_EQ(stage.form->pulses[KEY_SELECT], 0);

  stage.Tap({50, 50});
  EXPECT_EQ(stage.form->pulses[KEY_SELECT], 1);
  stage.form->swallowsTouches = true;
  stage.Tap({50, 50});
  EXPECT_EQ(stage.form->pulses[KEY_SELECT], 1);
}

TEST(GameView, AnArrowHoldsItsKeyAndFlashes) {
  ViewStage stage;
  stage.Show([](Graphics& g) { GameView::AddTouch(g, GameView::ID_ARROW, 0, 0, 50, 50, KEYID_LEFT); });
  // This refers to the manager's own list, so the later checks see effects come and go. The
  // position is copied below because the effect object keeps moving.
  const Vector<TouchEffect*>& effects = TouchEffectManager::GetInstance().GetEffects();
  stage.Hold({50, 50});
  EXPECT_TRUE(Canvas::GetInstance().CheckKeyState(KEY_LEFT));
  ASSERT_EQ(effects.Size(), 1);
  const float x = effects[0]->x_;
  stage.Frames(2);
  EXPECT_NEAR(effects[0]->x_, x - 1, 0.01);

  stage.Release({50, 50});
  stage.Frames(2);
  EXPECT_FALSE(Canvas::GetInstance().CheckKeyState(KEY_LEFT));
  EXPECT_TRUE(effects.IsEmpty());
}

TEST(GameView, AMarkerRowTakesTwoTaps) {
  ViewStage stage;
  ShowList(stage, 20);
  stage.Tap(Row(3));
  EXPECT_EQ(stage.form->values[SELECT], 3);
  EXPECT_TRUE(GameView::CheckMarker(GameView::ID_SLIST, SELECT + 3));

  // In drawing units this is y 260, below the last row, which ends at 200.
  stage.Tap({100, 520});
  EXPECT_FALSE(GameView::CheckMarker(GameView::ID_SLIST, SELECT + 3)) << "a tap elsewhere clears the marker";
  stage.Tap(Row(3));
  // Moving to another row only moves the marker. The click comes when the marked row is tapped
  // again.
  stage.Tap(Row(4));
  EXPECT_EQ(stage.form->pulses[KEY_SELECT], 0);
  stage.Tap(Row(4));
  EXPECT_EQ(stage.form->pulses[KEY_SELECT], 1);
}

TEST(GameView, DraggingTheThumbScrollsAndTakesTheSelectionAlong) {
  ViewStage stage;
  stage.form->values[SELECT] = 2;
  ShowList(stage, 20);
  const Point thumb = ViewStage::Middle(TheView().GetComponentId(GameView::ID_VSCROLLBAR));
  stage.Hold(thumb);
  // 84 pixels are 42 units, and 42 / (98 / 12) is about 5.1, so the list scrolls by 5 and the
  // selection goes from 2 to 7.
  stage.Slide({thumb.x, thumb.y + 84});  // A row is 98 / 12 units of the track.
  EXPECT_EQ(stage.form->values[SCROLL], 5);
  EXPECT_EQ(stage.form->values[SELECT], 7);
  // Far below the track the scroll stops at 20 - 8 = 12. The selection keeps its distance of 2
  // from the top row and lands on 14.
  stage.Slide({thumb.x, 550});
  EXPECT_EQ(stage.form->values[SCROLL], 12);
  EXPECT_EQ(stage.form->values[SELECT], 14);
}

TEST(GameView, AFingerPastTheEdgeScrollsToTheEnd) {
  ViewStage stage;
  ShowList(stage, 20);
  stage.Hold(ViewStage::Middle(Row(7)));
  // The finger rests at y 250 in drawing units, under the rows' end at 200, until the list has run
  // to its last row.
  stage.Slide({150, 500}, 30);
  EXPECT_EQ(stage.form->values[SELECT], 19);
  EXPECT_EQ(stage.form->values[SCROLL], 12);
  // At scroll 12 row 12 is the topmost one, so the finger returns into the list before leaving it
  // at the top.
  stage.Slide(ViewStage::Middle(Row(12)));
  stage.Slide({150, 10}, 30);
  EXPECT_EQ(stage.form->values[SELECT], 0);
  EXPECT_EQ(stage.form->values[SCROLL], 0);
}

TEST(GameView, ABarWithNothingToScrollMakesWay) {
  ViewStage stage;
  ShowList(stage, 1);
  // The row is drawn at y 40 to 60, and its touch box adds 13 on either side: 27 to 73.
  EXPECT_EQ(BoxOf(Row(0)), (Box{0, 27, 190, 46}));
  EXPECT_EQ(TheView().GetComponentId(GameView::ID_VSCROLLBAR)->GetPriority(), 0);
}

TEST(GameView, ASliderFollowsTheFinger) {
  ViewStage stage;
  stage.Show([](Graphics& g) {
    GameView::AddTouch(g, GameView::ID_TRACKBAR, 20, 40, 100, 20, SELECT, TouchOption::Drag(20, 40, 100, 20, 5, 0));
  });
  stage.Hold({44, 100});
  // The finger ends at x 90, y 150 in drawing units: 70 of 100 along the track and far below it.
  // The slider still follows, as the hold began on it.
  stage.Slide({180, 300});
  EXPECT_EQ(stage.form->values[SELECT], 3);
}

TEST(TouchEffects, OneThatCannotBeDrawnFailsAloneAndItsObjectIsReused) {
  ViewStage stage;
  TouchEffectManager& effects = TouchEffectManager::GetInstance();
  const TouchEffect& broken =
      effects.AddEffect(ThePad(), TouchEffect::ID_BUTTON, 0, 0, nullptr, TouchEffect::Picture());
  TouchEffect& sound = GameView::AddEffect(TouchEffect::ID_BUTTON, 50, 50, GameView::TEX_PLUS_L, nullptr);
  stage.Frames(2);
  stage.ExpectError();

  effects.RemoveSurface(ThePad());
  EXPECT_EQ(effects.GetEffects(), (Vector<TouchEffect*>{&sound}));
  // The effect taken off the pad is handed out again for another surface. Comparing addresses
  // shows that it is the same object.
  EXPECT_EQ(&effects.AddEffect(TheView(), TouchEffect::ID_MAPCHIP, 0, 0), &broken);
}

}  // namespace
}  // namespace orvanta
