/*
 * Lets the user enter one line of text, checks it and hands back the result or nothing. One Show
 * returns at once and reports through a callback; the other blocks until the panel ends. Both rely
 * on ComponentAction, which sets end_ when the user cancels or Accept finds no objection. An
 * objection shows a warning and the panel is asked again.
 */
#include "framework/host/main_panel.h"

#include <string_view>
#include <utility>

#include "framework/draw/font.h"
#include "framework/host/application.h"
#include "framework/host/canvas.h"
#include "framework/host/dialog.h"
#include "framework/lang/language.h"

namespace vomel {
namespace {

using Language::NO_TRANSLATION_MARK;

/// These have a meaning in markup and in saved lists.
constexpr std::u16string_view PROHIBITION = u"/|<>";
constexpr const char* PROHIBITION_LIST = "/ | < >";
constexpr const char* PROHIBITED_PAIR = "';";

// Outside Japanese the limit is a drawn width, that of maxLength letters w, so narrow letters
// allow more characters than maxLength.
int MaxWidth(int maxLength) { return MainPanel::GetStringWidth(String(maxLength, u'w')); }

/// As much of `text` as may be entered outside Japanese.
String ShownText(const String& text, int maxLength) {
  if (Language::Japanese()) return text;
  const int maxWidth = MaxWidth(maxLength);
  int length = 0;
  while (length < text.Length() && MainPanel::GetStringWidth(text.SubstringJ(0, length + 1)) <= maxWidth) ++length;
  return text.SubstringJ(0, length);
}

String WithoutTrailingMarks(const String& text) {
  // For text made up of marks alone the search gives npos, and npos + 1 wraps to 0, which yields
  // an empty string.
  return String(text.View().substr(0, text.View().find_last_not_of(NO_TRANSLATION_MARK) + 1));
}

bool IsBlank(const String& text) {
  // Marks are stripped from both ends before trimming, so spaces enclosed by marks also count as
  // blank.
  const size_t first = text.View().find_first_not_of(NO_TRANSLATION_MARK);
  return first == std::u16string_view::npos || WithoutTrailingMarks(String(text.View().substr(first))).Trim().IsEmpty();
}

String Message(const String& text, const String& argument) {
  return Language::TranslateText(text).ReplaceAll("<0>", Language::TranslateText(argument, false));
}

}  // namespace

MainPanel::MainPanel(const String& label, const String& defaultText, int maxLength, int inputMode,
                     const String& itemName)
    : FepPanel(label, ShownText(defaultText, maxLength), inputMode, maxLength, "決定", "戻る"),
      itemName_(itemName),
      originalText_(defaultText),
      defaultText_(GetText()) {}

int MainPanel::GetStringWidth(const String& s) { return Font().StringWidth(s); }

// The labels are saved before they are blanked, for ComponentAction to restore. The callback and
// end_ are set before Start, so that they are ready when a button is handled.
void MainPanel::Show(Canvas& canvas, OnFinishMethod onFinishMethod) {
  bkCanvas_ = &canvas;
  for (int id = 0; id < SOFT_KEY_COUNT; ++id) bkSoftLabels_[id] = canvas.GetSoftLabel(id);
  canvas.SetSoftLabel("", "");
  canvas.UpdateSoftLabel();
  end_ = false;
  onFinishMethod_ = std::move(onFinishMethod);
  Start();
}

std::optional<String> MainPanel::Show() {
  // A null canvas tells ComponentAction that this loop, not a callback, is waiting.
  bkCanvas_ = nullptr;
  end_ = false;
  while (!end_) {
    ShowBlocking();
    IApplication::Sleep(1);
  }
  return result_;
}

void MainPanel::ComponentAction(Button button) {
  // Drops the result of an earlier try, so cancelling always yields nullopt.
  result_.reset();
  end_ = button == Button::Negative || Accept();
  Canvas* canvas = bkCanvas_;
  if (!canvas) return;  // The blocking Show asks again by itself.
  if (!end_) {
    Start();
    return;
  }
  // Let go of the callback, which may hold the form that holds this panel.
  if (const OnFinishMethod onFinish = std::exchange(onFinishMethod_, nullptr)) onFinish(result_);
  const auto& [left, right, third, fourth] = bkSoftLabels_;
  canvas->SetSoftLabel(left, right, third, fourth);
}

bool MainPanel::Accept() {
  const bool freeText = GetInputMode() == MODE_TEXT;
  String text = GetText().ReplaceAll("\n", " ");
  if (!freeText) text = text.Trim();
  if (const std::optional<String> objection = FindObjection(text)) {
    ShowDialog(Dialog::DIALOG_WARNING, "ﾒｯｾｰｼﾞ", *objection);
    return false;
  }
  // Unedited text returns the original, because the panel may have shown a shortened copy: a
  // default of 20 letters cut to 12 comes back with all 20. Edited text gains the mark, which
  // survives only in MODE_TEXT.
  const String marked = text == defaultText_ ? originalText_ : text + NO_TRANSLATION_MARK;
  result_ = freeText ? marked : WithoutTrailingMarks(marked);
  return true;
}

// Returns the first objection found, already translated, or nullopt if the text may be accepted.
std::optional<String> MainPanel::FindObjection(const String& text) const {
  constexpr const char* NOT_ALLOWED = "システムの都合上 <0> は使えません";
  // Refused even when anyCharacter_ is set, unlike the characters in PROHIBITION.
  if (text.Contains(PROHIBITED_PAIR)) return Message(NOT_ALLOWED, PROHIBITED_PAIR);
  if (IsBlank(text)) return Message("<0>を入力して下さい", itemName_);
  if (!anyCharacter_ && text.View().find_first_of(PROHIBITION) != std::u16string_view::npos)
    return Message(NOT_ALLOWED, PROHIBITION_LIST);

  const int maxLength = GetMaxLength();
  // Uses the same width measure as ShownText, so an unedited shortened default is not refused for
  // its length. In Japanese GetStringLength decides, and the MODE_TEXT message halves the limit:
  // 20 is reported as 10 full-width characters.
  if (!Language::Japanese()) {
    if (GetStringWidth(text) > MaxWidth(maxLength)) return Message("内容を短くして下さい", String::ValueOf(maxLength));
  } else if (GetStringLength(text) > maxLength) {
    // untranslated: shown only in Japanese
    return GetInputMode() == MODE_TEXT ? Message("全角<0>文字以内にして下さい", String::ValueOf(maxLength / 2))
                                       : Message("<0>文字以内にして下さい", String::ValueOf(maxLength));
  }
  return std::nullopt;
}

}  // namespace vomel
