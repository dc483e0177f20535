/*
 * Checks how assets are found and decoded, from loose files through packed archives to the
 * resource store. The fixture is itself the installed CoreServices, so changing its language or
 * pack folders in mid-test changes the next lookup. Files go into temporary folders, while the
 * key, the security mode and the debug flag are static state that the fixture has to put back.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "framework/core/asset_reader.h"
#include "framework/core/config.h"
#include "framework/core/core_services.h"
#include "framework/core/encrypter.h"
#include "framework/core/exceptions.h"
#include "framework/core/jar_inflater.h"
#include "framework/core/record_store.h"
#include "framework/core/stream_util.h"
#include "support/bytes.h"
#include "support/temp_folder.h"

namespace vomel {
namespace {

using support::BytesOf;
using support::Hex;
using support::PackArchive;
using testing::ElementsAre;

class AssetsTest : public testing::Test, public CoreServices {
 protected:
  AssetsTest() {
    Install(this);
    // The first key byte is 0x20, which switches the case of an ASCII letter: a one-byte file
    // holding a (0x61) decodes to A (0x41).
    Encrypter::SetEncryptionKey(Hex("20 01 7F"));
    AssetReader::SetSecurity({}, false);
  }
  ~AssetsTest() override {
    // The installed pointer would dangle once the fixture is gone. A key of one zero byte leaves
    // data as it is, so later tests start with coding switched off in effect.
    Install(nullptr);
    Encrypter::SetEncryptionKey(Hex("00"));
    AssetReader::SetSecurity({}, false);
    Config::DEBUG = true;
  }

  float GetDensity() override { return 1.5f; }
  String GetLanguageFolder() override { return language_; }
  Vector<String> GetLanguagePackFolders() override { return packFolders_; }
  Bytes ConvertLanguagePack(const String& file, Bytes data) override {
    return file == "table.txt" ? BytesOf("translated") : data;
  }

  void ShipCoded(const std::string& name, Bytes data) const {
    // Encodes the local copy, so the caller's bytes stay plain. From here on the reader expects
    // coded assets.
    Encrypter::Encode(data);
    assets_.Write("Data/" + name, data);
    AssetReader::SetSecurity({}, true);
  }

  support::TempDataFolder data_;
  support::TempAssetFolder assets_;

  String language_ = "Japanese.lproj";
  Vector<String> packFolders_;
};

TEST_F(AssetsTest, APackedCodedArchiveIsReadByEveryFormOfAName) {
  // The first and last names differ only in case, so they share one entry: six files become five,
  // the later data wins and the first place in the list is kept.
  ShipCoded("com.dat", PackArchive({{"Scr.INF", BytesOf("first")},
                                    {"img/title.png", BytesOf("plain")},
                                    {"img/English.lproj/Title.png", BytesOf("english")},
                                    {"img/fr.lproj/title.png", BytesOf("pack")},
                                    {"table.txt", BytesOf("source")},
                                    {"scr.inf", BytesOf("later")}}));
  RecordStore::SetResourceFiles({"other", "com"});
  // Record numbers index the list of resource files from zero, so 1 means com.
  const JarInflater jar(RecordStore::ReadRecord(RecordStore::RESOURCE_STORE, 1));

  EXPECT_EQ(jar.GetData(" SCR.inf "), BytesOf("later"));
  EXPECT_EQ(jar.GetFiles().Size(), 5);
  EXPECT_EQ(jar.GetFiles()[0], "scr.inf");
  EXPECT_EQ(jar.GetData("table.txt"), BytesOf("translated"));
  // A gif name finds the png, and as there is no Japanese variant the plain file is used.
  EXPECT_EQ(jar.GetData("IMG/Title.gif"), BytesOf("plain"));
  language_ = "English.lproj";
  EXPECT_EQ(jar.GetData("img/title.gif"), BytesOf("english"));
  // The language is still English here, so this shows that a language pack's folder comes before
  // the language folder.
  packFolders_ = {"fr.lproj"};
  EXPECT_EQ(StreamUtil::Read(*jar.GetInputStream("img/title.gif")), BytesOf("pack"));

  EXPECT_FALSE(jar.Exist("none") || jar.GetData("none") || jar.GetInputStream("none"));
  EXPECT_EQ(jar.GetSize("none"), -1);
}

TEST_F(AssetsTest, AnArchiveHasItsExactLayout) {
  // Data blocks carry their length in front, so the two bytes of b fill six bytes and a begins at
  // offset 6. The order of the data need not follow the order of the names.
  const JarInflater jar(
      Hex("DEADBEEF 0000000B 00000002 0000000161 0000000162 00000006 00000000 00000001 00000002 00 01"
          "00000002 0102 00000001 03"));
  EXPECT_EQ(jar.GetData("a"), Hex("03"));
  EXPECT_EQ(jar.GetSize("b"), 2);
  // The size of b can be asked for, but reading it is refused with a message saying that
  // compression is not supported.
  EXPECT_THAT([&] { jar.GetData("b"); }, testing::ThrowsMessage<Exception>(
                                             testing::StrEq("JarInflater.getInputStream() 圧縮には対応していません")));
}

TEST_F(AssetsTest, InDirectoryModeLooseFilesWin) {
  ShipCoded("sound.dat", PackArchive({{"snd.txt", BytesOf("packed")}, {"bgm.ogg", BytesOf("music")}}));
  assets_.WriteText("Data/sound/snd.txt", "loose");
  const JarInflater jar("sound");
  EXPECT_EQ(jar.GetData("snd.INF"), BytesOf("loose"));
  // Five is the length of the loose text; the packed one has six bytes.
  EXPECT_EQ(jar.GetSize("snd.inf"), 5);
  EXPECT_EQ(jar.GetData("bgm.mld"), BytesOf("music"));
  EXPECT_TRUE(jar.Exist("snd.inf"));
  // Exist answers for the loose file alone, although GetData falls back to the archive.
  EXPECT_FALSE(jar.Exist("bgm.mld"));
}

TEST_F(AssetsTest, TheResourceStoreIsReadOnly) {
  RecordStore::SetResourceFiles({"com"});
  const RecordStore store(RecordStore::RESOURCE_STORE);
  // The write is dropped silently: no exception, and nothing appears in the data folder.
  store.WriteRecord(0, BytesOf("x"));
  EXPECT_EQ(store.AddRecord(), -1);
  EXPECT_TRUE(std::filesystem::is_empty(data_.Path()));
  EXPECT_THROW(store.ReadRecord(1), IndexOutOfRangeException);
}

TEST_F(AssetsTest, OnlyTopLevelPackedAssetsAreDecodedAndOnlyOnceAskedFor) {
  for (const char* name : {"a.dat", "sub/a.dat", "b.txt", "save.bytes"})
    assets_.WriteText(std::string("Data/") + name, "a");
  EXPECT_EQ(AssetReader::GetData("a.dat"), BytesOf("a"));
  AssetReader::SetSecurity({}, true);
  EXPECT_EQ(AssetReader::GetData(" a.dat "), BytesOf("A"));
  // With security on, a subfolder, another extension or, in debug mode, the bytes suffix keeps a
  // file from being decoded.
  for (const char* name : {"sub/a.dat", "b.txt", "save.bytes"})
    EXPECT_EQ(AssetReader::GetData(name), BytesOf("a")) << name;
  Config::DEBUG = false;
  EXPECT_EQ(AssetReader::GetData("save.bytes"), BytesOf("A"));
}

TEST_F(AssetsTest, TheFileListDecidesWhatExists) {
  // Covers a carriage return and an empty line. The bytes suffix may be left out of a query, but
  // img alone is no match, and a file on disk that is not listed does not exist.
  assets_.WriteText("Data/filelist", "img.dat.bytes\r\n\n");
  assets_.WriteText("Data/unlisted.txt", "");
  EXPECT_TRUE(AssetReader::Exist("img.dat") && AssetReader::Exist("img.dat.bytes"));
  EXPECT_FALSE(AssetReader::Exist("img") || AssetReader::Exist("unlisted.txt"));
}

TEST_F(AssetsTest, VariantsRunFromTheScreensDensityUpThenDown) {
  // Density 1.5 stands for hdpi, so the order is hdpi, xhdpi, then mdpi and ldpi, and last the
  // folder without a density. Within each step the language folder comes first.
  EXPECT_THAT(AssetReader::GetAccessFilesList("img/a.gif"),
              ElementsAre("img/drawable-hdpi/Japanese.lproj/a.png", "img/drawable-hdpi/a.png",
                          "img/drawable-xhdpi/Japanese.lproj/a.png", "img/drawable-xhdpi/a.png",
                          "img/drawable-mdpi/Japanese.lproj/a.png", "img/drawable-mdpi/a.png",
                          "img/drawable-ldpi/Japanese.lproj/a.png", "img/drawable-ldpi/a.png",
                          "img/Japanese.lproj/a.png", "img/a.png"));
}

}  // namespace
}  // namespace vomel
