#pragma once

#include <atomic>
#include <cstdint>
#include <memory>

#include "framework/core/string.h"
#include "framework/host/keypad.h"
#include "framework/host/keys.h"
#include "framework/host/soft_labels.h"

namespace vomel {

class AdMobView;
class Graphics;
class Keyboard;
class MotionEvent;
class PointerInput;
class SurfaceManagerBase;

/// The screen, as the forms see it: it brackets every paint, and fronts the keypad, the soft-key labels, pointer input
/// and a few device services. UI thread only, unless an operation says otherwise.
class Canvas {
 public:
  static constexpr int ALL_MESHES = -1;

  /// The host makes the canvas at start-up, on the UI thread.
  static Canvas& GetInstance();
  /// Drops the canvas with the application that used it, so that the next one starts from a fresh screen.
  static void Discard();

  /// The receiver of keys and pointer events; with none they are dropped.
  void SetSurfaceManager(SurfaceManagerBase* manager) { surfaceManager_ = manager; }
  SurfaceManagerBase* GetSurfaceManager() const { return surfaceManager_; }

  // Painting.

  /// Opens a paint of the screen, or begins the open one again, and returns its context.
  Graphics* BeginPaint() { return BeginPaint(graphics_, ALL_MESHES); }
  /// Opens a paint on `g`, resets its state and makes it the current context. A null `g` means the screen, and gives
  /// null while a paint of the screen is open.
  Graphics* BeginPaint(Graphics* g, int meshId);
  void EndPaint();
  void EndPaint(Graphics& g, int meshId);
  /// The same bracket, for rendering a target's static meshes again in place.
  Graphics* BeginAlterStaticRender(Graphics* g, int meshId);
  void EndAlterStaticRender(Graphics& g, int meshId);

  // Screen facts, in pixels.

  int GetWidth() const;
  /// Follows the width while an aspect ratio is set.
  int GetHeight() const;
  int GetWidth2() const { return GetWidth(); }
  int GetHeight2() const { return GetHeight(); }
  void SetAspectRatio(int width, int height);
  /// Returns to the screen's own height.
  void SetAspectRatio();
  bool IsFullscreen() const;
  /// Ignored while a screen capture runs.
  void Fullscreen(bool enable);
  int GetStatusBarPosition() const;
  int GetStatusBarHeight() const;
  /// Whether a status bar covers the top of the screen.
  bool IsUnderStatusBar() const { return !IsFullscreen() && GetStatusBarPosition() == 0; }
  void SetBackground(int color) { background_ = color; }
  int GetBackground() const { return background_; }

  // The keypad. Every `key` is a mask of KEY_ bits. The checks and the labels may be used from any thread.

  /// Polls keyboard and mouse, and settles the key state for one update. Any thread; waits for the UI thread.
  void DecideKeyState();
  /// Forgets all key state, and ignores the fingers until all are lifted. A key that stays held gives no new press.
  /// Any thread; waits for the UI thread.
  void ClearKeyBuffer();
  bool CheckKeyState(int key) const { return keypad_.CheckState(key); }
  /// Whether the key was pressed in this update. Only the first caller is told.
  bool CheckKeyPulse(int key) { return keypad_.CheckPulse(key); }
  /// Whether the key was pressed in this update, leaving the press to CheckKeyPulse.
  bool HasKeyPulse(int key) const { return keypad_.HasPulse(key); }
  /// True at the press, and in every update once the key has been held alone for the interval.
  bool CheckKeyRepeat(int key) const { return keypad_.CheckRepeat(key, defaultKeyRepeatInterval_); }
  bool CheckKeyRepeat(int key, int interval) const { return keypad_.CheckRepeat(key, interval); }
  /// The keys held at this moment, settled or not.
  int GetKeypadState() const { return keypad_.GetHeld(); }
  void SetKeyRepeatInterval(int frames) { defaultKeyRepeatInterval_ = frames; }
  /// The interval within which a second press would count as a double press. No check reads it yet.
  void SetKeyDoubleInterval(int frames) { defaultKeyDoubleInterval_ = frames; }
  int GetKeyDoubleInterval() const { return defaultKeyDoubleInterval_; }

  /// Presses by widgets. With `pulse` false the key is held without a pulse. KEY_NONE is ignored.
  void KeyDown(int key, bool pulse = true);
  void KeyUp(int key);
  void KeyClick(int key);

  /// A keyboard key went down or up. Escape presses the soft key with a back label, or else is the forms' back key.
  void OnKeyDown(platform::KeyCode keyCode);
  void OnKeyUp(platform::KeyCode keyCode);
  /// The KEYID_ of a keyboard key, or KEYID_NONE.
  static int GetKeyID(platform::KeyCode keyCode);

  /// Asks for labels, which UpdateSoftLabel then shows.
  void SetSoftLabel(SoftLabel left, SoftLabel right, SoftLabel third = {}, SoftLabel fourth = {});
  void UpdateSoftLabel() { softLabels_.ShowRequested(); }
  /// The shown label with that SOFT_KEY_ index.
  SoftLabel GetSoftLabel(int id) const { return softLabels_.GetShown(id); }
  SoftLabel GetSoftLabelL() const { return GetSoftLabel(SOFT_KEY_1); }
  SoftLabel GetSoftLabelR() const { return GetSoftLabel(SOFT_KEY_2); }
  void RegistBackSoftLabel(const String& label) { softLabels_.RegistBackLabel(label); }

  // Pointer input.

  /// Hands what the fingers did since the last call to the surfaces. Call it once a frame.
  void OnInputUpdate();
  /// Hands the event to every surface, topmost first.
  void OnTouchEvent(const MotionEvent& event);
  /// Whether the mouse button or a finger is down, as this frame's poll found it, or is let go but the touch areas have
  /// yet to be told: they are, in the next frame's dispatch.
  bool IsPointerHeld() const;

  // Device services.

  /// Opens the page, with the player's language added to its query. False when that failed. Any thread.
  static bool OpenBrowser(const String& url);
  /// `url` with "_lh=" and the language code added to its query.
  static String WithLanguage(const String& url, const String& languageCode);
  /// The host's frame count when the browser was last opened, or -1.
  static int GetLastOpenBrowserFrame();
  static void Vibrator(int64_t ms);
  /// Shows the text for editing, and blocks until it comes back.
  String ImeOnBlock(const String& text, int displayMode, int inputMode);
  /// Creates or removes the banner view to match Config::ADMOB_ENABLE. True when it started either.
  bool UpdateAdMobView();
  AdMobView* GetAdMobView() const { return admobView_.get(); }

 private:
  friend struct std::default_delete<Canvas>;

  Canvas();
  ~Canvas();

  void Init();
  Graphics* OpenScreenContext();
  Graphics* PrepareContext(Graphics& g, int meshId);
  void ClosePaint(Graphics& g);
  void ProcessBackKey();
  void ReplaceAdMobView(bool wanted);

  std::unique_ptr<Graphics> graphicsBuffer_;
  Graphics* graphics_ = nullptr;  ///< The screen's context while its paint is open.
  int background_ = 0;
  std::atomic<float> aspectRatio_;  ///< Height in percent of the width; NaN for the screen's own.

  std::atomic<SurfaceManagerBase*> surfaceManager_ = nullptr;
  Keypad keypad_;
  std::atomic<int> defaultKeyRepeatInterval_ = 10;
  std::atomic<int> defaultKeyDoubleInterval_ = 4;
  SoftLabels softLabels_;
  std::unique_ptr<Keyboard> keyboard_;
  std::unique_ptr<PointerInput> pointer_;

  std::unique_ptr<AdMobView> admobView_;
  std::atomic<bool> updateAdMobViewRun_ = false;
};

}  // namespace vomel
