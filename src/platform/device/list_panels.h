#pragma once

#include "platform/device/device.h"
#include "platform/device/panel.h"

namespace platform::overlay {

/// A panel whose body is rows of text, which scroll by wheel, keys, dragging and scroll bar when they do not fit.
class RowPanel : public Panel {
 public:
  void OnWheel(int steps) override;

 protected:
  using Panel::Panel;

  /// Takes the rows into use and returns the body's height.
  int FitRows(int count, int rowHeight, int maxHeight);
  int ScrollBarWidth() const;
  virtual void DrawRow(int row, const PixelRect& area) = 0;
  virtual void OnRowClicked(int /*row*/) {}

  bool CanScroll() const { return shown_ < count_; }
  int shown() const { return shown_; }
  void ScrollBy(int rows);
  void ScrollIntoView(int row);

 private:
  void DrawBody() final;
  void OnBodyPress(int x, int y, int clicks) final;
  void OnBodyDrag(int x, int y) final;
  void OnBodyRelease(int x, int y) final;

  int count_ = 0;
  int shown_ = 0;
  int first_ = 0;
  int rowHeight_ = 1;
  bool draggingBar_ = false;
  int pressY_ = 0;
  int firstAtPress_ = 0;
};

/// A dialog: a wrapped message over its buttons.
class MessagePanel : public RowPanel {
 public:
  explicit MessagePanel(const DialogRequest& request);

 protected:
  bool OnBodyKey(const KeyPress& press) override;
  const std::string& message() const { return message_; }

 private:
  int FitBody(int width, int maxHeight) override;
  void DrawRow(int row, const PixelRect& area) override;

  std::string message_;
  std::vector<std::string> lines_;
};

/// A long text with a button, and Ctrl+C, to copy it to the clipboard.
class TextViewPanel final : public MessagePanel {
 public:
  TextViewPanel(const std::string& text, const std::string& copyLabel, const std::string& closeLabel);

 private:
  static constexpr int COPY_BUTTON = 0;

  bool OnBodyKey(const KeyPress& press) override;
  void Press(int button) override;
};

/// A list to pick one entry from.
class ChoicePanel final : public RowPanel {
 public:
  explicit ChoicePanel(const ChoiceRequest& request);

  /// The picked entry, or -1.
  int choice() const { return choice_; }

 private:
  int FitBody(int width, int maxHeight) override;
  void DrawRow(int row, const PixelRect& area) override;
  bool OnBodyKey(const KeyPress& press) override;
  void OnRowClicked(int row) override;

  std::vector<std::string> entries_;
  int cursor_;
  int choice_ = -1;
};

}  // namespace platform::overlay
