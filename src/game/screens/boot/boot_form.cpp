#include "game/screens/boot/boot_form.h"

#include <algorithm>
#include <climits>

#include "framework/core/caught_errors.h"
#include "framework/core/config.h"
#include "framework/core/exceptions.h"
#include "framework/core/log.h"
#include "framework/core/property.h"
#include "framework/core/record_store.h"
#include "framework/core/storage.h"
#include "framework/draw/graphics.h"
#include "framework/draw/resource_manager.h"
#include "framework/host/canvas.h"
#include "framework/host/dialog.h"
#include "framework/host/keys.h"
#include "framework/lang/language.h"
#include "framework/server/http.h"
#include "framework/server/vomel_base.h"
#include "game/app/form_manager.h"
#include "game/app/vomel_service.h"
#include "game/gameutil/web_pages.h"
#include "game/screens/boot/title_form.h"
#include "game/screens/sub/sub_form.h"
#include "game/screens/sub/sub_forms.h"
#include "game/state/app_data.h"
#include "game/state/save_slots.h"
#include "game/view/game_view.h"
#include "generated/res_load.h"
#include "platform/engine/settings.h"

namespace orvanta {
namespace {

enum Parts : int { PARTS_SIGNBOARD = 0, PARTS_COMPANY = 1, PARTS_BIG_CLOUD = 2, PARTS_CLOUD = 3 };

/// Record store 0 as the first run leaves it: the system save, then the two slots and their autosaves.
constexpr int SYSTEM_RECORDS = 5;

/// The touch values of this form's own kind.
constexpr int VALUE_FOCUS = 20 << 16;
constexpr bool IsFocusValue(int type) { return type >= VALUE_FOCUS && type <= VALUE_FOCUS + 0xFFFF; }

constexpr int WrapIncrement(int value) { return value >= INT_MAX - 1 ? 0 : value + 1; }

}  // namespace

BootForm::BootForm()
    : MyFormBase(FORMID_BOOT), cloud_{{PARTS_BIG_CLOUD, -16, 77}, {PARTS_CLOUD, 11, 36},
                                      {PARTS_CLOUD, 62, 60},      {PARTS_BIG_CLOUD, 30, 50},
                                      {PARTS_BIG_CLOUD, 166, 79}, {PARTS_BIG_CLOUD, 216, 70},
                                      {PARTS_CLOUD, 206, 62},     {PARTS_CLOUD, 219, 17}} {}

BootForm::~BootForm() = default;

bool BootForm::Init() {
  MyFormBase::Init();
  canvas().DecideKeyState();

  AppData& app = apdat();
  // The boot reads every table again, after a change of language too: nothing of an earlier game may keep pointing
  // into the tables that it replaces.
  app.DropGame();
  if (!LoadSystemSave()) {
    formMan().RemoveAllForms();
    return true;
  }

  const platform::Settings& settings = platform::Settings::Get();
  VomelService::GetInstance().Init(APPLI_VERSION, String(settings.hosts.serverDev), String(settings.hosts.server),
                                   app.sysSave_->bins[SYSSAVEB_VOMEL_SERVICE].value_or(Bytes{}), 0);
  Lib::SetHost(String(Config::DEBUG ? settings.hosts.serverDev : settings.hosts.server));

  canvas().SetKeyRepeatInterval(10);
  canvas().SetKeyDoubleInterval(4);

  resLoad_ = std::make_shared<ResourceManager>();
  const std::optional<Bytes> pictures = Storage::Read(Storage::MEDIA_ASSETS, "load.dat");
  if (!pictures) throw IOException("load.dat is missing");
  resLoad_->Load(*pictures);

  bowWait_ = 0;
  bowSkipped_ = false;
  // Every state shows empty soft keys.
  SetSoftLabel(SOFT_NONE, SOFT_NONE);
  ChangeState(STATE_BOOT);
  {
    const std::lock_guard lock(errorLock_);
    error_ = {};
    e_ = nullptr;
  }
  waveLoop_ = waveFrame_ = 0;
  running_ = true;
  th_ = JThread(*this);
  th_.Start();
  return true;
}

bool BootForm::LoadSystemSave() {
  AppData& app = apdat();
  bool found = false;
  try {
    found = app.LoadSystem();
  } catch (const NotPermitException&) {
    throw;  // Out of reach rather than damaged: the host explains that.
  } catch (const std::exception& e) {
    // Neither the record nor the one before it can be read. The slots are records of their own and still load.
    Log::Info("BootForm", e);
    Dialog question(Dialog::DIALOG_YESNO, "ｴﾗｰ");
    question.SetText(Language::LT("設定と記録を読み込めませんでした。<br>新しい設定と記録で始めますか？"));
    if (question.Show() != Dialog::BUTTON_YES) return false;
    app.StartFreshSystem();
    return true;
  }
  if (!found) InitApp();
  return true;
}

void BootForm::InitApp() {
  const RecordStore store(RS_SYSTEM);
  for (int i = store.GetNumRecords(); i < SYSTEM_RECORDS; ++i) store.AddRecord();
  apdat().InitSystemSaveData();
  apdat().SaveSystem();
}

void BootForm::ChangeState(int state) {
  focus_ = 0;
  state_ = state;
  frame_ = 0;
}

bool BootForm::Update() {
  update_ = WrapIncrement(update_);
  if (Config::DEBUG && canvas().CheckKeyPulse(KEY_1)) Config::SHOW_DEBUG = !Config::SHOW_DEBUG;
  frame_ = (frame_ + 1) % 16;

  waveFrame_ = WrapIncrement(waveFrame_);
  const int waves = resLoad_->seb[RESLOAD_SEB_WAVE]->GetMaxFrame();
  waveLoop_ = waves > 0 ? waveFrame_ / 4 % waves : 0;
  for (Cloud& cloud : cloud_) cloud.bob = waveFrame_ / 18 % 2;

  // The boot thread looks at this while the mascot bows; the key state belongs to this thread.
  if (bowWait_ > 0 && canvas().CheckKeyPulse(KEY_SELECT)) bowSkipped_ = true;

  switch (state_) {
    case STATE_ERROR:
      ShowError();
      return true;
    case STATE_FINISH:
      if (apdat().slotsNeedSummary_) apdat().SummariseSlots();
      formMan().ChangeCurrentForm(apdat().frmTitle_, false);
      break;
    default:
      break;
  }
  return true;
}

void BootForm::Fail(const std::exception& e, const String& text, bool connection) {
  {
    const std::lock_guard lock(errorLock_);
    e_ = std::current_exception();
    error_ = text;
  }
  // A failed connection is the player's situation; anything else is a fault that must not hide.
  if (connection) {
    Log::Info("BootForm", e);
  } else {
    ReportCaught(e, "BootForm::Run");
  }
  ChangeState(STATE_ERROR);
}

void BootForm::ShowError() {
  if (running_) return;  // The thread is still on its way out.
  String error;
  {
    const std::lock_guard lock(errorLock_);
    error = error_;
  }
  if (dialog_) {
    TakeDialog();
    formMan().RemoveAllForms();
    return;
  }

  const bool noRequestFailed = Http::GetErrorCode() == -1;
  if (!apdat().resCom_) {
    // Nothing to draw a dialog with yet.
    Dialog dialog(noRequestFailed ? Dialog::DIALOG_YESNO : Dialog::DIALOG_INFO, "ｴﾗｰ");
    dialog.SetText(error);
    if (dialog.Show() == Dialog::BUTTON_YES && noRequestFailed) Canvas::OpenBrowser(Config::URL_SITE);
    formMan().RemoveAllForms();
    return;
  }
  PushDialog(noRequestFailed ? MakeNoMymenu(error) : MakeDialog(error));
}

void BootForm::Draw(Graphics& g) {
  draw_ = WrapIncrement(draw_);
  const int width = view().GetGameWidth();
  const int height = view().GetGameHeight();
  g.SetColor(Graphics::GetColorOfRGB(0, 20, 66));
  g.FillRect(0, 0, width, height);

  const auto origin = g.ScopedOrigin((width - 240) / 2, (height - 240) / 2, false);
  switch (state_) {
    case STATE_LOAD:
      LoadBox(g, Language::LT("ｱﾌﾟﾘ起動中") + Dots(frame_, bowWait_), loadCnt_, loadMax_, 0);
      break;
    case STATE_REGIST: {
      const auto font = g.ScopedFont(Language::English() ? 10 : 11);
      LoadBox(g, Language::LT("ﾊﾞｰｼﾞｮﾝﾁｪｯｸ中") + Dots(frame_, bowWait_), 0, 0, -8);
      break;
    }
    default:
      break;
  }
}

String BootForm::Dots(int frame, int bowWait) {
  if (bowWait != 0) return {};
  String dots;
  for (const int step : {4, 8, 12}) {
    if (step < frame) dots += ".";
  }
  return dots;
}

int BootForm::BarWidth(int cnt, int num) {
  // The steps of loading add up to a little more than their maximum.
  return num > 0 ? std::clamp(cnt * BAR_WIDTH / num, 0, BAR_WIDTH) : 0;
}

int BootForm::BowFrame(int bowWait) { return std::min(BOW_STEPS - bowWait, 2); }

void BootForm::LoadBox(Graphics& g, const String& str, int cnt, int num, int fontOff) {
  const ResourceManager& res = *resLoad_;
  for (int i = 0; i < 6; ++i) res.DrawSeb(g, 40 * i, 0, RESLOAD_SEB_WAVE, waveLoop_);
  DrawClouds(g);
  res.DrawSeb(g, 72, 108, RESLOAD_SEB_PARTS, PARTS_SIGNBOARD);
  res.DrawSeb(g, 95, 228, RESLOAD_SEB_PARTS, PARTS_COMPANY);
  DrawFigures(g);

  if (num > 0) {
    const int w = BarWidth(cnt, num);
    g.SetColor(47, 7, 5);
    g.FillRect(90, 134, w, 4);
    constexpr int ROWS[][3] = {{255, 0, 0}, {255, 38, 28}, {255, 86, 63}, {255, 120, 83}};
    for (int row = 0; row < 4; ++row) {
      g.SetColor(ROWS[row][0], ROWS[row][1], ROWS[row][2]);
      g.FillRect(90, 133 + row, w, 1);
    }
  }

  g.SetColor(182, 151, 104);
  g.DrawString(str, 87 + fontOff, 120);
  g.SetColor(30, 30, 30);
  g.DrawString(str, 87 + fontOff, 119);
}

void BootForm::DrawClouds(Graphics& g) const {
  // The scene is 240 square; in a wide window the clouds that lean over its sides must not hang in the margin.
  const auto scene = g.ScopedImageClip(0, 0, 240, 240);
  for (const Cloud& cloud : cloud_) resLoad_->DrawSeb(g, cloud.x, cloud.y + cloud.bob, RESLOAD_SEB_PARTS, cloud.part);
}

void BootForm::DrawFigures(Graphics& g) const {
  const ResourceManager& res = *resLoad_;
  const Seb& man = *res.seb[RESLOAD_SEB_MAN];
  res.DrawSeb(g, 227, 142 + waveFrame_ / 8 % 2, RESLOAD_SEB_MAN, man.GetCurFrame());
  if (const int bow = bowWait_; bow != 0) {
    res.DrawSeb(g, 25, 147, RESLOAD_SEB_VOMEL, BowFrame(bow));
  } else {
    res.DrawSeb(g, 25, 147 + waveFrame_ / 4 % 2, RESLOAD_SEB_VOMEL, 0);
  }
}

bool BootForm::Finish() {
  MyFormBase::Finish();
  if (resLoad_) resLoad_->Dispose();
  resLoad_.reset();
  return true;
}

int BootForm::GetTouchValue(int type, int index) {
  if (IsFocusValue(type)) return focus_;
  return MyFormBase::GetTouchValue(type & ~0xFFFF, index);
}

void BootForm::SetTouchValue(int type, int value) {
  if (IsFocusValue(type)) {
    focus_ = value;
    return;
  }
  MyFormBase::SetTouchValue(type & ~0xFFFF, value);
}

String BootForm::ToString() const { return String("BootForm:") + state_.load(); }

}  // namespace orvanta
