#pragma once

#include <algorithm>

#include "platform/device/device.h"
#include "platform/device/panel.h"

namespace platform::overlay {

/// Asks for one line of text, with selection, the clipboard and the input method. The text starts out selected.
/// Control characters cannot be entered, and a pasted line break becomes a space.
class TextPanel final : public Panel {
 public:
  explicit TextPanel(const TextPanelRequest& request);

  TextPanelResult Result() const { return {answer() == POSITIVE_BUTTON, text_}; }

  std::optional<PixelRect> TextArea() const override { return body(); }
  void OnText(const std::string& text) override;
  void OnComposition(const std::string& text) override { composition_ = text; }

 private:
  static constexpr int POSITIVE_BUTTON = 0;

  int FitBody(int width, int maxHeight) override;
  void DrawBody() override;
  bool OnBodyKey(const KeyPress& press) override;
  void OnBodyPress(int x, int y, int clicks) override;
  void OnBodyDrag(int x, int y) override;

  bool OnShortcut(int32_t key);
  bool OnEditKey(const KeyPress& press);
  void MoveCaret(size_t to, bool extend);
  void SelectAll();
  void CopySelection() const;
  void Paste();
  void ReplaceSelection(const std::string& text);

  size_t SelectionBegin() const { return std::min(caret_, anchor_); }
  size_t SelectionEnd() const { return std::max(caret_, anchor_); }
  bool HasSelection() const { return caret_ != anchor_; }
  PixelRect Line() const;
  size_t OffsetAt(int x) const;

  std::string text_;
  std::string composition_;
  size_t caret_ = 0;   ///< A byte offset into the text.
  size_t anchor_ = 0;  ///< The selection's other end.
  int scroll_ = 0;     ///< Pixels of the text hidden on the left.
  int64_t caretMovedAt_ = 0;
};

}  // namespace platform::overlay
