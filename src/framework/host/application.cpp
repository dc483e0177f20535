// IApplication: the life cycle, and the facts about the process.

#include "framework/host/application.h"

#include <filesystem>

#include "framework/android/display_metrics.h"
#include "framework/android/vomel_plugin.h"
#include "framework/core/caught_errors.h"
#include "framework/core/config.h"
#include "framework/core/exceptions.h"
#include "framework/core/jsystem.h"
#include "framework/core/storage.h"
#include "framework/draw/resource_manager.h"
#include "framework/draw/sound_player.h"
#include "framework/host/canvas.h"
#include "framework/host/dialog.h"
#include "framework/host/fep_panel.h"
#include "framework/host/form_manager_base.h"
#include "framework/host/host_core_services.h"
#include "framework/host/host_services.h"
#include "framework/host/ui_task_queue.h"
#include "framework/lang/language.h"
#include "framework/lang/language_state.h"
#include "framework/render/image.h"
#include "platform/engine/paths.h"
#include "platform/engine/screen.h"

namespace vomel {
namespace {

constexpr const char* RESOURCE_ARCHIVE = "vomellib.dat";
constexpr int RESOURCE_EXPIRY_FRAMES = 40;
/// Gives a browser that has just been asked for the time to start.
constexpr int BROWSER_QUIT_DELAY_FRAMES = 3;

// A plain pointer without ownership; the destructor clears it if it still refers to that object.
std::atomic<IApplication*> instance = nullptr;
std::atomic<bool> readyAd = true;

/// One form's failure does not keep the call from the others.
void ForEachFormFromTop(FormManagerBase* manager, const char* where, const std::function<void(FormBase&)>& call) {
  if (manager == nullptr) return;
  const Vector<FormPtr> forms = manager->GetForms();
  for (int i = forms.Size() - 1; i >= 0; --i) {
    try {
      call(*forms[i]);
    } catch (const std::exception& e) {
      ReportCaught(e, where);
    }
  }
}

}  // namespace

// Remembers the constructing thread as the UI thread. CheckUiThread compares against it, so the
// application has to be constructed on the thread that runs the frame loop.
IApplication::IApplication() : uiThread_(JThread::CurrentThread()), uiMethodTasks_(std::make_unique<UiTaskQueue>()) {
  Init(this);
}

IApplication::~IApplication() {
  IApplication* self = this;
  // Does nothing more if another application has since become current, as the shared state then
  // belongs to that one. The exchange needs a local variable because it overwrites its first
  // argument on failure.
  if (!instance.compare_exchange_strong(self, nullptr)) return;
  // What the application chose or left open goes with it, for a host that runs one after another.
  FepPanel::Discard();
  Canvas::Discard();
  Language::Reset();
}

void IApplication::Init(IApplication* app) { instance = app; }
IApplication* IApplication::GetCurrentApp() { return instance; }

void IApplication::CreateStep() {
  try {
    // Comes first because the steps below already read Config values such as PRINT and FULLSCREEN.
    Config::Create([this] { CreateConfig(); });
    dataPath_ = platform::paths::DataFolder();
    // Set only after the configuration is done, so that CheckUiThread can log calls made too
    // early, for instance from static initialisers.
    created_ = true;
    InstallCoreServices();

    VomelPlugin::Init(Language::Get(), Config::PRINT);
    VomelPlugin::CancelNotifications(true, false);
    VomelPlugin::SetNotificationBackground(false);
    HostServices::Get().SetUpAnalytics();
    if (!Config::FULLSCREEN) VomelPlugin::Fullscreen(false);
    DisplayMetrics::Update();
    Canvas::GetInstance();
    defaultOrientation_ = GetOrientation();

    // Runs before OnCreate so that the game can already use GetResource there. A failure is only
    // reported and leaves the resource null, whereas an exception from OnCreate goes to Error and
    // ends the application.
    LoadResource();
    OnCreate();
    Language::Init();
  } catch (const std::exception& e) {
    Error(e);
  }
}

void IApplication::LoadResource() {
  try {
    const std::optional<Bytes> archive = Storage::Read(Storage::MEDIA_ASSETS, RESOURCE_ARCHIVE);
    // A missing archive is accepted silently; only one that cannot be read or loaded is reported.
    if (!archive) return;
    auto resource = std::make_shared<ResourceManager>();
    resource->Load(*archive);
    for (const auto& image : resource->img) {
      if (image) image->SetExpiration(true, RESOURCE_EXPIRY_FRAMES);
    }
    // Published last, so GetResource never returns a partly loaded set.
    resource_ = std::move(resource);
  } catch (const std::exception& e) {
    ReportCaught(e, RESOURCE_ARCHIVE);
  }
}

void IApplication::StartStep() {
  try {
    if (!Config::FULLSCREEN) VomelPlugin::Fullscreen(false);
    if (resolutionScaleMax_) SetResolutionScaleRatio(*resolutionScaleMax_);
    OnStart();
    platform::screen::SetNeverSleep(true);
    // Reached only if OnStart succeeded; after a failure the application does not count as
    // visible.
    visible_ = true;
  } catch (const std::exception& e) {
    Error(e);
  }
}

void IApplication::PauseChanged(bool paused) {
  try {
    if (paused) {
      Pause();
    } else {
      Unpause();
    }
  } catch (const std::exception& e) {
    ReportCaught(e, "PauseChanged");
  }
}

// Forms hear the Hidden event first, then each is suspended from the top down, and the
// application's own hook comes last. An exception from one form's Suspend is contained, but one
// from any other step skips the rest and is reported by PauseChanged.
void IApplication::Pause() {
  HostServices::Get().ScheduleNotifications();
  VomelPlugin::SetNotificationBackground(true);
  FormManagerBase::ProcessEvent(AppEventType::Hidden);
  ForEachFormFromTop(GetFormManager(), "Suspend", [](FormBase& form) { form.Suspend(); });
  Deactivate();
  OnSuspend();
}

// Undoes Pause in the same order: notifications, event, forms, then the application's hook.
// Requests that were queued are sent only after the game has resumed.
void IApplication::Unpause() {
  HostServices& services = HostServices::Get();
  services.CancelNotifications();
  VomelPlugin::SetNotificationBackground(false);
  FormManagerBase::ProcessEvent(AppEventType::Resume);
  services.DispatchPageView();
  ForEachFormFromTop(GetFormManager(), "Resume", [](FormBase& form) { form.Resume(); });
  OnResume();
  StartAsyncConnectThread();
  services.UpdateServerTime();
}

void IApplication::FocusChanged(bool focused) {
  // A developer's editor takes the focus all the time.
  if (!focused && Config::ULVEX_EDITOR) return;
  // Set before the hooks run, so HasWindowFocus already gives the new state inside OnRestart and
  // OnStop.
  isFocus_ = focused;
  try {
    if (focused) {
      OnRestart();
      // Follows OnRestart, while losing the focus clears the flag before OnStop. After an earlier
      // loss, Focus() therefore stays false until OnRestart has returned.
      visible_ = true;
    } else {
      visible_ = false;
      Deactivate();
      OnStop();
      SoundPlayer::GetInstance().Suspend();
    }
  } catch (const std::exception& e) {
    ReportCaught(e, "FocusChanged");
  }
}

void IApplication::CloseStep() {
  try {
    if (FormManagerBase* manager = GetFormManager()) manager->PrepareForClose();
  } catch (const std::exception& e) {
    ReportCaught(e, "CloseStep");
  }
}

void IApplication::QuitStep() {
  try {
    HostServices::Get().ScheduleNotifications();
    VomelPlugin::SetNotificationBackground(true);
    // Covers a quit that did not go through Terminate, such as one requested by the system.
    FormManagerBase::ProcessEvent(AppEventType::Exit);
    OnDestroy();
    VomelPlugin::Finish();
  } catch (const std::exception& e) {
    ReportCaught(e, "QuitStep");
  }
}

void IApplication::Deactivate() {
  if (FormManagerBase* manager = GetFormManager()) manager->Deactivate();
}

void IApplication::Terminate() {
  // Only a shortcut that avoids a trip to the UI thread. Two callers can both pass it, so the
  // exchange below decides which one counts. A worker waits here until the exit has been handled.
  if (termination_) return;
  // In one piece on the UI thread, or a frame could drop the forms before they have heard of the exit.
  RunOnUiThread([this] {
    if (termination_.exchange(true)) return;
    FormManagerBase::ProcessEvent(AppEventType::Exit);
    HostServices::Get().Finish();
  });
}

bool IApplication::TerminateCheck() {
  const FormManagerBase* manager = GetFormManager();
  // A running countdown also gives false, so that it is not restarted by the later checks of the
  // same or following frames.
  if ((manager != nullptr && manager->GetFormsNum() > 0) || delayQuitFrames_ > 0) return false;
  Terminate();
  // True when the browser was opened during the current update step. The quit is then left to the
  // countdown in UpdateStep; otherwise it is requested at once. Either way the result is true,
  // although the loop may still run for a few frames.
  if (totalFrames_ == Canvas::GetLastOpenBrowserFrame()) {
    delayQuitFrames_ = BROWSER_QUIT_DELAY_FRAMES;
  } else {
    platform::loop::RequestQuit();
  }
  return true;
}

void IApplication::Error(const std::exception& e) {
  ReportCaught(e, "IApplication::Error");
  // The first error shows the dialog and terminates. A second one, perhaps from the dialog or the
  // exit itself, asks the loop to quit directly.
  if (failed_.exchange(true)) {
    // Even the way out fails. Showing that every frame would keep the player from ever leaving.
    platform::loop::RequestQuit();
    return;
  }
  ShowDialog(Dialog::DIALOG_ERROR, "ｴﾗｰ", ExceptionText(e));
  Terminate();
}

void IApplication::OnPermit(const String& permissionName) {
  // Stored before the forms go, so the name can be read while they are being removed.
  lastPermitPermissionName_ = permissionName;
  ShowDialog(Dialog::DIALOG_INFO, "確認", "アプリを再起動してください。");
  RemoveFormsAndTerminateIfNone();
}

void IApplication::OnNotPermit(const String& permissionName) {
  lastNotPermitPermissionName_ = permissionName;
  RemoveFormsAndTerminateIfNone();
}

void IApplication::RemoveFormsAndTerminateIfNone() {
  FormManagerBase* manager = GetFormManager();
  if (manager != nullptr) manager->RemoveAllForms();
  // Forms may remain after the removal; then termination is left to TerminateCheck, once the stack
  // is empty.
  if (manager == nullptr || manager->GetFormsNum() == 0) Terminate();
}

std::optional<String> IApplication::GetProperty(const String& key) { return JSystem::GetProperty(key); }

void IApplication::CopyDirectory(const String& src, const String& dst) {
  const std::filesystem::path from = src.ToUtf8();
  if (std::filesystem::is_directory(from)) {
    // Creates missing parent folders too, which the copy alone would not do. A source that is no
    // folder is ignored without an error.
    std::filesystem::create_directories(dst.ToUtf8());
    std::filesystem::copy(from, dst.ToUtf8(), std::filesystem::copy_options::recursive);
  }
}

String IApplication::GetSourceURL() const { return Config::URL_PACKAGE; }
String IApplication::GetPackageName() const { return VomelPlugin::GetPackageName(); }
void IApplication::SetReadyAd(bool ready) { readyAd = ready; }
bool IApplication::GetReadyAd() { return readyAd; }

}  // namespace vomel
