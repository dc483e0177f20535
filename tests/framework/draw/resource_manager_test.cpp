/*
 * Loads sets of images, sprites, sounds and text lists from archives built in memory or from a
 * temporary folder, and checks which slot each entry ends up in. Pictures differ in width, so a
 * list of widths shows at once what was loaded where, with 0 for an empty slot. The fixture
 * listens to the log, because a picture that fails to load is reported there and leaves its slot
 * empty, while a malformed list throws out of Load.
 */
#include "framework/draw/resource_manager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>

#include "framework/core/caught_errors.h"
#include "framework/core/exceptions.h"
#include "framework/core/log.h"
#include "framework/draw/resource_list.h"
#include "framework/render/image.h"
#include "media_test.h"
#include "platform/engine/debug_log.h"
#include "support/bytes.h"
#include "support/resource_files.h"
#include "support/temp_folder.h"

namespace vomel {
namespace {

using support::BytesOf;
using testing::ElementsAre;
using testing::EndsWith;

/// Lists, beside the pictures "1.png" to "3.png", each as wide as its name says, and "a.seb".
Bytes Archive(std::vector<support::ArchiveEntry> files) {
  int width = 0;
  for (const char* name : {"1.png", "2.png", "3.png"}) {
    files.push_back({name, support::PngFile(platform::Bitmap(++width, 1, Graphics::RED))});
  }
  files.push_back({"a.seb", support::SebFile(1, 1, {{{.texId = 0, .w = 2, .transX = 5}}})});
  return support::PackArchive(files);
}

/// The width of each image, 0 for an empty slot.
std::vector<int> Widths(const ResourceManager& set) {
  std::vector<int> widths;
  for (const auto& image : set.img) widths.push_back(image ? image->GetWidth() : 0);
  return widths;
}

// Registers itself as the log's listener and withdraws in the destructor body, before `errors` and
// `set` are destroyed, so that no message reaches a fixture that is half gone.
class ResourceManagerTest : public MediaTest, private LogListener {
 protected:
  ResourceManagerTest() { Log::SetListener(this); }
  ~ResourceManagerTest() override { Log::SetListener(nullptr); }

  void LoadImages(std::string_view list) {
    // Loading again without this would keep the slots already filled, as
    // ALaterLoadFillsOnlyTheDeferredEntries shows.
    set.Dispose();
    set.Load(Archive({{"img.inf", BytesOf(list)}}));
  }

  ResourceManager set;
  std::vector<std::string> errors;

 private:
  void OnRecvLog(const String& log) override { errors.push_back(log.ToUtf8()); }
};

TEST_F(ResourceManagerTest, NumbersEntriesByTheirIndexOrTheLowestFreeOne) {
  const std::pair<const char*, std::vector<int>> cases[] = {
      {"\n", {0, 0}},
      {"1.png\r\n 2.gif \r\n", {1, 2, 0}},
      {"3\t1.png\n2.png", {2, 0, 0, 1}},
      {"1.png\n0\t2.png\tcomment\n3.png", {2, 1, 3}},
      {"2\t1.png\n2\t3.png", {0, 0, 3}},
  };
  for (const auto& [list, widths] : cases) {
    LoadImages(list);
    EXPECT_EQ(Widths(set), widths) << list;
  }
  EXPECT_THAT(errors, testing::IsEmpty());
}

TEST_F(ResourceManagerTest, ReadsImageOptions) {
  // Options are trimmed, and BI is matched regardless of case. The last two change nothing: q3
  // lacks the sign that q-3 has, and e9x9 leaves the size at 240x160.
  const ImageEntry entry = ImageEntry::Parse("a.gif, BI ,565,box.PAL,q-3,@,240x160,e9x9,q3");
  EXPECT_EQ(entry.filter, Image::Filter::Bilinear);
  EXPECT_EQ(entry.format, Image::Format::RGB565);
  EXPECT_EQ(entry.palette, "box.PAL");
  EXPECT_THAT((std::array{entry.renderQueue, entry.atlasId, entry.standardWidth, entry.standardHeight}),
              ElementsAre(-3, 0, 240, 160));

  LoadImages("1.png,bin,q+3\n2.png,@1\n3.png,res");
  // The third slot reports 240 although its picture is 3 wide. The width of the first is known
  // before its pixels are decoded, as the next check confirms.
  EXPECT_THAT(Widths(set), ElementsAre(1, 2, 240));
  EXPECT_EQ(set.img[0]->GetImage(), nullptr) << "decoded on first use";
  EXPECT_EQ(set.img[0]->renderQueue_, 3);
  EXPECT_EQ(set.img[0]->GetName(), "1.png");
  EXPECT_NE(set.img[1]->GetAtlasRegion(), nullptr);
}

TEST_F(ResourceManagerTest, AMissingOrDamagedEntryLeavesOnlyItsSlotEmpty) {
  set.Load(Archive({{"img.inf", BytesOf("gone.png\nbad.png\n2.png")},
                    {"bad.png", BytesOf("junk")},
                    {"seb.inf", BytesOf("new.seb\na.seb,u\na.seb")},
                    {"new.seb", support::SebFile(2, 1, {})}}));
  EXPECT_THAT(Widths(set), ElementsAre(0, 0, 2));
  EXPECT_THROW(set.GetImage(0), InvalidOperationException);
  EXPECT_THROW(set.seb[0]->Frame(), InvalidOperationException);
  // Reversal mirrors the sprite about zero: 5 to 7 becomes -7 to -5, so the new left edge is -(5 +
  // 2).
  EXPECT_EQ(set.seb[1]->GetSprite(0, 0).transX, -7);
  EXPECT_EQ(set.seb[2]->GetSprite(0, 0).transX, 5) << "sharing a file does not share its reversal";
  EXPECT_THAT(errors, testing::IsSupersetOf({EndsWith("loadImageに失敗:gone.png"), EndsWith("loadImageに失敗:bad.png"),
                                             EndsWith("loadSebに失敗:new.seb")}));
  EXPECT_EQ(CaughtErrorCount(), 3);
}

TEST_F(ResourceManagerTest, PicturesDecodedBesideTheLoadFillTheSameSlotsInRealTime) {
  // More pictures than decode at once, numbered out of order, one of them cut short after its header.
  const std::array<std::string, 7> names{"1.png", "2.png", "3.png", "4.png", "5.png", "6.png", "7.png"};
  std::vector<support::ArchiveEntry> files;
  std::string list;
  for (int width = 1; width <= 7; ++width) {
    platform::Bitmap pixels(width, 2, Graphics::BLUE);
    // One pixel of a different alpha, half transparent for even widths and fully transparent for
    // odd ones, gives the alpha types something to differ in.
    pixels.Fill({0, 1, 1, 1}, width % 2 == 0 ? 0x80FF0000 : 0x00000000);
    files.push_back({names[width - 1], support::PngFile(pixels)});
    // Width 1 goes to slot 7 and width 7 to slot 1, so pictures stored in the order of decoding
    // would be noticed.
    list += std::to_string(8 - width) + "\t" + names[width - 1] + "\n";
  }
  const Bytes whole = support::PngFile(platform::Bitmap(9, 9, Graphics::RED));
  // The signature and header chunk of a PNG take 33 bytes, so 40 keep the size readable but lose
  // the pixels.
  files.push_back({"cut.png", Bytes(whole.begin(), whole.begin() + 40)});
  list += "0\tcut.png\n";
  files.push_back({"img.inf", BytesOf(list)});
  const Bytes archive = support::PackArchive(files);

  // Ahead of the load, all eight are decoded in real time, the one cut short too, and none in virtual time.
  const struct {
    bool real;
    bool ahead;
    int taken;
  } cases[] = {{true, false, 0}, {true, true, 8}, {false, false, 0}, {false, true, 0}};
  for (const auto& [real, ahead, taken] : cases) {
    SCOPED_TRACE(std::string(real ? "real time" : "virtual time") + (ahead ? ", decoded ahead" : ""));
    real ? platform::Clock::UseRealTime() : platform::Clock::UseVirtualTime();
    errors.clear();
    // The count runs on across the cases, so each compares against its own start.
    const int caught = CaughtErrorCount();
    set.Dispose();
    Vector<ResourceManager::Preparation::Read> archives;
    // Captures the archive by reference, which holds because the archive outlives the loop.
    if (ahead) archives.Add([&] { return archive; });
    const ResourceManager::Preparation preparation(std::move(archives));
    // Waiting before the load makes the number taken predictable; otherwise it would depend on how
    // far decoding had come.
    preparation.Wait();
    set.Load(archive);
    EXPECT_EQ(preparation.Taken(), taken);
    EXPECT_THAT(Widths(set), ElementsAre(0, 7, 6, 5, 4, 3, 2, 1, 0));
    for (const auto& image : set.img) {
      if (!image) continue;
      const int width = image->GetWidth();
      // `files` was filled by ascending width, so the picture of a given width sits at width - 1.
      // Decoding it directly gives the reference for both paths.
      const auto expected = Image::Load(files[width - 1].data);
      EXPECT_EQ(image->GetARGBPixels(0, 0, width, 2), expected->GetARGBPixels(0, 0, width, 2)) << width;
      EXPECT_EQ(image->GetAlphaType(), expected->GetAlphaType()) << width;
      EXPECT_EQ(image->GetName(), names[width - 1]);
    }
    // The cut picture is reported once, even when its decoding already failed ahead of the load.
    EXPECT_THAT(errors, ElementsAre(EndsWith("loadImageに失敗:cut.png")));
    EXPECT_EQ(CaughtErrorCount() - caught, 1);
  }
  platform::Clock::UseVirtualTime();
}

TEST_F(ResourceManagerTest, ALaterLoadFillsOnlyTheDeferredEntries) {
  set.Load(Archive({{"img.inf", BytesOf("2\t../other/2.png\n1.png\n..\\gone.png")}}));
  EXPECT_THAT(Widths(set), ElementsAre(1, 0, 0));
  const auto first = set.img[0];
  // This archive has no img.inf; the waiting entries come from the list read before. An entry
  // still not found is logged now.
  set.Load(Archive({}));
  EXPECT_THAT(Widths(set), ElementsAre(1, 0, 2));
  EXPECT_EQ(set.img[0], first);
  EXPECT_THAT(errors, testing::Contains(EndsWith("loadImageに失敗:gone.png")));

  set.Dispose();
  // `first` keeps the image object alive, which shows that Dispose releases the image itself and
  // not just the slot.
  EXPECT_TRUE(first->IsDisposed());
  EXPECT_FALSE(set.IsLoaded());
}

TEST_F(ResourceManagerTest, UsesTheListsThatItIsGiven) {
  ResourceManager named("img01.inf", "");
  // The archive also holds img.inf and seb.inf, so falling back to those names would show as a
  // width of 1 or a filled `seb`.
  named.SetRecordNameBits(0).Load(Archive({{"img.inf", BytesOf("1.png")},
                                           {"img01.inf", BytesOf("3.png")},
                                           {"seb.inf", BytesOf("a.seb")},
                                           {"grp.inf", BytesOf("1\tsecond\nfirst")}}));
  EXPECT_THAT(Widths(named), ElementsAre(3));
  EXPECT_EQ(named.img[0]->GetName(), "");
  EXPECT_TRUE(named.seb.IsEmpty());
  // Plain text lists follow the same numbering: "second" claims 1 and "first" gets the free 0.
  EXPECT_THAT(named.GetList(ResourceManager::RES_GROUP), ElementsAre("first", "second"));
}

TEST_F(ResourceManagerTest, LoadsSoundsFromTheFolderOfTheSet) {
  const support::TempAssetFolder assets;
  // Four outcomes: Tone.MLD finds tone.ogg, gone.ogg gets an object without data, jingle.wav is
  // logged and stays empty, and notes.txt stays empty without a message.
  assets.WriteText("Data/sound/snd.txt", "Tone.MLD\ngone.ogg\njingle.wav\nnotes.txt");
  assets.Write("Data/sound/tone.ogg", support::ToneFile());
  set.Load("sound.dat");

  EXPECT_EQ(set.sound[0]->GetState(), SoundBase::PAUSED);
  EXPECT_EQ(set.sound[0]->GetName(), "tone.ogg");
  EXPECT_EQ(set.sound[1]->GetState(), SoundBase::NO_DATA);
  EXPECT_FALSE(set.sound[2] || set.sound[3]);
  EXPECT_THAT(errors, ElementsAre(EndsWith("loadSoundに失敗:jingle.wav")));
}

TEST_F(ResourceManagerTest, MalformedNumbersEndTheLoad) {
  for (const char* list : {"one\t1.png", "-1\t1.png", "2000000000\t1.png", "1.png,q+x", "1.png,@a", "1.png,box"}) {
    // Unlike a missing picture, a bad number is not logged and skipped: it aborts the load and
    // leaves the set unloaded.
    EXPECT_THROW(LoadImages(list), FormatException) << list;
    EXPECT_FALSE(set.IsLoaded());
  }
  // The same manager must be usable again after the failures.
  LoadImages("2.png");
  EXPECT_THAT(Widths(set), ElementsAre(2));
}

// Builds 300 lists from random pieces, for images and sprites in turn. Each must load or throw the
// framework's Exception; an exception of another kind is not caught and fails the test.
TEST_F(ResourceManagerTest, ScrambledListsLoadOrThrow) {
  // The line break is listed twice to be drawn twice as often, and the last piece is the largest
  // int, where adding one would overflow.
  const Vector<std::string> pieces = {"1.png", "a.seb", "\n", "\n", "\t", ",", "../", "@",    "c",
                                      "x",     "q+",    "7",  "-",  "u",  "e", "bin", ".pal", "2147483647"};
  platform::SetDebugLogSink([](std::string_view) {});
  // The seed is fixed and the generator's raw output is taken modulo, not through a distribution,
  // so the lists are the same with any standard library.
  std::mt19937 random(1);
  int loaded = 0;
  for (int round = 0; round < 300; ++round) {
    std::string list = round % 2 == 0 ? "1.png," : "a.seb,";
    for (int i = 0; i < 5; ++i) list += pieces[static_cast<int>(random() % pieces.size())];
    set.Dispose();
    try {
      set.Load(Archive({{round % 2 == 0 ? "img.inf" : "seb.inf", BytesOf(list)}}));
      ++loaded;
    } catch (const Exception&) {
      EXPECT_FALSE(set.IsLoaded()) << list;
    }
  }
  // Guards against a test that passes because no list loaded.
  EXPECT_GT(loaded, 0);
}

}  // namespace
}  // namespace vomel
