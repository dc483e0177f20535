#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/device/skin.h"

namespace platform::overlay {

struct KeyPress {
  int32_t key = 0;  ///< An SDL key code.
  bool shift = false;
  bool control = false;
  bool repeat = false;
};

/// A window of the overlay: a title bar, a body that a subclass fills, and a row of buttons.
///
/// Tab and the arrows move the focus, Return and Space press the focused button, and Escape presses the last one.
class Panel {
 public:
  virtual ~Panel() = default;

  /// The index of the button that closed the panel; absent while it is open.
  std::optional<int> answer() const { return answer_; }
  /// Closes the panel as its last button would.
  void Close() { answer_ = ButtonCount() - 1; }

  /// Lays the panel out for the screen; cheap when that has not changed. Comes before drawing and input.
  void Fit(const Skin& skin);
  void Draw();

  void OnKey(const KeyPress& press);
  void OnMouseDown(int x, int y, int clicks);
  void OnMouseMove(int x, int y);
  void OnMouseUp(int x, int y);
  /// Positive steps scroll towards the top.
  virtual void OnWheel(int /*steps*/) {}

  /// Where typed text goes, if the panel takes any.
  virtual std::optional<PixelRect> TextArea() const { return std::nullopt; }
  virtual void OnText(const std::string& /*text*/) {}
  /// The input method's unfinished text.
  virtual void OnComposition(const std::string& /*text*/) {}

 protected:
  /// With `focusBody`, the body takes part in the focus order and has the focus first.
  Panel(std::string title, std::vector<std::string> buttons, bool focusBody, bool alert = false);

  /// Returns the height that the body takes at this width, which must not exceed `maxHeight`.
  virtual int FitBody(int width, int maxHeight) = 0;
  virtual void DrawBody() = 0;
  /// True when the body used the key.
  virtual bool OnBodyKey(const KeyPress& press) = 0;
  virtual void OnBodyPress(int /*x*/, int /*y*/, int /*clicks*/) {}
  virtual void OnBodyDrag(int /*x*/, int /*y*/) {}
  virtual void OnBodyRelease(int /*x*/, int /*y*/) {}
  virtual void Press(int button) { answer_ = button; }

  const Skin& skin() const { return skin_; }
  const PixelRect& body() const { return body_; }
  bool IsBodyFocused() const { return focus_ == BODY; }
  void FocusBody() { focus_ = BODY; }
  /// Gives the focus to a button; an index that names none leaves it where it is.
  void FocusButton(int button) {
    if (button >= 0 && button < ButtonCount()) focus_ = button;
  }
  static bool IsReturn(const KeyPress& press);

 private:
  /// What has the focus or the mouse: a button's index, or one of these.
  static constexpr int BODY = -1;
  static constexpr int NOTHING = -2;

  int ButtonCount() const { return static_cast<int>(buttons_.size()); }
  PixelRect ButtonArea(int button) const;
  int PartAt(int x, int y) const;
  void CycleFocus(int step);
  void DrawButton(int button) const;

  std::string title_;
  std::vector<std::string> buttons_;
  bool alert_;
  int firstFocus_;
  int focus_;
  int hovered_ = NOTHING;
  int held_ = NOTHING;
  std::optional<int> answer_;

  Skin skin_{0, 0};
  std::vector<std::string> titleLines_;
  PixelRect frame_;
  PixelRect titleBar_;
  PixelRect body_;
  PixelRect buttonRow_;
};

}  // namespace platform::overlay
