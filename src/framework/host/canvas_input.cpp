// The canvas's keys, soft labels and pointer input.

#include <utility>

#include "framework/core/reversed.h"
#include "framework/host/application.h"
#include "framework/host/canvas.h"
#include "framework/host/form_manager_base.h"
#include "framework/host/keyboard.h"
#include "framework/host/pointer_input.h"
#include "framework/host/surface_base.h"
#include "framework/host/surface_manager_base.h"
#include "framework/host/ui_thread.h"
#include "platform/engine/input.h"

namespace vomel {

// Settle comes last so that what the two polls find counts for this same update. ResumeIfUntouched
// is the counterpart of SuspendFingers in ClearKeyBuffer.
void Canvas::DecideKeyState() {
  OnUiThread([this] {
    pointer_->ResumeIfUntouched();
    keyboard_->Poll(*this);
    pointer_->PollMouse();
    keypad_.Settle();
  });
}

void Canvas::ClearKeyBuffer() {
  OnUiThread([this] {
    keypad_.Clear();
    // Clearing the keypad alone would not be enough, since a finger still down could press its key
    // again.
    pointer_->SuspendFingers();
  });
}

void Canvas::KeyDown(int key, bool pulse) {
  if (key == KEY_NONE) return;
  keypad_.Press(key, pulse);
  // The pointer is copied once, so the test and the call use the same manager. Surfaces hear of
  // the press even when `pulse` is false.
  if (SurfaceManagerBase* surfaces = surfaceManager_) surfaces->OnKeyDown(key);
}

void Canvas::KeyUp(int key) {
  if (key != KEY_NONE) keypad_.Release(key);
}

void Canvas::KeyClick(int key) {
  if (key == KEY_NONE) return;
  keypad_.Click(key);
  if (SurfaceManagerBase* surfaces = surfaceManager_) surfaces->OnKeyDown(key);
}

int Canvas::GetKeyID(platform::KeyCode keyCode) { return Keyboard::GetKeyID(keyCode); }

void Canvas::OnKeyDown(platform::KeyCode keyCode) {
  SurfaceManagerBase* surfaces = surfaceManager_;
  // Surfaces get the raw event for every key, including those without a KEYID_.
  if (surfaces) surfaces->OnKeyEvent({KeyEvent::Action::Press, keyCode});
  if (const int id = GetKeyID(keyCode); id != KEYID_NONE) {
    // The keypad works with masks, so the index becomes a bit: id 3 gives 8.
    keypad_.Hold(1 << id);
    if (surfaces) surfaces->OnKeyDown(id);
  }
  if (keyCode == platform::KeyCode::Escape) ProcessBackKey();
}

void Canvas::OnKeyUp(platform::KeyCode keyCode) {
  if (const int id = GetKeyID(keyCode); id != KEYID_NONE) keypad_.Release(1 << id);
}

// A shown back label wins, and the forms are then not asked. During termination the key does
// nothing, so no form reacts while the application closes.
void Canvas::ProcessBackKey() {
  IApplication* app = IApplication::GetCurrentApp();
  if (app && app->IsTermination()) return;
  if (const std::optional<int> key = softLabels_.FindBackKey()) {
    // Nothing would ever release it, and only the two main soft keys let go by themselves.
    KeyDown(*key);
    KeyUp(*key);
  } else if (FormManagerBase* forms = app ? app->GetFormManager() : nullptr) {
    forms->ProcessBackKey();
  }
}

void Canvas::SetSoftLabel(SoftLabel left, SoftLabel right, SoftLabel third, SoftLabel fourth) {
  softLabels_.Request({std::move(left), std::move(right), std::move(third), std::move(fourth)});
}

void Canvas::OnInputUpdate() { pointer_->PollFingers(); }

bool Canvas::IsPointerHeld() const {
  const SurfaceManagerBase* surfaces = surfaceManager_;
  // The second half covers the time after a release when the surfaces still count the touch as
  // active.
  return pointer_->IsHeld() || (surfaces != nullptr && surfaces->IsTouch());
}

void Canvas::OnTouchEvent(const MotionEvent& event) {
  const SurfaceManagerBase* surfaces = surfaceManager_;
  if (!surfaces) return;
  // The list runs from bottom to top, hence the reversal. No surface can stop the event: those
  // below receive it too.
  for (SurfaceBase* surface : Reversed(surfaces->GetSurfaceList())) surface->OnReceiveTouchEvent(event);
}

}  // namespace vomel
