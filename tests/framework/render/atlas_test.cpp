/*
 * Checks that images packed into shared atlas textures keep their pixels and land in predictable
 * places. Images get reproducible contents, are placed through the one ImageAtlasManager, and are
 * then judged by their region, by what the screen shows, or by their pixels after they leave the
 * atlas again. Hints carry a finished layout over to a new atlas. The manager outlives each test,
 * so the fixture disposes of its atlases at the end.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <random>

#include "framework/core/caught_errors.h"
#include "framework/core/exceptions.h"
#include "framework/render/image_atlas.h"
#include "support/draw_stage.h"

namespace vomel {
namespace {

using platform::Bitmap;
using testing::ElementsAre;
using Images = Vector<std::shared_ptr<Image>>;
using Result = Image::Result;

/// Pixels that depend on the name and on their position, so that any mix-up shows.
Bitmap Pattern(const String& name, int width, int height) {
  // The name is the seed, so the same name and size always give the same pixels and ExpectIntact
  // can rebuild them without keeping a copy. Alpha is either 0 or 255, with about one pixel in
  // five fully transparent.
  std::mt19937 random(std::hash<String>()(name));
  Bitmap pixels(width, height);
  for (uint32_t& pixel : pixels.pixels()) pixel = random() % 5 == 0 ? 0 : 0xFF000000 | random();
  return pixels;
}

std::shared_ptr<Image> Named(const String& name, int width, int height) {
  auto image = DrawStage::MakeImage(Pattern(name, width, height));
  image->SetName(name);
  // Sets the wanted atlas without placing the image. Placing takes a call of SetImageAtlasId,
  // ImageToAtlas or CheckUse.
  image->imageAtlasId_ = 0;
  return image;
}

Images Assorted(int count) {
  // The fixed seed makes every call return the same names and sizes, which the hint test needs to
  // recreate its images.
  std::mt19937 random(7);
  Images images;
  for (int i = 0; i < count; ++i) {
    // The width is drawn in a statement of its own because C++ leaves the order of evaluating two
    // arguments open, and width and height could change places between compilers.
    const int width = 1 + static_cast<int>(random() % 30);
    images.Add(Named(String("sprite") + i, width, 1 + static_cast<int>(random() % 30)));
  }
  return images;
}

String PlaceOf(const std::shared_ptr<Image>& image) {
  const AtlasRegion* region = image->GetAtlasRegion();
  return region != nullptr ? String::ValueOf(region->X) + "," + region->Y : "out";
}

class AtlasTest : public testing::Test {
 protected:
  ~AtlasTest() override { atlases_.Dispose(); }

  std::shared_ptr<Image> Place(const String& name, int width, int height) {
    auto image = Named(name, width, height);
    image->SetImageAtlasId(0);
    return image;
  }

  // Takes the image out of its atlas before reading the pixels, so anything about its place has to
  // be checked earlier.
  static void ExpectIntact(const std::shared_ptr<Image>& image) {
    ASSERT_EQ(image->SetImageAtlasId(Image::NO_ATLAS), Result::Success);
    EXPECT_TRUE(image->GetNativePixels(0, 0, image->GetWidth(), image->GetHeight()) ==
                Pattern(image->GetName(), image->GetWidth(), image->GetHeight()))
        << image->GetName();
  }

  ImageAtlasManager& atlases_ = ImageAtlasManager::GetInstance();
};

TEST_F(AtlasTest, AtlasedImagesDrawUnchangedFromOneUpload) {
  DrawStage stage;
  const Images images = Assorted(64);
  const auto scene = [&](Graphics& g) {
    for (int i = 0; i < images.Size(); ++i) {
      const int row = i / 8;
      // The grid step of 28 is less than the largest size of 30, so neighbours can overlap and a
      // changed drawing order would show.
      g.DrawImage(images[i], static_cast<float>(i % 8 * 28), static_cast<float>(row * 28));
    }
  };
  stage.Paint(scene);
  const Bitmap expected = platform::gpu::ReadScreen();
  ASSERT_EQ(platform::gpu::GetStats().draw_calls, 64);

  atlases_.ImageToAtlas(0, 1, 256, images);
  for (const auto& image : images) ASSERT_EQ(image->GetImage(), nullptr);
  stage.Paint(scene);
  EXPECT_EQ(platform::gpu::GetStats().texture_uploads, 1);
  EXPECT_LE(platform::gpu::GetStats().draw_calls, 3);  // An opaque image or so splits the run.
  for (const DrawStage::Backend backend : DrawStage::BACKENDS) {
    stage.Paint(scene, backend);
    EXPECT_TRUE(platform::gpu::ReadScreen() == expected) << static_cast<int>(backend);
  }

  atlases_.CheckAtlas(0, 300);  // Another size: the images get their textures back.
  // The requested 300 is rounded up to the next power of two.
  EXPECT_EQ(atlases_.GetAtlas(0)->GetImage()->GetWidth(), 512);
  stage.Paint(scene);
  EXPECT_TRUE(platform::gpu::ReadScreen() == expected);
}

TEST_F(AtlasTest, TheSkylineKeepsAMarginAndPrefersNearCorners) {
  EXPECT_EQ(PlaceOf(Place("a", 32, 16)), "0,0");
  EXPECT_EQ(PlaceOf(Place("b", 32, 16)), "33,0");

  // After a flat image, the corner below it comes before the far ones beside it.
  atlases_.CreateImageAtlas(0, 512, 512);
  // The corner beside the flat image would be at x 251, the one below it at y 2: one row of pixels
  // and one of margin. The nearer one wins.
  Place("flat", 250, 1);
  EXPECT_EQ(PlaceOf(Place("c", 8, 8)), "0,2");
}

TEST_F(AtlasTest, AFreedPlaceGoesToASnugFitOrToWhatFitsNowhereElse) {
  atlases_.CreateImageAtlas(0, 64, 64);
  const auto first = Place("first", 30, 30);
  const auto second = Place("second", 30, 30);
  first->Dispose();
  // A freed place is cleared, so that nothing of the old image remains around a smaller successor.
  EXPECT_EQ(atlases_.GetAtlas(0)->GetImage()->GetNativePixels(0, 0, 30, 30), Bitmap(30, 30));
  EXPECT_EQ(PlaceOf(Place("snug", 28, 28)), "0,0");

  second->Dispose();
  // The gap left by second is 30 by 30. A 28 by 28 image counts as snug in such a gap, but 27 by
  // 28 does not and goes below, at 30 plus the margin.
  EXPECT_EQ(PlaceOf(Place("loose", 27, 28)), "0,31");
  EXPECT_EQ(PlaceOf(Place("filler", 36, 33)), "28,31");
  // The filler ends exactly at 64 in both directions, and under "loose" only four rows remain.
  // With no room elsewhere, even a poor fit may now use the gap at 31,0.
  EXPECT_EQ(PlaceOf(Place("last", 20, 20)), "31,0");

  const auto left = Named("left", 20, 20);
  EXPECT_EQ(left->SetImageAtlasId(0), Result::Over);
  EXPECT_NE(left->GetImage(), nullptr);
}

TEST_F(AtlasTest, GroupsGoTallestFirstAndSpillIntoTheFollowingAtlases) {
  Images sorted{nullptr, Named("square", 10, 10), Named("wide", 20, 5), Named("tall", 5, 20)};
  const Images given = sorted;
  ImageAtlas::SortForAtlas(sorted);
  EXPECT_THAT(sorted, ElementsAre(given[3], given[1], given[2], nullptr));

  // Two images of 40 and a margin need 81 pixels, so an atlas of 64 holds one. The third image
  // finds both atlases full and stays out, but keeps the id of the last one tried.
  const Images images{Named("a", 40, 40), Named("b", 40, 40), nullptr, Named("c", 40, 40)};
  atlases_.ImageToAtlas(2, 2, 64, images);
  EXPECT_EQ(atlases_.GetAtlasCount(), 4);
  EXPECT_EQ(atlases_.GetAtlas(1), nullptr);
  EXPECT_THROW(atlases_.GetAtlas(4), IndexOutOfRangeException);
  EXPECT_EQ(images[0]->GetAtlasRegion()->Atlas, atlases_.GetAtlas(2));
  EXPECT_EQ(images[1]->GetAtlasRegion()->Atlas, atlases_.GetAtlas(3));
  EXPECT_EQ(PlaceOf(images[3]), "out");
  EXPECT_EQ(images[3]->imageAtlasId_, 3);
}

TEST_F(AtlasTest, PlacingAndRemovingInAnyOrderNeverMixesPixels) {
  atlases_.CreateImageAtlas(0, 128, 128);
  const Images images = Assorted(80);
  std::mt19937 random(3);
  for (int step = 0; step < 600; ++step) {
    const auto& image = images[static_cast<int>(random() % images.size())];
    // Each step toggles one image. An attempt to place may fail when the atlas is full; the image
    // then simply stays out and is tried again when it is next drawn.
    image->SetImageAtlasId(image->GetAtlasRegion() != nullptr ? Image::NO_ATLAS : 0);
  }
  for (const auto& image : images) ExpectIntact(image);
}

TEST_F(AtlasTest, ASavedHintReproducesTheLayoutInAnyOrder) {
  const Images images = Assorted(60);
  atlases_.ImageToAtlas(0, 1, 128, images);
  const String hint = atlases_.GetAtlas(0)->GetHint();
  std::vector<String> places;
  for (const auto& image : images) places.push_back(PlaceOf(image));
  ASSERT_THAT(places, testing::Contains("out"));

  atlases_.CreateImageAtlas(0, 128, 128);
  atlases_.GetAtlas(0)->SetHint(hint);
  // The newcomer arrives before any image of the hint and must not take a place reserved for one
  // of them.
  const auto newcomer = Place("newcomer", 3, 3);
  const Images again = Assorted(60);
  for (int i = again.Size() - 1; i >= 0; --i) {
    // This includes the images that were out the first time. The hint records that they had no
    // place, so they stay out and still report Success instead of Over.
    EXPECT_EQ(again[i]->SetImageAtlasId(0), Result::Success);
    EXPECT_EQ(PlaceOf(again[i]), places[i]);
  }
  ExpectIntact(newcomer);
  for (const auto& image : again) ExpectIntact(image);
}

TEST_F(AtlasTest, TheHintTextListsTheSkylineAndTheNamedImages) {
  atlases_.CreateImageAtlas(0, 4, 32);
  Place("chara", 2, 24);
  Place("", 1, 1);
  Place("large", 9, 9);
  // The first number counts the corners that follow, the second the images. 0,25 lies below the 24
  // rows of "chara" and the margin, and 3,2 below the 1 by 1 image, which takes up room but is not
  // listed. "large" did not fit, which is recorded as -1,-1.
  EXPECT_EQ(atlases_.GetAtlas(0)->GetHint(), "4\n2,0\n3,2\n0,25\n1,25\n2\nchara,0,0,2,24\nlarge,-1,-1,9,9");
}

TEST_F(AtlasTest, AHintedPlaceIsNeverSharedByTwoImages) {
  atlases_.CreateImageAtlas(0, 64, 64);
  atlases_.GetAtlas(0)->SetHint("0\n1\nchara,20,20,8,8");
  const auto chara = Place("chara", 8, 8);
  EXPECT_EQ(PlaceOf(chara), "20,20");
  // The hint holds one place for the name, so a second image of that name is packed like any
  // other.
  EXPECT_EQ(PlaceOf(Place("chara", 8, 8)), "0,0");

  // Coming back, it takes the place off the list of free ones.
  chara->SetImageAtlasId(0);
  EXPECT_EQ(PlaceOf(chara), "20,20");
  EXPECT_NE(PlaceOf(Place("other", 8, 8)), "20,20");

  chara->SetImageAtlasId(Image::NO_ATLAS);
  const auto squatter = Place("squatter", 8, 8);
  EXPECT_EQ(PlaceOf(squatter), "20,20");
  // The hinted place now belongs to the squatter, so "chara" has to settle elsewhere. Both are
  // read back to show that neither overwrote the other.
  chara->SetImageAtlasId(0);
  ExpectIntact(squatter);
  ExpectIntact(chara);
}

TEST_F(AtlasTest, DamagedHintsAreReportedAndIgnored) {
  // Among these are counts larger than the rows that follow, a place reaching past the edge at 60
  // + 8, and a y whose sum with the height overflows an int. A hint is taken whole or not at all:
  // with two images announced and one given, the valid row for 9,9 is not used either.
  for (const char* hint : {"", "x", "2\n0,0", "2000000000\n0,0", "1\n-5,0\n0", "1\n0\n0", "0\n2\nchara,9,9,8,8",
                           "0\n1\nchara,60,0,8,8", "0\n1\nchara,9,-9,8,8", "0\n1\nchara,9,2147483647,8,8"}) {
    SCOPED_TRACE(hint);
    atlases_.CreateImageAtlas(0, 64, 64);
    const int errors = CaughtErrorCount();
    atlases_.GetAtlas(0)->SetHint(hint);
    EXPECT_EQ(CaughtErrorCount(), errors + 1);
    EXPECT_EQ(PlaceOf(Place("chara", 8, 8)), "0,0");
  }
  EXPECT_EQ(Named("chara", 8, 8)->SetImageAtlasId(2000000000), Result::Failure);
}

TEST_F(AtlasTest, AnImageWithASourceJoinsItsAtlasWheneverItLoads) {
  const auto image = std::make_shared<Image>(Bytes(platform::EncodePng(Pattern("", 5, 5))), Image::Format::Default,
                                             Image::Filter::Default);
  image->imageAtlasId_ = 0;
  image->CheckUse();
  EXPECT_EQ(PlaceOf(image), "0,0");
  // Resetting the atlas drops the image's only pixels, so CheckUse has to load them from the
  // encoded source again before the image can rejoin.
  atlases_.GetAtlas(0)->Reset();
  EXPECT_EQ(PlaceOf(image), "out");
  image->CheckUse();
  EXPECT_EQ(PlaceOf(image), "0,0");
  ExpectIntact(image);
}

}  // namespace
}  // namespace vomel
