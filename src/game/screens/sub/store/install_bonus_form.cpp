// The install bonus: the maker's other apps, and once a day the medals for one that is installed.

#include <algorithm>
#include <cmath>

#include "framework/android/vomel_plugin.h"
#include "framework/core/caught_errors.h"
#include "framework/core/jar_inflater.h"
#include "framework/core/property.h"
#include "framework/core/record_store.h"
#include "framework/core/url_coding.h"
#include "framework/draw/graphics.h"
#include "framework/draw/resource_manager.h"
#include "framework/host/application.h"
#include "framework/host/canvas.h"
#include "framework/host/keys.h"
#include "framework/lang/language.h"
#include "framework/render/image.h"
#include "game/app/form_manager.h"
#include "game/gamedata/install.h"
#include "game/gameutil/housekeeping.h"
#include "game/gameutil/numbers.h"
#include "game/gameutil/real_time.h"
#include "game/gameutil/shapes.h"
#include "game/gameutil/strings.h"
#include "game/gameutil/texts.h"
#include "game/gameutil/windows.h"
#include "game/screens/sub/panels.h"
#include "game/screens/sub/sub_form.h"
#include "game/screens/sub/sub_forms.h"
#include "game/state/app_data.h"
#include "game/state/save_slots.h"
#include "game/view/game_view.h"
#include "generated/res_com.h"
#include "generated/res_install_bonus.h"

namespace orvanta {
namespace {

using data::Install;

// The values must stay 0 and 1: Process steps between the two with `1 - select_`, and the touch
// areas are given the same numbers.
enum Command : int { COMMAND_STORE_PAGE, COMMAND_TAKE };

constexpr int PANEL_OUTLINE = Rgb(216, 224, 255);
constexpr int PANEL_INLINE = Rgb(151, 188, 192);
constexpr int BOX_OUTLINE = Rgb(218, 228, 255);
constexpr int BOX_INLINE = Rgb(178, 198, 255);
constexpr int WHITE = Rgb(255, 255, 255);

/// The talks of the first visit, in Japanese and in English.
constexpr const char* FIRST_TALKS[4][2] = {
    {"ここでは…<br>大量にメダルがゲットできるチャンスがありそうです！",
     "Hmm...<br>I think I've stumbled on a way to hit the medal jackpot!"},
    {"どうやら、指定のゲームをインストールして、また<co=ff0000><0></co>を起動し、この画面に戻ることで…",
     "Install certain other fine games from Nostavine, launch  <co=ff0000><0></co> once done, then return to this "
     "spot."},
    {"メダルゲット！<br>となるようですね。", "Do that and we hit the mother lode!"},
    {"まずは<co=ff0000>無料のゲーム</co>で受け取れるかを確認してみるのをおすすめいたします。",
     "Why not try this out with a <co=ff0000>free game</co> first? There's nothing to lose!"},
};

// Two one-pixel frames around a vertical gradient. For a box of 240 by 240 the frames get sizes of
// 239 and 237, since DrawRect takes one less than the pixels it covers, and the gradient fills the
// 236 by 236 left inside. The frame colours come ready from Rgb, but graStart and graEnd are plain
// 0xRRGGBB numbers that are split here: 0x76C9E6 gives 118, 201, 230.
void DrawInstallBonusBox(Graphics& g, int x, int y, int w, int h, int color1, int color2, int graStart, int graEnd) {
  orvanta::DrawRect(g, x, y, w - 1, h - 1, color1);
  orvanta::DrawRect(g, x + 1, y + 1, w - 3, h - 3, color2);
  Lib::FillGradationRectV(g, {x + 2, y + 2, w - 4, h - 4},
                          Rgb(graStart >> 16 & 255, graStart >> 8 & 255, graStart & 255),
                          Rgb(graEnd >> 16 & 255, graEnd >> 8 & 255, graEnd & 255), 4);
}

// The text colour comes before the outline in the parameters, but the array for DrawStringBold
// holds the outline first.
void DrawBold(Graphics& g, const String& text, int x, int y, int color, int outline, int anchor) {
  const int colors[] = {outline, color};
  Lib::DrawStringBold(g, text, static_cast<float>(x), static_cast<float>(y), anchor, colors);
}

/// The store's page of an app, with the campaign that says that this game sent the player there.
String StorePage(const String& appID) {
  const String package = IApplication::GetCurrentApp()->GetPackageName();
  // Only the last part of the package name goes into the campaign: "com.maker.game" gives "game",
  // and so the content "game_bonus". A name without a dot is used whole.
  const int dot = package.LastIndexOf(".");
  const String own = dot < 0 ? package : package.SubstringJ(dot + 1);
  // The = and & inside the referrer are written as %3D and %26, so that the whole campaign stays
  // one parameter of the outer query.
  return "market://details?id=" + appID + "&referrer=utm_source%3Dappli%26utm_medium%3Dhouse_ad%26utm_content%3D" +
         URLEncoder::Encode(own) + "_bonus%26utm_campaign%3Dbanner";
}

class InstallBonusForm final : public SubForm {
 public:
  InstallBonusForm() : SubForm(TYPE_INSTALL_BONUS) {}

  String ToString() const override { return SubForm::ToString() + " apps " + ary1_.Size() + " focus " + focus_; }

 private:
  void SetUp() override;
  bool Process() override;
  void Paint(Graphics& g) override;
  void TearDown() override;

  /// Whether a bonus may be taken today: the day turns at 4 o'clock after the last one taken.
  bool IsPassOneDay() const;
  // Null while the list is empty, so callers test the result before they use it.
  Install* Shown() const { return ary1_.HasIndex(focus_) ? ary1_[focus_] : nullptr; }
  bool Close(std::optional<String> message = std::nullopt);
  void Take(Install& app);
  void ShowFirstTalks();

  void DrawHeadline(Graphics& g) const;
  void DrawApp(Graphics& g, Install& app, bool available);
  void DrawButton(Graphics& g, const Install& app, bool available);
  void DrawInstallSelectBox(Graphics& g, const String& s, int textColor, int boldColor, int offY, bool blink) const;

  // The pointers lead into apdat().installList_, which owns the apps; that list must not drop or
  // move its elements while this form is open.
  Vector<Install*> ary1_;  ///< Installed and not taken, then not installed, then taken.
  int focus_ = 0;
};

// Sorts the apps of the current language into three groups and joins them into ary1_. Despite its
// name, isInstall_ is true for an app that is still to be installed, and the rest of the form
// reads it that way.
void InstallBonusForm::SetUp() {
  std::optional<JarInflater> icons;
  // When the record can't be read or opened, `icons` stays empty and the page still lists its
  // apps, just without pictures.
  try {
    icons.emplace(RecordStore::ReadRecord(RS_RESOURCE, RSRES_INSTALL_BONUS));
  } catch (const std::exception& e) {
    ReportCaught(e, "the icons of the install bonus");
  }
  Vector<Install*> waiting;
  Vector<Install*> notInstalled;
  Vector<Install*> taken;
  for (Install& app : apdat().installList_) {
    app.newDelete_ = true;
    // The pointer is cleared before the icon is disposed of, so none is left to a dead image. This
    // comes before the language test, so that skipped apps lose an old icon too.
    if (app.icon_) std::exchange(app.icon_, nullptr)->Dispose();
    if (!app.IsCurrentLanguageApp()) continue;
    // Set here once: an app installed while the page is open counts only when it is opened again.
    app.isInstall_ = !VomelPlugin::IsInstalledApplication(app.GetAppID());
    if (icons) {
      try {
        app.LoadIcon(*icons);
      } catch (const std::exception& e) {
        ReportCaught(e, "an icon of the install bonus");
      }
    }
    (app.IsGet() ? taken : app.isInstall_ ? notInstalled : waiting).Add(&app);
  }
  // Index 0 is the first app whose medals are waiting, if there is one, so the page opens on it
  // with the take button selected.
  focus_ = 0;
  ary1_ = waiting;
  for (Install* app : notInstalled) ary1_.Add(app);
  for (Install* app : taken) ary1_.Add(app);
  select_ = COMMAND_TAKE;
  ShowFirstTalks();
}

void InstallBonusForm::ShowFirstTalks() {
  // 1 means that the talks are still due. The flag is cleared before they are pushed, so a later
  // SetUp doesn't bring them again.
  int& talk = apdat().sysSave_->ints[SYSSAVEI_INSTALL_BONUS_TALK];
  if (talk != 1) return;
  talk = 0;
  // The last pushed shows first.
  for (int i = 3; i >= 0; --i) {
    formMan().Push(MakeTalkForm(0, FIRST_TALKS[i][En() ? 1 : 0], Lib::GetApplicationName()));
  }
}

bool InstallBonusForm::IsPassOneDay() const {
  // One bonus a day holds for all apps of the page together, so the newest time among the taken
  // ones decides. With none taken, `latest` stays 0 and a bonus is free at once.
  int64_t latest = 0;
  for (const Install* app : ary1_) {
    if (app->IsGet()) latest = std::max(latest, app->getTime_.Get());
  }
  return latest == 0 || GetNextDay4HourSec(latest) <= 0;
}

bool InstallBonusForm::Close(std::optional<String> message) {
  // Pop may drop the last other reference to this form; `self` keeps it alive until the message is
  // pushed.
  const std::shared_ptr<FormBase> self = shared_from_this();
  Pop();
  if (message) formMan().Push(MakeDialog(Language::LT(*message)));
  return true;
}

bool InstallBonusForm::Process() {
  // Without a valid time neither the day's limit nor the time of taking could be worked out, so
  // the form closes before anything else runs.
  if (GetTimeSec() == 0) return Close("時刻の取得に失敗しています<br>電波のよいとこで再起動してください。");
  // The two figures are moved on before the test of the day, so they keep moving on a day whose
  // bonus is gone.
  for (const int seb : {RESINSTALL_SEB_VOMEL_WAIT, RESINSTALL_SEB_PEMULA_WAIT})
    apdat().resInstallBonus_->seb[seb]->Frame();
  // Until the day turns, the select key and the back label both just close the page; browsing, the
  // store page and taking lie below this return.
  if (!IsPassOneDay()) {
    if (canvas().CheckKeyPulse(KEY_SELECT) || IsPushSoftLabel(SOFT_MODORU)) Close();
    return true;
  }
  const int n = ary1_.Size();
  if (canvas().CheckKeyRepeat(KEY_UP) || canvas().CheckKeyRepeat(KEY_DOWN)) select_ = 1 - select_;
  // Adding n first keeps the index from going negative: with 3 apps, left from 0 gives (0 + 3 - 1)
  // % 3 = 2. The test of n avoids a remainder by zero on an empty list.
  if (n > 0 && canvas().CheckKeyRepeat(KEY_LEFT)) focus_ = (focus_ + n - 1) % n;
  if (n > 0 && canvas().CheckKeyRepeat(KEY_RIGHT)) focus_ = (focus_ + 1) % n;
  if (canvas().CheckKeyPulse(KEY_SELECT)) {
    if (Install* app = Shown()) {
      if (select_ == COMMAND_TAKE) {
        // Taking needs an app that is installed and not yet taken, the same condition under which
        // DrawButton leaves the button ungreyed. Otherwise the key does nothing.
        if (!app->IsGet() && !app->isInstall_) Take(*app);
      } else {
        Canvas::OpenBrowser(StorePage(app->GetAppID()));
      }
    }
  } else if (IsPushSoftLabel(SOFT_MODORU)) {
    Close();
  }
  return true;
}

void InstallBonusForm::Take(Install& app) {
  // The time is set before the save is pushed, so that the save can hold it; it is also what makes
  // IsPassOneDay refuse a second bonus.
  app.getTime_.Set(GetTimeSec());
  const int medals = app.IsAddBonus() ? app.getNum_.Get() * 2 : app.getNum_.Get();
  // Each goes directly above this screen, so the later one lies under the earlier: the report shows first, and the
  // save follows once it has credited the medals.
  Push(CreateGoldGetDialog(medals, GOLD_GET_MODE_INSTALL_BONUS, true));
  Push(CreateSave());
}

void InstallBonusForm::TearDown() {
  for (Install& app : apdat().installList_) {
    // DrawApp clears newDelete_ when it draws the new mark, so an app that the player never paged
    // to stays new for the next visit.
    if (!app.newDelete_) app.MarkSeen();
    if (app.icon_) std::exchange(app.icon_, nullptr)->Dispose();
  }
}

void InstallBonusForm::Paint(Graphics& g) {
  // Process closes the form in this state; until then there is no date to draw.
  if (GetTimeSec() == 0) return;
  const bool available = IsPassOneDay();
  Lib::SetCenterOrigin(g);
  DrawInstallBonusBox(g, 0, 0, 240, 240, Rgb(35, 96, 101), Rgb(115, 217, 230), 0x76C9E6, 0x4089E6);
  // The screen's own window, over the island: the panels on it are its parts.
  g.NoteBox(0, 0, 240, 240);
  {
    // The added blending ends with this block, so the figures and the headline after it are drawn
    // normally.
    const auto glass = g.ScopedRenderMode(Graphics::OP_ADD, 96);
    DrawInstallBonusBox(g, 4, 2, 232, 60, PANEL_OUTLINE, PANEL_INLINE, 0x468BD6, 0x304DAC);
  }
  const ResourceManager& bonus = *apdat().resInstallBonus_;
  bonus.DrawSeb(g, 26, 57, RESINSTALL_SEB_VOMEL_WAIT, bonus.seb[RESINSTALL_SEB_VOMEL_WAIT]->GetCurFrame());
  bonus.DrawSeb(g, 222, 57, RESINSTALL_SEB_PEMULA_WAIT, bonus.seb[RESINSTALL_SEB_PEMULA_WAIT]->GetCurFrame());
  DrawHeadline(g);

  DrawInstallBonusBox(g, 48, 65, 144, 29, BOX_OUTLINE, BOX_INLINE, 0x2C5BAC, 0x133494);
  // GetCalendar is given milliseconds, hence the factor of 1000. MONTH counts from 0, so April is
  // 3 and is shown as 4. The tabs part the values for <0>, <1> and <2>.
  const JCalendar today = GetCalendar(GetTimeSec() * 1000);
  g.SetColor(WHITE);
  g.DrawString(
      Language::LT("<0>月<1>日　本日あと<2>回", String() + (today.Get(JCalendar::MONTH) + 1) + "\t" +
                                                    today.Get(JCalendar::DAY_OF_MONTH) + "\t" + (available ? 1 : 0)),
      120, 73, Graphics::ANCHOR_CENTER);
  DrawInstallBonusBox(g, 4, 176, 232, 60, PANEL_OUTLINE, PANEL_INLINE, 0x468BD6, 0x304DAC);
  if (Install* app = Shown()) DrawApp(g, *app, available);
  if (!available) {
    FillFullAlpha(g);
    DrawInstallSelectBox(g, "また明日きてね！", WHITE, -1, 0, true);
    DrawInstallSelectBox(g, "日付は明け方ころ変更されるよ", Rgb(176, 176, 176), -1, 31, false);
  }
}

void InstallBonusForm::DrawHeadline(Graphics& g) const {
  // The two headlines take turns: counts 0 to 59 show the coloured one below, 60 to 119 this
  // notice.
  if (loopCounter_ / 60 % 2 == 1) {
    g.SetColor(WHITE);
    g.DrawString("まずは無料ゲームで試してみてね!", 120, 18, Graphics::ANCHOR_CENTER);
    g.DrawString("※Google Play版のみ対応※", 120, 35, Graphics::ANCHOR_CENTER);
    return;
  }
  // Set before the widths are measured, as they depend on the font.
  const auto font = g.ScopedFont(15);
  const String parts[3] = {Language::TranslateText("ゲームを"), Language::TranslateText("インストール"),
                           Language::TranslateText("して")};
  int width = 0;
  for (const String& part : parts) width += g.StringWidth(part);
  // Three parts of 60, 90 and 30 pixels make 180, so they start at 30, 90 and 180 and stand
  // centred on 120 as one line.
  int x = 120 - width / 2;
  const int blue = Rgb(2, 146, 177);
  DrawBold(g, parts[0], x, 12, WHITE, blue, Graphics::ANCHOR_DEFAULT);
  x += g.StringWidth(parts[0]);
  if (loopCounter_ / 10 % 2 == 1) {
    DrawBold(g, parts[1], x, 12, Rgb(241, 227, 114), Rgb(109, 101, 14), Graphics::ANCHOR_DEFAULT);
  }
  // Moves on even while the middle part is blinked out, so the last part keeps its place.
  x += g.StringWidth(parts[1]);
  DrawBold(g, parts[2], x, 12, WHITE, blue, Graphics::ANCHOR_DEFAULT);
  DrawBold(g, "メダルをゲット！！", 120, 32 + loopCounter_ / 10 % 2, Rgb(243, 165, 135), Rgb(125, 43, 12),
           Graphics::ANCHOR_CENTER);
}

void InstallBonusForm::DrawApp(Graphics& g, Install& app, bool available) {
  FillCommandArea(g, available && select_ == COMMAND_STORE_PAGE, {83, 95, 72, 62},
                  Drug_sel(Tv(GameView::VALUE_SELECT, COMMAND_STORE_PAGE), 0));
  if (app.icon_) g.DrawImage(*app.icon_, static_cast<float>(120 - app.icon_->GetWidth() / 2), 96);
  if (app.IsNew()) {
    DrawNewMark(g, 111, 92);
    // Tells TearDown that this app's new mark has been shown.
    app.newDelete_ = false;
  }
  g.SetColor(WHITE);
  g.DrawString(app.isInstall_ ? "ｲﾝｽﾄｰﾙする" : "ｲﾝｽﾄｰﾙ済", 120, 159, Graphics::ANCHOR_CENTER);
  if (available) DrawLRArrow(g, 52, 125, 128, true);
  g.DrawString(Language::TranslateText(app.free_ == 0 ? "無料" : "有料") + "　" + app.GetAppName() + "　" +
                   (focus_ + 1) + "/" + ary1_.Size(),
               120, 190, Graphics::ANCHOR_CENTER);
  DrawButton(g, app, available);
  // Shown for 15 counts out of every 30, and only while the doubled medals that Take gives for
  // IsAddBonus can still be had.
  if (!app.IsGet() && app.IsAddBonus() && loopCounter_ / 15 % 2 == 0) {
    apdat().resInstallBonus_->DrawSeb(g, 5, 153, RESINSTALL_SEB_INSTALL_BONUS_CAMPAIGN);
  }
}

void InstallBonusForm::DrawButton(Graphics& g, const Install& app, bool available) {
  // Grey covers two cases, already taken and not yet installed; the text tells them apart.
  const bool greyed = app.IsGet() || app.isInstall_;
  const char* text = app.IsGet()      ? "ﾒﾀﾞﾙ <0>枚 獲得済み"
                     : app.isInstall_ ? "ﾒﾀﾞﾙ <0>枚 がもらえる！"
                                      : "ﾒﾀﾞﾙ <0>枚 うけとる！";
  if (select_ == COMMAND_TAKE) {
    g.SetColor(greyed ? Rgb(75, 75, 75) : Rgb(230, 122, 103));
    g.FillRect(39, 210, 163, 20);
    if (!available) apdat().resCom_->DrawSeb(g, 202, 221, RESCOM_SEB_FINGER_L);
  } else {
    // A faint, slow pulse of the outline: at most 96/255 of it shows.
    const int r = static_cast<int>(96 * std::sin((4 * (loopCounter_ % 45)) * M_PI / 180));
    const auto pulse = g.ScopedRenderMode(Graphics::OP_ADD, r);
    orvanta::DrawRect(g, 39, 210, 162, 19, COLOR_COMMAND_BG);
  }
  DrawBold(g, Language::LT(text, app.getNum_.Get()), 120, 214, greyed ? Rgb(141, 141, 141) : Rgb(255, 248, 1),
           Rgb(3, 18, 43), Graphics::ANCHOR_CENTER);
  if (available) AddTouch(g, {39, 210, 163, 20}, Drug_sel(Tv(GameView::VALUE_SELECT, COMMAND_TAKE), 0));
}

void InstallBonusForm::DrawInstallSelectBox(Graphics& g, const String& s, int textColor, int boldColor, int offY,
                                            bool blink) const {
  // The box is 29 high, so the offset of 31 that Paint passes puts the second one 2 pixels under
  // the first.
  DrawInstallBonusBox(g, 17, 109 + offY, 206, 29, BOX_OUTLINE, BOX_INLINE, 0x2D5CAD, 0x133494);
  // A boldColor of -1 asks for plain text without an outline.
  if (boldColor == -1) {
    g.SetColor(textColor);
    g.DrawString(s, 120, 123 + offY, Graphics::ANCHOR_CENTER | Graphics::ANCHOR_MIDDLE);
  } else {
    DrawBold(g, s, 120, 123 + offY, textColor, boldColor, Graphics::ANCHOR_CENTER | Graphics::ANCHOR_MIDDLE);
  }
  if (blink) apdat().resCom_->DrawSeb(g, 211, 129 + offY, RESCOM_SEB_PUSHBLINK_2);
  AddScreenTouch(g);
}

}  // namespace

SubFormPtr CreateInstallBonus() { return std::make_shared<InstallBonusForm>(); }

}  // namespace orvanta
