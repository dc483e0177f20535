/*
 * Hosts the game: it opens the boot form, runs the form stack on each update, sets the frame rate
 * and keeps the music muted under a jingle. An exception that escapes an update ends in a dialog
 * and an emptied stack, and the application terminates if no form is left after that. The jingle
 * lives in variables of this file and not in Main, which is why its accessors are static.
 */
#include "game/app/main.h"

#include "framework/android/app_plugin.h"
#include "framework/core/caught_errors.h"
#include "framework/core/exceptions.h"
#include "framework/core/property.h"
#include "framework/draw/sound.h"
#include "framework/draw/sound_player.h"
#include "framework/host/canvas.h"
#include "framework/host/dialog.h"
#include "framework/host/keys.h"
#include "framework/lang/language.h"
#include "framework/server/vomel_base.h"
#include "game/app/analytics.h"
#include "game/app/create_application.h"
#include "game/app/form_manager.h"
#include "game/app/my_config.h"
#include "game/app/vomel_service.h"
#include "game/gameutil/random.h"
#include "game/gameutil/sounds.h"
#include "game/gameutil/thread_pool.h"
#include "game/screens/boot/boot_form.h"
#include "game/screens/boot/sp_form.h"
#include "game/screens/main/scene/scene_list.h"
#include "game/state/app_data.h"
#include "game/state/save_slots.h"
#include "game/store/my_billing.h"
#include "game/view/game_banner.h"
#include "game/view/game_pad.h"
#include "game/view/game_view.h"
#include "game/view/surface_manager.h"
#include "game/view/touch_effect.h"
#include "platform/engine/loop.h"
#include "platform/engine/screen.h"

namespace orvanta {
namespace {

constexpr int VIEWPORT_WIDTH = 240;
constexpr int VIEWPORT_HEIGHT = 280;

constexpr int UNLIMITED_FPS = 120;
constexpr int DEBUG_FAST_FPS = 400;
constexpr int DEBUG_SLOW_FPS = 2;

std::shared_ptr<SoundBase> jingle_;
int jingleWait_ = 0;

void UpdateJingle() {
  if (!jingle_) return;
  const SoundBase::State state = jingle_->GetState();
  const bool ended = state == SoundBase::PAUSED || state == SoundBase::NO_DATA;
  // The count falls only on updates that find the jingle ended, as `&&` skips it before that. With
  // a wait of 20 it reads 20 down to 1 on the first twenty such updates, and the next one reads 0
  // and brings the music back.
  if (ended && jingleWait_-- < 1) Main::SetJingle(nullptr, Main::JINGLE_WAIT);
}

// Has to run after the forms: OnUpdate sets the rate back to TARGET_FPS before each Execute, so a
// rate that a form asks for holds for one frame unless it asks again. Later tests win here; with
// both debug keys held the slow rate applies.
void PaceFrames(FormManager& forms) {
  const Canvas& canvas = Canvas::GetInstance();
  if (Config::FPS_UNLIMITED) forms.SetTargetFps(UNLIMITED_FPS);
  if (Config::DEBUG && Config::DEBUG_FAST && canvas.CheckKeyState(KEY_4)) forms.SetTargetFps(DEBUG_FAST_FPS);
  if (Config::DEBUG && Config::DEBUG_SLOW && canvas.CheckKeyState(KEY_ASTERISK)) forms.SetTargetFps(DEBUG_SLOW_FPS);
  platform::screen::SetVerticalSync(false);
  platform::loop::SetTargetFrameRate(forms.GetTargetFps());
}

void EndForLackOfPermission(FormManager& forms, const NotPermitException& error) {
  ShowDialog(Dialog::DIALOG_INFO, "確認", Language::LT("起動できません。") + "<br>" + error.DisplayMessage());
  forms.RemoveAllForms();
}

// The log entry is put together first, while the stack still holds the forms it lists. It needs a
// loaded save; without one the error is only shown.
void EndWithError(FormManager& forms, const std::exception& error) {
  if (apdat().save_) {
    String entry = ExceptionText(error) + ":";
    for (const FormPtr& form : forms.GetForms()) entry += form->ToString() + "\n";
    apdat().AddErrorLog(entry);
  }

  String text = Language::LT("エラーが発生しました。");
  if (Config::DEBUG) text += "\n" + ExceptionText(error);
  ShowDialog(Dialog::DIALOG_INFO, "ｴﾗｰ", text);

  // Read after the dialog, so the key counts if it is down at that moment. The support form then
  // goes onto the emptied stack and keeps OnUpdate from terminating.
  const bool wantsSupport = (Canvas::GetInstance().GetKeypadState() & KEY_POUND) != 0;
  forms.RemoveAllForms();
  if (wantsSupport) forms.Push(std::make_shared<SpForm>(error));
}

}  // namespace

std::unique_ptr<IApplication> CreateApplication() { return std::make_unique<Main>(); }

void DiscardApplication() {
  // The forms first, since they use the rest.
  FormManager::Discard();
  SceneList::Discard();
  TouchEffectManager::Discard();
  GameBanner::Discard();
  GamePad::Discard();
  GameView::Discard();
  SurfaceManager::Discard();
  VomelService::Discard();
  MyBilling::Discard();
  ForgetSoundRequests();
  SoundPlayer::GetInstance().Reset();
  ThreadPool::Reset();
  ResetDice();
  AppData::Discard();
}

Main& Main::GetInstance() {
  // The cast gives null both when no application runs and when the current one is of another type.
  auto* main = dynamic_cast<Main*>(GetCurrentApp());
  if (main == nullptr) throw InvalidOperationException("the game is not running");
  return *main;
}

void Main::CreateConfig() {
  MyConfig::Assign();
  InstallServerServices();
}

void Main::OnCreate() {
  AppPlugin::Init(Language::Get(), Config::PRINT);
  SetViewport(VIEWPORT_WIDTH, VIEWPORT_HEIGHT);
  AppData& appData = AppData::GetInstance();
  Canvas::GetInstance().SetBackground(Rgb(0, 0, 0));
  FormManager::GetInstance().ChangeCurrentForm(appData.frmBoot_);
  Language::LoadTranslateTable();
}

void Main::OnUpdate() {
  FormManager& forms = FormManager::GetInstance();
  try {
    forms.SetTargetFps(FormManager::TARGET_FPS);
    forms.Execute();
    UpdateJingle();
    PaceFrames(forms);
    return;
  } catch (const NotPermitException& e) {
    // This handler must stay ahead of the general one, which would otherwise take this exception
    // too and show the plain error text.
    ReportCaught(e, "Main::OnUpdate");
    EndForLackOfPermission(forms, e);
  } catch (const std::exception& e) {
    ReportCaught(e, "Main::OnUpdate");
    EndWithError(forms, e);
  }
  // Reached only after a caught error, since a good update returns above.
  if (forms.GetFormsNum() == 0) Terminate();
}

void Main::OnDraw() {
  try {
    FormManager::GetInstance().OnDraw();
  } catch (const std::exception& e) {
    // A failed draw is reported and nothing more: the forms stay, and the next frame draws again.
    ReportCaught(e, "Main::OnDraw");
  }
}

void Main::OnSuspend() { analytics::DispatchPageView(); }

void Main::OnDestroy() { AppPlugin::Finish(); }

FormManagerBase* Main::GetFormManager() { return &FormManager::GetInstance(); }

// A new jingle replaces the one before it and starts its own wait. With null, `wait` has no
// effect, because UpdateJingle returns before it looks at the count. The music level is read from
// the system save at that point, so a level changed during the jingle takes effect when the music
// returns.
void Main::SetJingle(std::shared_ptr<SoundBase> sound, int wait) {
  jingle_ = std::move(sound);
  jingleWait_ = wait;
  const int volume = jingle_ ? 0 : apdat().sysSave_->ints[SYSSAVEI_BGM_LEVEL] * VOLUME_PER_LEVEL;
  SoundPlayer::GetInstance().SetVolume(SoundBase::TYPE_MUSIC, volume);
}

const std::shared_ptr<SoundBase>& Main::GetJingle() { return jingle_; }

}  // namespace orvanta
