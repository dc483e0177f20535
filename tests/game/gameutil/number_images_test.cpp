#include <gtest/gtest.h>

#include "framework/draw/graphics.h"
#include "framework/draw/resource_manager.h"
#include "framework/draw/seb.h"
#include "game/gameutil/gauges.h"
#include "game/gameutil/numbers.h"
#include "support/draw_stage.h"
#include "support/game_test.h"
#include "support/resource_files.h"

namespace orvanta {
namespace {

constexpr int SHEET = 0;

/// Pictures one pixel high from the image "RRGBBWWWW": a digit is "RR", the comma "G", the minus "BB".
class SpriteHelpers : public ApplicationTest {
 protected:
  SpriteHelpers() : ApplicationTest({.pixels = true}) {
    apdat().resCom_ = std::make_shared<ResourceManager>();
    apdat().resCom_->img = {DrawStage::MakeImage({"RRGBBWWWW"})};
  }

  /// A digit sheet with `frames` frames, which shows frame 11 as the comma and frame 45 as the minus.
  void UseDigitSheet(int frames) {
    std::vector<Sprite> keys;
    for (int frame = 0; frame < frames; ++frame) {
      Sprite key{.frameNo = frame, .texId = frame < 10 ? 0 : TEXID_NONE, .w = 2, .h = 1};
      if (frame == 11) key = {.frameNo = frame, .texId = 0, .u = 2, .w = 1, .h = 1};
      if (frame == 45) key = {.frameNo = frame, .texId = 0, .u = 3, .w = 2, .h = 1};
      keys.push_back(key);
    }
    apdat().resCom_->seb = {std::make_shared<Seb>(support::SebFile(0, frames, {keys}))};
  }

  PixelArt Art(const DrawStage::Scene& scene, int width, int height) {
    platform::gpu::BeginFrame();
    Graphics g;
    g.Init();
    g.ResetRender();
    g.SetColor(Graphics::BLACK);
    g.FillRect(0, 0, 20, 20);
    scene(g);
    return DrawStage::Read(width, height);
  }
};

TEST_F(SpriteHelpers, NumbersLeaveRoomForASignOnlyTheSheetCanDraw) {
  UseDigitSheet(46);
  EXPECT_EQ(Art([](Graphics& g) { DrawNumImage(g, SHEET, -5, 0, 0); }, 6, 1), PixelArt{"BBRR.."});
  UseDigitSheet(12);
  EXPECT_EQ(Art([](Graphics& g) { DrawNumImage(g, SHEET, -5, 4, 0, 0, Graphics::ANCHOR_CENTER); }, 6, 1),
            PixelArt{"..RR.."});
  // The commas take no room: one pixel left of the next digit, five lower.
  int left = -1;
  const PixelArt commas =
      Art([&](Graphics& g) { left = DrawCommaNum(g, SHEET, 1234, 10, 0, Graphics::ANCHOR_RIGHT); }, 11, 6);
  EXPECT_EQ(left, 2);
  EXPECT_EQ(commas[0], "..RRRRRRRR.");
  EXPECT_EQ(commas[5], "...G.......");
}

TEST_F(SpriteHelpers, DigitsBounceOneAfterAnother) {
  UseDigitSheet(46);
  const int table[] = {0, 1, 2};
  EXPECT_EQ(Art([&](Graphics& g) { Lib::DrawNumAnime(g, 3051, 0, 0, 0, SHEET, Lib::NO_SIGN, table, 2, 1); }, 8, 3),
            (PixelArt{"....RRRR", "..RR....", "RR......"}));
  // A sign cell sits two pixels lower, and takes its width and one more.
  EXPECT_EQ(Art([&](Graphics& g) { Lib::DrawNumAnime(g, 7, 0, 0, 0, SHEET, 45); }, 6, 3),
            (PixelArt{"...RR.", "......", "BB...."}));
}

TEST_F(SpriteHelpers, GaugesFillFromTheirOwnSide) {
  // Line 0 is the frame, "WWWW" above; line 1 the bar, "RRGB" below it.
  const Sprite frame{.texId = 0, .u = 5, .w = 4, .h = 1};
  const Sprite bar{.texId = 0, .w = 4, .h = 1, .transY = 1};
  apdat().resCom_->seb = {std::make_shared<Seb>(support::SebFile(0, 1, {{frame}, {bar}}))};
  const auto gauge = [](void (*draw)(Graphics&, const ResourceManager&, int, int, int, int), int ratio) {
    return [=](Graphics& g) { draw(g, *apdat().resCom_, SHEET, 0, 0, ratio); };
  };
  EXPECT_EQ(Art(gauge(DrawMater, 50), 4, 2), (PixelArt{"WWWW", "RR.."}));
  EXPECT_EQ(Art(gauge(Lib::DrawMaterReverse, 50), 4, 2), (PixelArt{"WWWW", "..RR"}));
  EXPECT_EQ(Art(gauge(DrawMater, 150), 4, 2), (PixelArt{"WWWW", "RRGB"}));
  EXPECT_EQ(Art(gauge(Lib::DrawMaterReverse, -5), 4, 2), (PixelArt{"WWWW", "...."}));
}

}  // namespace
}  // namespace orvanta
