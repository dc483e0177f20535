// The connection-error message, the terms of use and the recommended information.
#include <algorithm>

#include "framework/core/exceptions.h"
#include "framework/core/log.h"
#include "framework/core/property.h"
#include "framework/core/storage.h"
#include "framework/draw/graphics.h"
#include "framework/draw/resource_manager.h"
#include "framework/draw/text_layout.h"
#include "framework/host/canvas.h"
#include "framework/host/keys.h"
#include "framework/lang/language.h"
#include "game/gamedata/lineup.h"
#include "game/gameutil/shapes.h"
#include "game/gameutil/strings.h"
#include "game/gameutil/web_pages.h"
#include "game/gameutil/windows.h"
#include "game/screens/sub/common/dialog_form.h"
#include "game/screens/sub/panels.h"
#include "game/screens/sub/sub_form.h"
#include "game/screens/sub/sub_forms.h"
#include "game/state/app_data.h"
#include "game/state/save_slots.h"
#include "game/view/game_view.h"
#include "generated/res_friend.h"

namespace orvanta {
namespace {

/// Whether no connection-error message has been closed in this run.
std::atomic<bool> httpConnectErrFirst = true;

/// Asks to allow the connection the first time, and only says that it failed afterwards.
class HttpConnectErrForm final : public SubForm {
 public:
  HttpConnectErrForm() : SubForm(TYPE_HTTP_CONNECT_ERR) {}

 private:
  void SetUp() override {
    textLay_.SetSize(166, 124);
    textLay_.SetLineSpace(6);
    textLay_.SetColor(Rgb(30, 30, 30));
    textLay_.SetText(Language::LT(
        "通信を許可し電波を確認して再起動してください。\n通信OFFの場合は一部の機能がご利用頂けない場合がございます。"));
    textLay_.Flush();
  }

  bool Process() override {
    if (canvas().CheckKeyPulse(KEY_SELECT) || IsPushSoftLabel(SOFT_MODORU)) {
      httpConnectErrFirst = false;
      return Pop();
    }
    return true;
  }

  void Paint(Graphics& g) override {
    if (httpConnectErrFirst) {
      orvanta::DrawWindow(g, 190, 180, WINDOW_OFFSET_Y, "メッセージ", true);
      orvanta::DrawBox(g, 8, 27, 176, 127);
      textLay_.Draw(g, 18, 41);
      DrawCommand(g, "了解", 95, 160,
                  {.anchor = Graphics::ANCHOR_CENTER, .active = true, .cursor = true, .margin = 4, .touch = Click()});
      return;
    }
    DrawMessageWindow(*this, g, Language::LT("通信に失敗しました"));
    DrawCommand(g, "了解", 120, 155,
                {.anchor = Graphics::ANCHOR_CENTER, .active = true, .margin = 4, .touch = Click()});
  }

  TextLayout textLay_;
};

/// The terms of use, which close only once they are agreed to.
class UserAgreementForm final : public SubForm {
 public:
  UserAgreementForm() : SubForm(TYPE_USER_AGREEMENT) {}

 private:
  enum Command : int { COMMAND_READ, COMMAND_AGREE };

  void SetUp() override {
    resFriend_ = std::make_shared<ResourceManager>();
    resFriend_->SetRecordNameBits(0);
    const std::optional<Bytes> pictures = Storage::Read(Storage::MEDIA_ASSETS, "friend.dat");
    if (!pictures) throw IOException("friend.dat is missing");
    resFriend_->Load(*pictures);
    select_ = COMMAND_AGREE;
  }

  bool Process() override {
    if (canvas().CheckKeyRepeat(KEY_UP) || canvas().CheckKeyRepeat(KEY_DOWN)) select_ = 1 - select_;
    if (!canvas().CheckKeyPulse(KEY_SELECT)) return true;
    if (select_ == COMMAND_READ) {
      Canvas::OpenBrowser(Lib::GetNotesUrl());
      return true;
    }
    apdat().sysSave_->ints[SYSSAVEI_USER_AGREEMENT] = YES;
    try {
      apdat().SaveSystem();
    } catch (const std::exception& e) {
      // The page closes all the same; the next start asks again.
      Log::Info("the terms of use", e);
    }
    return Pop();
  }

  void Paint(Graphics& g) override {
    Lib::SetCenterOrigin(g);
    FillRect2(g, 12, 88, 216, 88, Rgb(149, 149, 171), Rgb(204, 206, 241));
    DrawGradation(g, {14, 90, 212, 84}, Rgb(1, 125, 255), Rgb(107, 220, 255));
    // Each row has its own colour, so that a row is never drawn in whatever the band left behind; the chosen one
    // is dark on its highlight.
    g.SetColor(Rgb(207, 245, 255));
    DrawCommand(g, "利用規約を読む(必読)", 120, 105, Style(g, COMMAND_READ, "利用規約を読む(必読)"));
    g.SetColor(Rgb(30, 30, 30));
    DrawCommand(g, "規約に同意して進む", 120, 139, Style(g, COMMAND_AGREE, "規約に同意して進む"));
    resFriend_->DrawSeb(g, 154, 157, RESFRIEND_SEB_OBJ01, 0);
  }

  /// A row's highlight reaches 20 pixels past its text, but where a translation is long, no further than leaves its
  /// touch area, which glows while the row is not chosen, inside the band.
  CommandStyle Style(Graphics& g, int command, const char* text) const {
    constexpr int BAND_WIDTH = 212;
    constexpr int TOUCH_RANGE = 5;
    const bool active = select_ == command;
    return {.anchor = Graphics::ANCHOR_CENTER,
            .active = active,
            .cursor = active,
            .margin = std::clamp((BAND_WIDTH - g.StringWidth(text)) / 2 - TOUCH_RANGE, 0, 20),
            .touch = Drug(Tv(GameView::VALUE_SELECT, command)),
            .addTouchRange = TOUCH_RANGE};
  }

  void TearDown() override {
    if (resFriend_) resFriend_->Dispose();
    resFriend_.reset();
  }

  std::shared_ptr<ResourceManager> resFriend_;
};

/// One entry of the lineup at a time, with a link to its page.
class LineupInfoForm final : public SubForm {
 public:
  LineupInfoForm() : SubForm(TYPE_LINEUP) {}

 private:
  bool Process() override {
    const int n = apdat().lineupList_.Size();
    if (n > 0) entry_ = (entry_ + HorizontalStep() + n) % n;
    if (canvas().CheckKeyPulse(KEY_SELECT)) {
      if (const data::Lineup* row = apdat().lineupList_.Find(entry_)) Canvas::OpenBrowser(row->url_);
    } else if (IsPushSoftLabel(SOFT_MODORU)) {
      return Pop();
    }
    return true;
  }

  void Paint(Graphics& g) override {
    const int n = apdat().lineupList_.Size();
    DrawWindow(g, 212, 110, WINDOW_OFFSET_Y, "オススメ情報", entry_, n, true);
    orvanta::DrawBox(g, 13, 24, 186, 57);
    if (const data::Lineup* row = apdat().lineupList_.Find(entry_)) {
      g.SetColor(COLOR_FONT_BLACK);
      Lib::DrawString2(g, row->explain_, 106, 37, Graphics::ANCHOR_CENTER, 10);
    }
    DrawCommand(g, "サイトへ接続", 106, 88,
                {.anchor = Graphics::ANCHOR_CENTER, .active = true, .cursor = true, .margin = 4, .touch = Click()});
  }

  int entry_ = 0;  ///< The row of the lineup that is shown.
};

}  // namespace

SubFormPtr CreateHttpConnectErr() { return std::make_shared<HttpConnectErrForm>(); }
SubFormPtr CreateUserAgreement() { return std::make_shared<UserAgreementForm>(); }
SubFormPtr CreateLineupInfo() { return std::make_shared<LineupInfoForm>(); }

}  // namespace orvanta
