/*
 * Runs the support screen's uploads and downloads against a loopback server. SupportTest puts the
 * server's settings into a temporary data folder, boots the application to the title and opens the
 * screen by a long press on the site button; Transfer then picks a command and waits until the
 * transfer has stopped. The upload tests look at the requests and at the question or dialog that
 * follows, while ReceiveTest serves a save and compares the stored record. OpenSupport has to run
 * before Transfer, since it fills form_.
 */
#include <gtest/gtest.h>

#include "framework/core/config.h"
#include "framework/core/property.h"
#include "framework/core/record_store.h"
#include "game/app/form_manager.h"
#include "game/screens/boot/sp_form.h"
#include "game/state/save_slots.h"
#include "game/view/game_view.h"
#include "support/game_test.h"
#include "support/loopback_server.h"
#include "support/temp_folder.h"

namespace orvanta {
namespace {

TEST(SpForm, CutsTheSaveStreamIntoPiecesOfAtMostFiftyKilobytes) {
  struct Case {
    int size;
    std::vector<int> pieces;
  };
  // Empty data gives no piece at all, and an exact multiple leaves no empty piece at the end:
  // 102400 makes two of 51200, while 51201 leaves one of a single byte.
  for (const Case& c :
       {Case{0, {}}, Case{7, {7}}, Case{51200, {51200}}, Case{51201, {51200, 1}}, Case{102400, {51200, 51200}}}) {
    const Vector<Bytes> pieces = SpForm::SplitIntoPieces(Bytes(c.size, 1));
    ASSERT_EQ(pieces.Size(), static_cast<int>(c.pieces.size())) << c.size;
    for (int i = 0; i < pieces.Size(); ++i) EXPECT_EQ(pieces[i].Size(), c.pieces[i]) << c.size << " piece " << i;
  }
}

/// The title, with every host on a loopback server.
class SupportTest : public testing::Test {
 protected:
  SupportTest() {
    // The settings have to be in the folder before the driver starts the application on it.
    folder_.WriteText("settings.toml", server_.SettingsText());
    driver_.emplace(CreateApplication, DriverOptions{.dataDir = folder_.Path(), .pixels = false});
    BootToTitle(*driver_);
  }

  /// Holds the pad's site button for more than five seconds.
  void OpenSupport() {
    driver_->Key("select");  // Past the intro, so that the site button shows.
    const auto* site = FindText("Site");
    ASSERT_NE(site, nullptr);
    // The next frame replaces the drawn texts, and `site` with them.
    const int x = site->rect.x + site->rect.width / 2;
    const int y = site->rect.y + site->rect.height / 2;
    driver_->PressMouse(x, y);
    // 5500 / 50 + 5 is 115 frames, which at 50 ms each is 5.75 seconds.
    driver_->Frames(5500 / 50 + 5);
    driver_->ReleaseMouse(x, y);
    driver_->Frames(3);
    form_ = std::dynamic_pointer_cast<SpForm>(FormManager::GetInstance().GetTopForm());
    ASSERT_TRUE(form_) << "the support screen is open";
    EXPECT_EQ(form_->GetId(), FORMID_RANK) << "a screen of its own, not a sub-screen";
  }
  const platform::DrawnText* FindText(const std::string& text) const {
    for (const platform::DrawnText& drawn : driver_->Texts()) {
      if (drawn.text.find(text) != std::string::npos) return &drawn;
    }
    return nullptr;
  }
  /// Chooses the command and answers yes.
  void Transfer(int id) {
    // The command has to be in the list, as only a match ends the search.
    int index = 0;
    while (form_->GetCommands()[index].id != id) ++index;
    form_->SetTouchValue(GameView::VALUE_SELECT, index);
    driver_->Key("select");
    driver_->Frames(2);
    driver_->ClickText("Yes");
    // Before the transfer begins IsTransferring can still be false, so the start is awaited first;
    // otherwise the second wait could end at once.
    driver_->Until([&] { return form_->GetState() != SpForm::STATE_MAIN; }, "the start of the transfer", 20);
    driver_->Until([&] { return !form_->IsTransferring(); }, "the transfer", 300);
    driver_->Frames(3);
  }

  // Members are destroyed from the last to the first, so the form and the driver go before the
  // folder and the server.
  support::LoopbackServer server_;
  support::TempFolder folder_;
  std::optional<TestDriver> driver_;
  std::shared_ptr<SpForm> form_;
};

TEST_F(SupportTest, UploadsTheReportAndAllRecordsInPiecesAndRetriesAFailedPiece) {
  // 60000 bytes make two pieces, 51200 and 8800, so the record arrives as save0 and save1.
  RecordStore::WriteRecord(RS_SYSTEM, RSSYS_AUTO1, Bytes(60000, 7));
  std::vector<std::string> seen;
  bool failed = false;
  server_.On("save.php", [&](const support::SeenRequest& request) {
    const std::string piece = request.plain.at("file") + request.plain.at("index");
    seen.push_back(piece);
    EXPECT_LE(request.body.size(), size_t{SpForm::PIECE_SIZE});
    // Only the first request for the second piece fails; its retry is answered with OK.
    if (piece == "save1" && !failed) {
      failed = true;
      return support::ServerReply{"NG", 500};
    }
    return support::ServerReply{"OK"};
  });
  OpenSupport();
  ASSERT_EQ(form_->GetCommands()[0].id, 10) << "the autosave of slot 1 comes first";
  Transfer(SpForm::COMMAND_ALL);

  ASSERT_TRUE(driver_->IsTopForm("SubForm:1")) << "the retry question";
  driver_->ClickText("Yes");
  driver_->Until([&] { return driver_->IsDialogOpen(); }, "the end of the upload", 300);
  driver_->ExpectText("Thank you");
  driver_->Key("select");
  driver_->Frames(3);
  EXPECT_TRUE(driver_->IsTopForm("TitleForm"));
  const std::vector<std::string> expected = {"info0", "save0", "save1", "save1"};
  EXPECT_EQ(seen, expected) << "the retry goes on with the piece that failed";
  EXPECT_TRUE(apdat().sysSave_->strs[SYSSAVES_ERROR].IsEmpty());
}

// No reply is set up for save.php here. Answering No to the retry question leaves the screen open
// in its main state.
TEST_F(SupportTest, WithoutAnAnsweringServerItSaysThatTheUploadFailed) {
  OpenSupport();
  Transfer(SpForm::COMMAND_ALL);
  EXPECT_TRUE(driver_->IsTopForm("SubForm:1"));
  driver_->ExpectText("Try again");
  driver_->ClickText("No");
  driver_->Frames(2);
  EXPECT_EQ(form_->GetState(), SpForm::STATE_MAIN);
}

class ReceiveTest : public SupportTest {
 protected:
  ReceiveTest() {
    Config::DEBUG = true;
    Config::PTW = false;
  }
  void Serve(const Bytes& save, int announced) {
    // The server keeps the handler after Serve has returned, so the handler holds copies of the
    // save and the length.
    server_.On("save.php", [save, announced](const support::SeenRequest& request) {
      // A request with a size parameter is told the announced length; the others name a range by
      // pos and len, which is cut at the save's end. With 100 bytes served, a range from 0 to 200
      // gets only 100 back.
      if (request.plain.count("size") != 0) return support::ServerReply{std::to_string(announced)};
      const int pos = std::stoi(request.plain.at("pos"));
      const int len = std::stoi(request.plain.at("len"));
      const int end = std::min(pos + len, save.Size());
      return support::ServerReply{std::string(save.begin() + pos, save.begin() + end)};
    });
  }
};

TEST_F(ReceiveTest, StoresAReceivedSaveAsTheFirstSlotAndDescribesIt) {
  Property save = *AppData::MakeDefaultSave();
  save.ints[SAVEI_YEAR] = 3;
  save.ints[SAVEI_MONTH] = 5;
  save.ints[SAVEI_SEC] = 7 * 3600;
  save.lngs[SAVEL_MONEY] = 4321;
  save.strs[SAVES_NAME] = "Gullrock";
  const Bytes record = save.ToByteArray();
  Serve(record, record.Size());
  OpenSupport();
  Transfer(SpForm::COMMAND_RECEIVE);
  EXPECT_TRUE(driver_->IsDialogOpen()) << "done";
  driver_->Key("select");
  driver_->Frames(2);
  EXPECT_EQ(RecordStore::ReadRecord(RS_SYSTEM, RSSYS_SAVE1), record);
  EXPECT_EQ(apdat().sysSave_->ints[SYSSAVEI_SAVE1_DATE], AppData::GetSaveTime(3, 5, 7 * 3600));
  EXPECT_EQ(apdat().sysSave_->strs[SYSSAVES_SAVE1_NAME], "Gullrock");
  EXPECT_EQ(apdat().sysSave_->strs[SYSSAVES_SAVE1_MONEY], "4321");
}

TEST_F(ReceiveTest, AShortPieceFailsTheDownloadAndABrokenSaveIsNeverWritten) {
  const Bytes before = RecordStore::ReadRecord(RS_SYSTEM, RSSYS_SAVE1);
  Serve(Bytes(100, 9), 200);
  OpenSupport();
  Transfer(SpForm::COMMAND_RECEIVE);
  EXPECT_TRUE(driver_->IsTopForm("SubForm:1")) << "a short piece asks to retry";
  driver_->ClickText("No");
  driver_->Frames(2);

  // All 100 announced bytes arrive this time, but they do not form a save: a dialog opens instead
  // of the retry question, and the record stays as it was.
  Serve(Bytes(100, 9), 100);
  Transfer(SpForm::COMMAND_RECEIVE);
  EXPECT_TRUE(driver_->IsDialogOpen()) << "it failed";
  driver_->Key("select");
  driver_->Frames(2);
  EXPECT_EQ(form_->GetState(), SpForm::STATE_MAIN);
  EXPECT_EQ(RecordStore::ReadRecord(RS_SYSTEM, RSSYS_SAVE1), before);
}

}  // namespace
}  // namespace orvanta
