/*
 * Builds the small game that the language tests run against, with its text tables, formats and
 * templates written to temporary folders. SetUp first resets the language state and the
 * process-wide configuration, then installs the services and the recording device, and finally
 * ships the data files. Tests may overwrite a shipped file with Ship before they call Init or load
 * a pack. Dialogs do not block: RecordingDevice stores the message and returns its preset answer.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/core/config.h"
#include "framework/core/jar_inflater.h"
#include "framework/core/jlocale.h"
#include "framework/core/string_util.h"
#include "framework/host/host_core_services.h"
#include "framework/lang/language.h"
#include "framework/lang/language_state.h"
#include "platform/device/desktop_device.h"
#include "support/bytes.h"
#include "support/temp_folder.h"

namespace vomel::Language {

using support::BytesOf;
using support::PackArchive;

/// A small English game with two templates, in folders of its own. Dialogs are recorded and answered at once.
class LanguageFixture : public ::testing::Test {
 protected:
  // Rows end in a line feed and columns are split by tabs. The third row has one column more than
  // the others, which exercises records that span two columns.
  static constexpr const char* ITEMS = "0\tPotion+1\t30\n1\tPotion+2\t60\n2\tIron shield\tthat \"blocks\" arrows\t90\n";
  static constexpr const char* LONG_TEXT = "A sentence that is long enough to be measured for the scale.";

  struct RecordingDevice : platform::DesktopDevice {
    int ShowDialog(const platform::DialogRequest& request) override {
      dialogs.push_back(request.message);
      return answer;
    }
    std::vector<std::string> dialogs;
    int answer = platform::ANSWER_YES;
  };

  void SetUp() override {
    Reset();
    SetLocale("en", "US");
    Config::LANGUAGE = Config::LANGUAGE_ENGLISH;
    Config::DEBUG = Config::PRINT = Config::ULVEX_EDITOR = false;
    InstallCoreServices();
    auto device = std::make_unique<RecordingDevice>();
    // The raw pointer is taken before ownership moves to the platform, and lets tests read the
    // dialogs and change the answer.
    device_ = device.get();
    platform::Device::Install(std::move(device));

    const std::string longText = LONG_TEXT;
    Ship("xls.dat", PackArchive({{"softkey.txt", BytesOf("釣り\tFish")},
                                 {"text.txt", BytesOf("島\tIsland\n長文\t" + longText + "\n上\\n下\tUp and down")}}));
    Ship("language_pack_format.txt", BytesOf("Item,10,9\r\ntext,10,9"));
    // A template line gives record number, file, cells and text. "2-1" is row 2, column 1, counted
    // from 0, and "&" joins cells that share one record, so 6 fills both 0-0 and 1-0. A line that
    // starts with commas continues the record in the next column, as for the second text of 3.
    Ship("language_pack_template_en.txt", BytesOf("1,item,0-1,Potion+1\n"
                                                  "2,item,1-1,Potion+2\n"
                                                  "3,item,2-1,Iron shield\n"
                                                  ",,,that \"blocks\" arrows\n"
                                                  "4,text,0-1,Island\n"
                                                  "5,text,1-1," +
                                                  longText +
                                                  "\n"
                                                  "6,lib.language,0-0&1-0,Yes\n"
                                                  "7,lib.language,2-0,No\n"
                                                  "8,lib.language,3-0&4-0,Back\n"
                                                  "9,talk,0-0,<po=c>Hello</po>\n"
                                                  "10,talk,1-0,<po=c>Hello</po>\n"));
    // Records 3, 5 and 8 to 10 are absent here, so they cannot be found by a Japanese text from
    // this template.
    Ship("language_pack_template_ja.txt", BytesOf("1,item,0-1,薬+1\n"
                                                  "2,item,1-1,薬+2\n"
                                                  "4,text,0-1,島\n"
                                                  "6,lib.language,0-0&1-0,はい\n"
                                                  "7,lib.language,2-0,いいえ\n"));
  }

  static void SetLocale(const char* language, const char* country) { JLocale::SetDefault(JLocale(language, country)); }

  void Ship(const std::string& name, const Bytes& data) { assets_.Write("Data/" + name, data); }

  /// A pack for this product.
  static Bytes PackFile(const std::string& code, const std::string& body) {
    // The product number is 25; a pack that names another one is refused.
    return BytesOf("@title,Test\r\n@language," + code + "\r\n@appli,No 25\r\n@author,Foo\r\n" + body);
  }

  /// A data file as the game would read it from an archive.
  static String ReadData(const std::string& name, const std::string& text) {
    return StringUtil::GetString(*JarInflater(PackArchive({{name, BytesOf(text)}})).GetData(name));
  }

  support::TempAssetFolder assets_;
  support::TempDataFolder data_;
  RecordingDevice* device_ = nullptr;
};

}  // namespace vomel::Language
