#pragma once

#include <atomic>
#include <memory>
#include <optional>

#include "framework/core/string.h"
#include "framework/host/touch_value_accessor.h"

namespace vomel {

class FormBase;
class FormManagerBase;
class Graphics;
struct AppEvent;

using FormPtr = std::shared_ptr<FormBase>;

/// Where a form stands between its push and its removal.
enum class ProcessMode {
  Pushed,     ///< On the stack; Init has not succeeded yet.
  Ready,      ///< Initialised, or drawn since its last update. Touches arrive only in this mode.
  Updating,   ///< Stays so while Update returns false.
  Updated,    ///< Waits for the next draw.
  Finishing,  ///< Popped; leaves the stack when Finish returns true.
};

/// One screen of the application. The form manager initialises, updates, draws and finishes it.
/// A form is always owned by a shared_ptr, and may be pushed again after it has left the stack.
class FormBase : public TouchValueAccessor, public std::enable_shared_from_this<FormBase> {
 public:
  /// For frameRate_ and updateFrameRate_: the form has no rate of its own.
  static constexpr int FOLLOW_MANAGER = -1;

  explicit FormBase(int id) : id_(id) {}

  /// Init, Resume and Finish return false for "not yet", and are then asked again.
  virtual bool Init() { return true; }
  virtual void Draw(Graphics& /*g*/) {}
  /// One step of the top form. False asks for another step in the same frame.
  virtual bool Update() { return true; }
  virtual bool Resume() { return true; }
  int GetTouchValue(int /*type*/, int /*index*/) override { return 0; }
  void SetTouchValue(int /*type*/, int /*value*/) override {}
  virtual void Suspend() {}
  virtual bool Finish() { return true; }
  /// A main window is drawn even under other forms; any other form only on top, or when all forms are redrawn.
  virtual bool CheckMainWindow() { return true; }
  /// True keeps the event from the forms below.
  virtual bool ProcessEvent(const AppEvent& /*evt*/) { return false; }
  /// True consumes the back key. When no form does, the exit dialog is offered.
  virtual bool ProcessBackKey() { return !CheckMainWindow(); }

  /// The form's name in warnings, the error log and the driver: its class name, unless it says more.
  virtual String ToString() const;

  /// Stores the labels and hands them to the canvas, also below the top. Ignored unless CheckUsable().
  void SetSoftLabel(const String& left, const String& right, const std::optional<String>& soft3 = std::nullopt,
                    const std::optional<String>& soft4 = std::nullopt);

  /// Puts `form` directly above this one. Both do nothing before this form was first pushed, and always return true.
  bool Push(const FormPtr& form);
  bool Pop();

  /// Whether the form has been pushed and is not finishing.
  bool CheckUsable() const { return formManager_ != nullptr && formProcMode_ != ProcessMode::Finishing; }
  int GetId() const { return id_; }
  ProcessMode GetProcessMode() const { return formProcMode_; }
  /// Initialised and not finishing.
  bool IsAlive() const;

  int id_;
  String leftSoftLabel_;
  String rightSoftLabel_;
  std::optional<String> softLabel3_;
  std::optional<String> softLabel4_;
  FormManagerBase* formManager_ = nullptr;  ///< Set by every push and never cleared.
  int continuousUpdate_ = 0;                ///< Update cycles in a row as the top form.
  int frameRate_ = FOLLOW_MANAGER;          ///< Frames per second while the form is on top.
  int updateFrameRate_ = FOLLOW_MANAGER;    ///< Update steps per second, in place of one for each frame.
  bool frameSkip_ = false;                  ///< Catch up with extra steps after a slow frame.

 private:
  friend class FormManagerBase;

  /// Moves on only from `from`, since the form may have been popped or pushed again meanwhile.
  bool ChangeMode(ProcessMode from, ProcessMode to) { return formProcMode_.compare_exchange_strong(from, to); }
  void ShowSoftLabels() const;

  std::atomic<ProcessMode> formProcMode_ = ProcessMode::Pushed;
};

}  // namespace vomel
