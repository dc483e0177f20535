#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "framework/core/jthread.h"
#include "framework/core/string.h"
#include "platform/engine/loop.h"

namespace vomel {

class FormManagerBase;
class ResourceManager;
class UiTaskQueue;

/// The application host: turns the frame loop's calls into a life cycle that a game overrides, hands work over to the
/// UI thread, and answers questions about the screen. There is one for each process.
class IApplication : public platform::FrameHooks {
 public:
  /// The size of the game's logical screen.
  struct Viewport {
    int width;
    int height;
  };

  // Orientations, in quarter turns.
  static constexpr int ORIENTATION_AUTO = -1;
  static constexpr int ORIENTATION_PORTRAIT = 0;
  static constexpr int ORIENTATION_LANDSCAPE_RIGHT = 1;
  static constexpr int ORIENTATION_UPSIDE_DOWN = 2;
  static constexpr int ORIENTATION_LANDSCAPE_LEFT = 3;

  /// For SetScaleRatio: fit the game to the window.
  static constexpr float AUTOMATIC_SCALE = std::numeric_limits<float>::quiet_NaN();

  ~IApplication() override;
  IApplication(const IApplication&) = delete;
  IApplication& operator=(const IApplication&) = delete;

  /// Makes `app` the current application; the constructor does so.
  static void Init(IApplication* app);
  /// Null while there is none.
  static IApplication* GetCurrentApp();

  // --- Life cycle ---

  /// First of all, inside Config::Create: assign the application's values to Config.
  virtual void CreateConfig() {}
  virtual void OnCreate() {}
  virtual void OnStart() {}
  /// The window gained the focus.
  virtual void OnRestart() {}
  /// The window lost the focus.
  virtual void OnStop() {}
  virtual void OnResume() {}
  virtual void OnSuspend() {}
  virtual void OnUpdate() = 0;
  virtual void OnDraw() = 0;
  virtual void OnDestroy() {}
  /// The application ends as soon as this is null or its stack is empty.
  virtual FormManagerBase* GetFormManager() = 0;

  bool IsTermination() const { return termination_; }
  bool Visibe() const { return visible_; }
  bool Focus() const { return visible_ && isFocus_; }
  bool HasWindowFocus() const { return isFocus_; }
  /// Keeps the forms from catching up the time that passes from now on.
  void Deactivate();
  /// Ends the application; only the first call counts. Any thread.
  void Terminate();
  /// Terminates and quits when no form is left, and says whether it did.
  bool TerminateCheck();
  /// Shows an error that nobody handled, then terminates.
  void Error(const std::exception& e);
  /// Whether the application ended through Error.
  bool HasFailed() const { return failed_; }

  /// The system granted or refused a permission; either way the application has to be started again.
  void OnPermit(const String& permissionName);
  void OnNotPermit(const String& permissionName);
  const String& GetLastPermitPermissionName() const { return lastPermitPermissionName_; }
  const String& GetLastNotPermitPermissionName() const { return lastNotPermitPermissionName_; }

  // --- Facts ---

  /// "Platform" and "microedition.platform" give the device model; other keys are the system's properties.
  static std::optional<String> GetProperty(const String& key);
  const String& GetDataPath() const { return dataPath_; }
  /// Copies a folder tree, if `src` exists. Throws rather than overwrite a file.
  static void CopyDirectory(const String& src, const String& dst);
  String GetSourceURL() const;
  String GetPackageName() const;
  /// The framework's own pictures; null when they could not be loaded.
  ResourceManager* GetResource() const { return resource_.get(); }
  static void SetReadyAd(bool ready);
  static bool GetReadyAd();

  // --- Threads and frames ---

  /// Runs `start` on the UI thread: at once when called there, else from the queue.
  /// With `wait` the call returns its result or throws its exception. Without, an exception is only reported, and a
  /// result that is not there (yet) is value-initialised; `start` must then own whatever it uses.
  template <class Method>
  auto RunOnUiThread(Method&& start, bool wait = true) -> std::invoke_result_t<Method&>;

  /// Runs `start` now when the update step is running (true), else at the start of the next one. UI thread only.
  bool RunOnUpdate(std::function<void()> start);
  bool CheckUiThread() const;

  /// Polls `condition` every `interval` ms; false when `timeout` ms pass first (0: no limit). On the UI thread it
  /// keeps serving the workers, so it is the only safe way to wait for one there.
  bool Wait(const std::function<bool()>& condition, int64_t interval, int64_t timeout);
  /// Sleeps for more than `ms`, in steps of 50, keeping the surfaces' layout up to date.
  static void Sleep(int ms);
  bool IsWaiting() const { return isWaiting_; }

  /// Update steps run so far.
  int GetTotalFrames() const { return totalFrames_; }
  /// The update step in which the browser was last asked for, or -1. Quitting waits a little after it.
  int GetLastOpenBrowserFrame() const { return lastOpenBrowserFrame_; }
  void NoteBrowserOpened() { lastOpenBrowserFrame_ = totalFrames_.load(); }
  /// Milliseconds that the last update, and the last repaint, took.
  int64_t GetUpdateTime() const { return updateTime_; }
  int64_t GetRenderTime() const { return renderTime_; }
  /// Whether the screen or an offscreen target is being drawn.
  bool IsRendering() const;

  /// Sends the server client's deferred requests on a worker, unless one is at it already.
  void StartAsyncConnectThread();

  // --- The screen ---

  /// The app area in rendered pixels.
  int GetWidth() const;
  int GetHeight() const;
  /// The same at full resolution.
  int GetWidth2() const;
  int GetHeight2() const;

  /// Screen pixels for 100 game units.
  float GetScaleRatio(bool forceAuto = false) const;
  void SetScaleRatio(float scaleRatio) { fixedScaleRatio_ = scaleRatio; }

  /// The render resolution in per cent of the window's.
  float GetResolutionScaleRatio() const { return resolutionScaleRatio_; }
  void SetResolutionScaleRatio(float scaleRatio);
  /// Follows the window's size, and completes a change of resolution.
  void UpdateResolution();
  /// A resolution at which the shorter side is a whole multiple of 240.
  float GetHalfResolutionScaleRatio() const;

  void SetViewport(int width, int height) { viewport_ = {width, height}; }
  Viewport GetViewport() const { return viewport_; }

  int GetOrientation() const;
  /// Takes an ORIENTATION_ value or degrees; anything else leaves the orientation free.
  void SetOrientation(int orientation);
  bool IsAutoOrientation() const;
  void ResetOrientation();
  /// Whether the screen is wider than high.
  bool IsSide() const;
  bool GetRotateCheck() const { return false; }
  void SetRotateCheck(bool /*flag*/) {}

  bool IsTablet() const;
  int GetSystemBarHeight() const;
  /// In per cent.
  int GetBattery() const;
  bool IsBatteryCharging() const;

 protected:
  IApplication();

  /// An upper bound for the render resolution, applied at the start.
  std::optional<float> resolutionScaleMax_;

 private:
  struct ResolutionChange {
    int width;
    int height;
    float scaleRatio;
  };

  void CreateStep() final;
  void StartStep() final;
  void UpdateStep() final;
  void LateUpdateStep() final;
  void PreRenderStep() final;
  void GuiPass(platform::GuiEvent event) final;
  bool HasIdleWork() const final;
  void IdleStep() final;
  void PauseChanged(bool paused) final;
  void FocusChanged(bool focused) final;
  void CloseStep() final;
  void QuitStep() final;

  void LoadResource();
  void Pause();
  void Unpause();
  void RemoveFormsAndTerminateIfNone();
  void RefreshDisplayMetrics(int64_t now);
  void ExecuteUpdateMethods();
  void Repaint();

  /// Hands `task` to the UI thread from a worker.
  void Enqueue(std::function<void()> task, bool wait);
  static void ReportDropped(const std::exception& e);

  std::atomic<bool> created_ = false;
  std::atomic<bool> termination_ = false;
  std::atomic<bool> failed_ = false;
  std::atomic<bool> visible_ = false;
  std::atomic<bool> isFocus_ = false;
  int delayQuitFrames_ = 0;
  String lastPermitPermissionName_;
  String lastNotPermitPermissionName_;
  String dataPath_;
  std::shared_ptr<ResourceManager> resource_;

  JThread uiThread_;
  std::unique_ptr<UiTaskQueue> uiMethodTasks_;
  std::deque<std::function<void()>> updateMethodTasks_;
  std::atomic<bool> asyncConnectRunning_ = false;
  std::atomic<bool> isWaiting_ = false;
  std::atomic<bool> rendering_ = false;
  bool update_ = false;
  std::atomic<int> totalFrames_ = 0;
  std::atomic<int> lastOpenBrowserFrame_ = -1;
  int64_t renderBeginTime_ = 0;
  int64_t renderTime_ = 0;
  int64_t updateTime_ = 0;
  int64_t lastUpdateDisplayMetrics_ = 0;

  Viewport viewport_ = {240, 240};
  int defaultOrientation_ = ORIENTATION_PORTRAIT;
  std::atomic<float> fixedScaleRatio_ = AUTOMATIC_SCALE;
  std::atomic<float> resolutionScaleRatio_ = 100;
  std::optional<ResolutionChange> changeResolution_;
  int resolutionChangedWait_ = 0;  ///< GUI passes still to skip.
};

template <class Method>
auto IApplication::RunOnUiThread(Method&& start, bool wait) -> std::invoke_result_t<Method&> {
  using Result = std::invoke_result_t<Method&>;
  if (CheckUiThread()) {
    if (wait) return start();
    try {
      return start();
    } catch (const std::exception& e) {
      ReportDropped(e);
    }
  } else if (!wait) {
    Enqueue(std::forward<Method>(start), false);
  } else if constexpr (std::is_void_v<Result>) {
    Enqueue([&start] { start(); }, true);
  } else {
    std::optional<Result> result;
    Enqueue([&] { result.emplace(start()); }, true);
    if (result) return std::move(*result);
  }
  return Result();
}

}  // namespace vomel
