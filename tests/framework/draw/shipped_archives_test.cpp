// The readers, against what the content compiler has written.

#include <gtest/gtest.h>

#include <string>

#include "framework/core/asset_reader.h"
#include "framework/core/encrypter.h"
#include "framework/core/jar_inflater.h"
#include "framework/core/string_util.h"
#include "framework/draw/resource_manager.h"
#include "framework/draw/seb.h"
#include "framework/draw/sound.h"
#include "generated/res_sound.h"
#include "generated/res_vomellib.h"
#include "platform/engine/settings.h"
#include "support/draw_stage.h"
#include "support/temp_folder.h"

namespace vomel {
namespace {

class ShippedArchivesTest : public testing::Test {
 protected:
  // The key must be set before the first archive is read.
  ShippedArchivesTest() { Encrypter::SetEncryptionKey(platform::Settings::Get().keys.record); }
  // The security setting is shared by the whole process, so it is put back for the tests that
  // follow.
  ~ShippedArchivesTest() override { AssetReader::SetSecurity({}, false); }

  /// Loads one set and draws every frame of it. `ownImages` is false where the game supplies the images.
  void LoadAndDraw(JarInflater& archive, const String& number, bool ownImages) {
    ResourceManager set("img" + number + ".inf", "seb" + number + ".inf");
    set.Load(archive);
    for (int i = 0; i < set.img.Size(); ++i) {
      // An empty name in the list reserves an index without an image. A slot must be null exactly
      // then, so a failed load cannot pass as a reserved one.
      EXPECT_EQ(set.img[i] == nullptr, set.GetList(ResourceManager::RES_IMAGE)[i].IsEmpty()) << "image " << i;
    }
    for (int i = 0; i < set.seb.Size(); ++i) {
      // A failed ASSERT leaves only this helper, and the calling test goes on with the next entry.
      ASSERT_EQ(set.seb[i] == nullptr, set.GetList(ResourceManager::RES_SEB)[i].IsEmpty()) << "animation " << i;
      if (set.seb[i] == nullptr || !ownImages) continue;
      stage.Paint([&](Graphics& g) {
        for (int frame = 0; frame < set.seb[i]->GetMaxFrame(); ++frame) set.DrawSeb(g, 0, 0, i, frame);
      });
    }
  }

  support::TempDataFolder dataFolder;
  DrawStage stage;
};

TEST_F(ShippedArchivesTest, EveryArchiveLoads) {
  int archives = 0;
  const Bytes list = AssetReader::GetData("filelist").value();
  for (const String& file : StringUtil::Split(String(std::string(list.begin(), list.end())), "\n")) {
    if (!file.EndsWith(".dat")) continue;
    // Adds the archive's name to failures, including those reported inside LoadAndDraw.
    SCOPED_TRACE(testing::PrintToString(file));
    ++archives;
    // The setting differs between archives, so it has to be chosen before the file is read.
    AssetReader::SetSecurity({}, file != "vomellib.dat");
    JarInflater archive(AssetReader::GetData(file).value());
    const bool ownImages = file != "body.dat" && file != "enemy.dat" && file != "search_back.dat";
    for (const String& entry : archive.GetFiles()) {
      ASSERT_TRUE(archive.GetData(entry));
      if (entry.EndsWith(".inf") && (entry.StartsWith("img") || entry.StartsWith("seb"))) {
        // Cuts the number out of the entry name: "img12.inf" has 9 characters, and 3 to 5 gives
        // "12". A number with both an img and a seb list is loaded twice.
        LoadAndDraw(archive, entry.SubstringJ(3, entry.Length() - 4), ownImages);
      }
    }
  }
  // Without this count an empty file list would pass. It has to change whenever an archive is
  // added or removed.
  EXPECT_EQ(archives, 31);
}

TEST_F(ShippedArchivesTest, TheFrameworkHasItsSpinnerAndBalloon) {
  ResourceManager set;
  set.Load(AssetReader::GetData("vomellib.dat").value());
  // The generated constants serve as indexes here, so the header must match the archive.
  EXPECT_EQ(set.seb[RESLIB_SEB_SPINNER]->GetBoundingRect(0), (SpriteBounds{-56, -56, 112, 112}));
  EXPECT_EQ(set.seb[RESLIB_SEB_BALLOON]->GetMaxFrame(), 10);
  stage.Paint([&](Graphics& g) { set.DrawSeb(g, 0, 0, RESLIB_SEB_BALLOON, 4); });
  EXPECT_EQ(DrawStage::Read(3, 1), PixelArt{"WWW"});
}

TEST_F(ShippedArchivesTest, EverySoundDecodes) {
  AssetReader::SetSecurity({}, true);
  ResourceManager set;
  set.Load(String("sound"));
  // The end constant equals the number of sounds, which ties the generated header to the archive.
  ASSERT_EQ(set.sound.Size(), orvanta::RESSOUND_SND_END);
  // A sound that cannot be loaded reports NO_DATA instead of throwing, so the state has to be
  // looked at.
  for (const auto& sound : set.sound) EXPECT_NE(sound->GetState(), SoundBase::NO_DATA);
}

}  // namespace
}  // namespace vomel
