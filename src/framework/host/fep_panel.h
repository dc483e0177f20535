#pragma once

#include <memory>

#include "framework/core/string.h"

namespace vomel {

namespace VomelPlugin {
struct FepPanelResult;
}

/// A request for one line of text, which the device shows: a label, a text box and two buttons. Panels are held by
/// shared_ptr; an open one keeps itself alive. UI thread only.
class FepPanel : public std::enable_shared_from_this<FepPanel> {
 public:
  /// The input mode for free text.
  static constexpr int MODE_TEXT = 2;

  virtual ~FepPanel() = default;

  /// The panel that is open, or null. Meanwhile the form manager calls its Update in place of the top form's.
  static std::shared_ptr<FepPanel> Current();
  /// Forgets the open panel unanswered, because the application that opened it has ended.
  static void Discard();

  /// Polls the device. Returns true when the player has closed the panel, after acting on the answer.
  bool Update();

  /// The length in half-width characters: a full-width one counts two.
  static int GetStringLength(const String& s);
  static bool IsSimpleChara(char16_t c);

 protected:
  enum class Button { Positive, Negative };

  /// Translates the label and the captions. The text loses its do-not-translate marks.
  FepPanel(const String& label, const String& text, int inputMode, int maxLength, const String& positive,
           const String& negative);

  /// Opens the panel and returns at once.
  void Start();
  /// Opens the panel and returns when the player has closed it, after acting on the answer.
  void ShowBlocking();
  /// The player closed the panel with that button; GetText is what was entered.
  virtual void ComponentAction(Button button) = 0;

  const String& GetText() const { return text_; }
  int GetInputMode() const { return inputMode_; }
  int GetMaxLength() const { return maxLength_; }

 private:
  void Finish(const VomelPlugin::FepPanelResult& result);

  String label_;
  String text_;
  int inputMode_;
  int maxLength_;
  String positive_;
  String negative_;
};

}  // namespace vomel
