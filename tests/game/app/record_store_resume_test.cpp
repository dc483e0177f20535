#include "game/app/record_store_resume.h"

#include "framework/core/exceptions.h"
#include "framework/core/record_store.h"
#include "framework/draw/resource_manager.h"
#include "support/game_test.h"

namespace orvanta {
namespace {

/// The game's and the common resource set, loaded, and a flush that fails a given number of times.
class RecordStoreResumeTest : public ApplicationTest {
 protected:
  static std::shared_ptr<ResourceManager> Loaded(ResourceRecord record) {
    auto set = std::make_shared<ResourceManager>();
    set->Load(RecordStore::ReadRecord(RS_RESOURCE, record));
    return set;
  }

  bool Recover(int failures) {
    flushes_ = 0;
    return RecordStoreResume::OnWriteRecordError([this, failures] {
      if (++flushes_ <= failures) throw IOException("the disk is full");
    });
  }

  /// The first picture of a set: another object once the set has been released and loaded again. Holding it keeps
  /// the next one from taking its place in memory.
  static std::shared_ptr<Image> FirstPicture(const std::shared_ptr<ResourceManager>& set) {
    return set && !set->img.IsEmpty() ? set->img[0] : nullptr;
  }

  int flushes_ = 0;
};

TEST_F(RecordStoreResumeTest, ReleasesTheGameSetFirstAndReloadsWhatItReleased) {
  apdat().resGame_ = Loaded(RSRES_GAME);
  apdat().resCom_ = Loaded(RSRES_COM);
  const std::shared_ptr<Image> game = FirstPicture(apdat().resGame_);
  const std::shared_ptr<Image> common = FirstPicture(apdat().resCom_);
  ASSERT_TRUE(game && common);

  EXPECT_TRUE(Recover(0));
  EXPECT_EQ(flushes_, 1);
  EXPECT_EQ(FirstPicture(apdat().resCom_), common) << "the common set was released";
  const std::shared_ptr<Image> reloaded = FirstPicture(apdat().resGame_);
  EXPECT_TRUE(reloaded && reloaded != game);

  EXPECT_FALSE(Recover(2));
  EXPECT_EQ(flushes_, 2);
  const std::shared_ptr<Image> commonReloaded = FirstPicture(apdat().resCom_);
  EXPECT_TRUE(commonReloaded && commonReloaded != common);
  driver.ExpectError();
}

TEST_F(RecordStoreResumeTest, AWriteThatStillFailsIsNeverReportedAsRecovered) {
  apdat().resGame_ = nullptr;
  apdat().resCom_ = nullptr;
  EXPECT_TRUE(Recover(0));
  EXPECT_EQ(flushes_, 0);

  // The common set is missing, so the failed flush after releasing the game's set was the last try.
  apdat().resGame_ = Loaded(RSRES_GAME);
  EXPECT_FALSE(Recover(1));
  EXPECT_EQ(flushes_, 1);
  driver.ExpectError();
}

}  // namespace
}  // namespace orvanta
