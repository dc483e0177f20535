// The map layer has room for the smallest zoom, but the screen shows only the view's part of it: that part alone is
// drawn, at every zoom, and the scene's cells, which reach far past it, cost nothing outside it.
#include "game/screens/main/map_layers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "framework/core/config.h"
#include "framework/core/property.h"
#include "framework/draw/resource_manager.h"
#include "framework/render/image.h"
#include "framework/render/offscreen.h"
#include "game/gamedata/enemy.h"
#include "game/gameutil/time_of_day.h"
#include "game/island/human.h"
#include "game/screens/main/game_form.h"
#include "game/screens/main/map_camera.h"
#include "game/state/app_data.h"
#include "game/state/player.h"
#include "game/state/save_slots.h"
#include "platform/engine/gpu.h"
#include "platform/engine/texture.h"
#include "support/game_test.h"

namespace orvanta {
namespace {

class MapLayersTest : public FixtureScreenTest<Stage::Late> {
 protected:
  MapLayersTest() : FixtureScreenTest({.pixels = true}) {}
  void SetUp() override {
    FixtureScreenTest::SetUp();
    apdat().eventList_.Clear();
    driver.Frames(2);
  }

  static GameForm& game() { return *apdat().frmGame_; }

  /// The layer's pixels, and how many of them, inside and outside the view, have been drawn on.
  struct Drawn {
    int inside = 0;
    int insideTotal = 0;
    int outside = 0;
  };
  static Drawn Count() {
    const Offscreen& layer = *game().layers_.imgGameScreen_;
    const auto& texture = static_cast<const platform::RenderTexture&>(*layer.GetImage()->GetImage());
    platform::Bitmap pixels;
    {
      const platform::gpu::TargetScope scope(&texture);
      pixels = platform::gpu::ReadPixels({0, 0, texture.width(), texture.height()});
    }
    const Box view = game().scene_.ViewBox();
    Drawn drawn;
    for (int y = 0; y < pixels.height(); ++y) {
      for (int x = 0; x < pixels.width(); ++x) {
        const bool painted = pixels.At(x, y) != 0;
        if (x >= view.x && x < view.x + view.width && y >= view.y && y < view.y + view.height) {
          ++drawn.insideTotal;
          drawn.inside += painted ? 1 : 0;
        } else {
          drawn.outside += painted ? 1 : 0;
        }
      }
    }
    return drawn;
  }
};

TEST_F(MapLayersTest, OnlyTheViewIsDrawnAtEveryZoom) {
  for (const int scale : {100, 180, MapCamera::GetScaleMin()}) {
    game().camera_.SetScale(scale);
    driver.Frames(2);
    const Drawn drawn = Count();
    EXPECT_EQ(drawn.inside, drawn.insideTotal) << "at a zoom of " << scale;
    // Zooming out uncovers what was outside: after a zoom in, the old picture stays there, never drawn anew.
    if (scale == 100) {
      EXPECT_EQ(drawn.outside, 0);
    }
  }
  EXPECT_EQ(game().camera_.GetScale(), MapCamera::GetScaleMin());
}

// The island's creatures roam all over it, but only those that reach into the view are drawn, so that the sheets of
// those out of sight are not loaded; one that the camera comes to is drawn, and its sheet loaded.
TEST_F(MapLayersTest, ACreatureOutOfSightLoadsItsSheetOnlyOnceInView) {
  const auto sheet = [](const Human& creature) {
    return apdat().resEnemy_->GetImage(creature.enemyModel_->imgID_).GetImage();
  };
  int inSight = 0;
  Human* unseen = nullptr;
  for (const HumanPtr& creature : apdat().humans_[HUMAN_ENEMY]) {
    if (creature->type_ != Human::TYPE_ENEMY || creature->map_ != player().GetCurrentMap()) continue;
    if (sheet(*creature) != nullptr) {
      ++inSight;
    } else if (unseen == nullptr) {
      unseen = creature.get();
    }
  }
  ASSERT_NE(unseen, nullptr) << "every creature's sheet is loaded, " << inSight << " of them";
  EXPECT_GT(inSight, 0);

  game().camera_.SetCursor(unseen->drawX_, unseen->drawY_);
  driver.Frames(2);
  const Box view = game().scene_.ViewBox();
  ASSERT_TRUE(unseen->paint_.x > view.x && unseen->paint_.x < view.x + view.width && unseen->paint_.y > view.y &&
              unseen->paint_.y < view.y + view.height);
  EXPECT_NE(sheet(*unseen), nullptr);
}

// A sheet that has not been drawn for a while is let go, and loaded again when its creature comes back into sight; one
// whose creature stays in sight is kept all the while. The island goes on with its events, as it is played.
class CreatureSheetTest : public FixtureScreenTest<Stage::Late> {
 protected:
  CreatureSheetTest() : FixtureScreenTest({.pixels = true}) {}
  void SetUp() override {
    FixtureScreenTest::SetUp();
    driver.Frames(2);
  }

  static GameForm& game() { return *apdat().frmGame_; }
};

TEST_F(CreatureSheetTest, OneOutOfSightForAWhileIsLetGo) {
  constexpr int WHILE = 600;
  const auto sheet = [](const Human& creature) {
    return apdat().resEnemy_->GetImage(creature.enemyModel_->imgID_).GetImage();
  };
  Vector<Human*> creatures;
  for (const HumanPtr& creature : apdat().humans_[HUMAN_ENEMY]) {
    if (creature->type_ == Human::TYPE_ENEMY && creature->map_ == player().GetCurrentMap()) {
      creatures.Add(creature.get());
    }
  }
  // Whether a creature of the same sheet stands near the view, which would keep the sheet.
  const auto nearView = [&](const Human& creature) {
    const Box view = game().scene_.ViewBox();
    constexpr int MARGIN = 100;
    return std::ranges::any_of(creatures, [&](const Human* other) {
      return other->enemyModel_->imgID_ == creature.enemyModel_->imgID_ && other->paint_.x > view.x - MARGIN &&
             other->paint_.x < view.x + view.width + MARGIN && other->paint_.y > view.y - MARGIN &&
             other->paint_.y < view.y + view.height + MARGIN;
    });
  };
  Human* left = nullptr;
  for (Human* creature : creatures) {
    if (sheet(*creature) != nullptr) left = creature;
  }
  ASSERT_NE(left, nullptr);
  const platform::Texture* kept = sheet(*left);
  // Away to the far side of the island, with the pixels off for the while.
  const Human* far = std::ranges::max(creatures, {}, [&](const Human* creature) {
    return std::abs(creature->drawX_ - left->drawX_) + std::abs(creature->drawY_ - left->drawY_);
  });
  game().camera_.SetCursor(far->drawX_, far->drawY_);
  driver.SetPixels(false);
  driver.Frames(WHILE + 20);
  ASSERT_FALSE(nearView(*left));
  EXPECT_EQ(sheet(*left), nullptr);

  game().camera_.SetCursor(left->drawX_, left->drawY_);
  driver.SetPixels(true);
  driver.Frames(2);
  kept = sheet(*left);
  EXPECT_NE(kept, nullptr);
  driver.SetPixels(false);
  const auto inView = [&](const Human& creature) {
    const Box view = game().scene_.ViewBox();
    return creature.paint_.x > view.x && creature.paint_.x < view.x + view.width && creature.paint_.y > view.y &&
           creature.paint_.y < view.y + view.height;
  };
  int frames = 0;
  for (; frames < WHILE + 20 && inView(*left); ++frames) {
    driver.Frames(1);
    ASSERT_EQ(sheet(*left), kept) << "frame " << frames;
  }
  EXPECT_GT(frames, 0);
}

// The same holds for every pack whose pictures are decoded when first drawn: a picture not drawn for a while is let go,
// while each picture drawn in every frame keeps its texture all along, so that nothing is decoded again frame after
// frame.
TEST_F(CreatureSheetTest, APictureDrawnInEveryFrameIsKeptAndOneNotDrawnForAWhileIsLetGo) {
  constexpr int WHILE = 600;
  struct Watched {
    Image* image;
    const platform::Texture* texture;
    bool everyFrame = true;
  };
  Vector<Watched> watched;
  for (const auto* pack : {&apdat().resCom_, &apdat().resGame_, &apdat().resEffect_, &apdat().resWindowItem_}) {
    for (const auto& image : (*pack)->img) {
      if (image && image->GetImage() != nullptr) watched.Add({image.get(), image->GetImage()});
    }
  }
  // The pictures that the island had not drawn, decoded as their first draw would.
  Vector<Image*> decoded;
  for (const auto* pack : {&apdat().resCom_, &apdat().resGame_, &apdat().resEffect_, &apdat().resWorldChip_}) {
    for (const auto& image : (*pack)->img) {
      if (!image || image->GetImage() != nullptr) continue;
      image->Use();
      decoded.Add(image.get());
    }
  }

  driver.SetPixels(false);
  for (int frame = 0; frame < WHILE + 20; ++frame) {
    driver.Frames(1);
    for (Watched& entry : watched) {
      if (!entry.everyFrame) continue;
      entry.everyFrame = entry.image->checkCount_ == Config::checkCount_;
      if (entry.everyFrame) {
        ASSERT_EQ(entry.image->GetImage(), entry.texture) << entry.image->GetName();
      }
    }
  }
  EXPECT_GT(std::ranges::count_if(watched, &Watched::everyFrame), 0);
  for (const Watched& entry : watched) {
    if (Config::checkCount_ - entry.image->checkCount_ > WHILE) {
      EXPECT_EQ(entry.image->GetImage(), nullptr) << entry.image->GetName();
    }
  }
  // Those still not drawn are let go.
  int letGo = 0;
  for (const Image* image : decoded) {
    if (Config::checkCount_ - image->checkCount_ <= WHILE) continue;
    ++letGo;
    EXPECT_EQ(image->GetImage(), nullptr) << image->GetName();
  }
  EXPECT_GT(letGo, 0);
}

// While a message stands over the island its clock stands too, as may happen at a minute in which the ten minutes
// shown can change: the bar, drawn whole once, is not drawn again, and nothing of the screen is rasterised again.
class StandingClockTest : public FixtureScreenTest<Stage::Late> {
 protected:
  StandingClockTest() : FixtureScreenTest({.pixels = true}) {}
};

TEST_F(StandingClockTest, TheBarIsDrawnWholeOnceWhileTheClockStands) {
  driver.Until([] { return !apdat().IsTopForm(apdat().frmGame_.get()); }, "a message over the island");
  Vector<int>& ints = apdat().save_->ints;
  ints[SAVEI_SEC] = 7 * TIME_HOUR + 20 * TIME_MINUTE;
  driver.Frames(3);
  for (int frame = 0; frame < 5; ++frame) {
    driver.Frames(1);
    const platform::gpu::Stats stats = platform::gpu::GetStats();
    EXPECT_EQ(stats.texture_pixels_redrawn, 0) << frame;
    EXPECT_LT(stats.screen_pixels_redrawn, 2'000) << frame;
  }
  EXPECT_EQ(ints[SAVEI_SEC], 7 * TIME_HOUR + 20 * TIME_MINUTE);
}

}  // namespace
}  // namespace orvanta
