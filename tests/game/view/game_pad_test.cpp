/*
 * Drives the on-screen key pad and the banner through a ViewStage, which supplies the window, a
 * form and simulated clicks. The pad takes its layout from the window size and its keys from the
 * form's soft labels, so the tests change one of these, let some frames pass and then look at the
 * components. The banner tests call Load directly and read the current choice.
 */
#include "game/view/game_pad.h"

#include <string>
#include <vector>

#include "framework/core/jar_inflater.h"
#include "framework/core/storage.h"
#include "game/view/game_banner.h"
#include "support/bytes.h"
#include "support/temp_folder.h"
#include "view_stage.h"

namespace orvanta {
namespace {

TEST(GamePad, TheLayoutFollowsTheWindow) {
  struct Case {
    int width, height, mode;
    Box view;
  };
  ViewStage stage(FORMID_BOOT);  // Nothing but the system archive is loaded.
  stage.form->SetSoftLabel("Save", "Menu");
  int clicks = 0;
  // The rows at heights 540 and 539 sit on either side of the switch: one unit less and the view
  // takes the whole window, with the pad lying over it.
  for (const auto& [width, height, mode, view] : {
           Case{480, 657, GamePad::MODE_PLAIN, {0, 0, 480, 560}},
           Case{480, 540, GamePad::MODE_PLAIN, {0, 0, 480, 480}},
           Case{480, 539, GamePad::MODE_OVERLAP, {0, 0, 480, 539}},
           Case{640, 480, GamePad::MODE_OVERLAP, {0, 0, 640, 480}},
           Case{1280, 720, GamePad::MODE_OVERLAP, {0, 0, 1280, 720}},
           Case{240, 329, GamePad::MODE_PLAIN, {0, 0, 240, 281}},
       }) {
    SCOPED_TRACE(testing::Message() << width << "x" << height);
    stage.Resize(width, height);
    stage.Frames(3);
    EXPECT_EQ(ThePad().GetMode(), mode);
    EXPECT_EQ((Box{TheView().GetX(), TheView().GetY(), TheView().GetWidth(), TheView().GetHeight()}), view);
    EXPECT_FALSE(GameBanner::GetInstance().Visible());

    stage.ClickText("Save");
    stage.ClickText("Menu");
    stage.Frames(2);
    // The form's pulse counts are not reset between sizes, so the expected number grows by one
    // with each case.
    ++clicks;
    EXPECT_EQ(stage.form->pulses[KEY_SOFT1], clicks);
    EXPECT_EQ(stage.form->pulses[KEY_SOFT2], clicks);
  }
}

TEST(GamePad, TheLabelsDecideWhichKeysThereAre) {
  ViewStage stage;
  // The label "SITE" brings up the web key in place of the ordinary first key, and an empty label
  // brings up none.
  stage.form->SetSoftLabel("SITE", "", std::nullopt, "Map");
  stage.Frames(2);
  EXPECT_NE(ThePad().GetComponentId(GamePad::ID_WEB), nullptr);
  EXPECT_EQ(ThePad().GetComponentId(GamePad::ID_SOFT1), nullptr);
  EXPECT_EQ(ThePad().GetComponentId(GamePad::ID_SOFT2), nullptr);
  EXPECT_NE(ThePad().GetComponent(GamePad::ID_SOFTM, KEY_SOFT4), nullptr);

  // With a third label present the SOFTM key disappears, although the fourth label is still "Map".
  stage.form->SetSoftLabel("", "", "Zoom", "Map");
  stage.Frames(2);
  stage.ClickText("Zoom");
  stage.Frames(2);
  EXPECT_EQ(stage.form->pulses[KEY_SOFT3], 1);
  EXPECT_EQ(ThePad().GetComponentId(GamePad::ID_SOFTM), nullptr);
}

TEST(GameBanner, BeginsWithTheInvitationAndNeverRepeatsOrSellsOnTheTitle) {
  ViewStage stage(FORMID_TITLE);
  GameBanner& banner = GameBanner::GetInstance();
  banner.Load();
  EXPECT_EQ(banner.GetCurrent(), GameBanner::BANNER_FRIEND);
  // Which banner comes next is left open, so the rule is checked over many loads: different from
  // the one before, and not the AD_OFF banner.
  for (int i = 0; i < 40; ++i) {
    const int before = banner.GetCurrent();
    banner.Load();
    EXPECT_NE(banner.GetCurrent(), before);
    EXPECT_NE(banner.GetCurrent(), GameBanner::BANNER_AD_OFF);
  }
}

TEST(GameBanner, ComesWithItsInvitationAndShowsNothingWithoutIt) {
  ViewStage stage(FORMID_TITLE);
  GameBanner& banner = GameBanner::GetInstance();
  banner.Load();
  EXPECT_FALSE(banner.GetFriendBanner().IsEmpty());

  // The same banners without the invitation's text.
  const JarInflater shipped(Storage::Read(Storage::MEDIA_ASSETS, "banner.dat").value());
  std::vector<std::string> names;
  for (const String& name : shipped.GetFiles()) {
    if (name != "friend_banner.txt") names.push_back(name.ToUtf8());
  }
  std::vector<support::ArchiveEntry> entries;
  for (const std::string& name : names) entries.push_back({name, *shipped.GetData(String(name))});
  const support::TempAssetFolder assets;
  assets.Write("banner.dat", support::PackArchive(entries));
  // By now the reduced archive is in place, so this Load meets it. The missing text leaves no
  // banner at all, even though the others are still in the archive.
  banner.Unload();
  banner.Load();
  EXPECT_EQ(banner.GetCurrent(), GameBanner::NO_BANNER);
  stage.ExpectError();
}

}  // namespace
}  // namespace orvanta
