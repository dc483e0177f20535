#pragma once

#include <functional>
#include <optional>

#include "framework/host/fep_panel.h"
#include "framework/host/soft_labels.h"

namespace vomel {

class Canvas;

/// Asks for a name or a code, and asks again, after a message, until the text is acceptable or the player cancels:
///
///     std::make_shared<MainPanel>("島の名前", name)->Show(canvas, [](std::optional<String> text) { … });
///
/// An unchanged text comes back as it was given. In MODE_TEXT an edited one ends with U+0008, which keeps it from
/// being translated; in the other modes it is trimmed and has no mark.
class MainPanel final : public FepPanel {
 public:
  /// Gets the accepted text, or nothing when the player cancelled.
  using OnFinishMethod = std::function<void(std::optional<String>)>;

  static constexpr int DEFAULT_MAX_LENGTH = 14;

  /// `maxLength` counts half-width characters; outside Japanese the limit is the width of that many letters "w".
  /// `itemName` names what is asked for, in the message about an empty text.
  MainPanel(const String& label, const String& defaultText, int maxLength = DEFAULT_MAX_LENGTH,
            int inputMode = MODE_TEXT, const String& itemName = "名前");

  void SetItemName(const String& name) { itemName_ = name; }
  /// Lets through the characters that names may not hold, for codes that are decoded at once and never stored.
  void AcceptAnyCharacter() { anyCharacter_ = true; }

  /// Opens the panel and returns at once. The soft keys are blank until it has finished.
  void Show(Canvas& canvas, OnFinishMethod onFinishMethod);
  /// Opens the panel and returns its result.
  std::optional<String> Show();

  /// The width in the default font.
  static int GetStringWidth(const String& s);

 private:
  void ComponentAction(Button button) override;
  /// Takes the entered text as the result, or tells the player why not.
  bool Accept();
  /// The message that refuses the text, if there is a reason to.
  std::optional<String> FindObjection(const String& text) const;

  String itemName_;
  String originalText_;  ///< The default text as given.
  String defaultText_;   ///< The default text as shown.
  bool end_ = false;
  bool anyCharacter_ = false;
  std::optional<String> result_;
  OnFinishMethod onFinishMethod_;
  Canvas* bkCanvas_ = nullptr;  ///< Null for a blocking panel.
  SoftLabels::Set bkSoftLabels_;
};

}  // namespace vomel
