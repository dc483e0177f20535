/*
 * Drives a TextPanel with composition, text and key events and reads the outcome through answer()
 * and Result().
 */
#include "platform/device/text_panel.h"

#include <SDL_keycode.h>
#include <gtest/gtest.h>

namespace platform::overlay {
namespace {

const TextPanelRequest REQUEST{"Title", "old", "OK", "Back"};

TEST(TextPanelTest, KeysBelongToTheInputMethodWhileItComposes) {
  TextPanel panel(REQUEST);
  panel.OnComposition("しま");
  for (const int key : {SDLK_RETURN, SDLK_ESCAPE, SDLK_BACKSPACE}) panel.OnKey({.key = key});
  EXPECT_FALSE(panel.answer());
  EXPECT_EQ(panel.Result().text, "old");

  panel.OnText("島");
  // A repeat comes from a key still held, perhaps since it confirmed the composition, so only a
  // fresh press may accept.
  panel.OnKey({.key = SDLK_RETURN, .repeat = true});
  EXPECT_FALSE(panel.answer());
  panel.OnKey({.key = SDLK_RETURN});
  EXPECT_TRUE(panel.Result().positive);
  EXPECT_EQ(panel.Result().text, "島");
}

TEST(TextPanelTest, AHugePasteIsCutBetweenCharacters) {
  std::string huge;
  for (int i = 0; i < 10'000; ++i) huge += "島";
  TextPanel panel(REQUEST);
  panel.OnText(huge);
  const std::string text = panel.Result().text;
  EXPECT_LT(text.size(), huge.size());
  // "島" takes three bytes in UTF-8, so a cut at an arbitrary byte could split it.
  EXPECT_TRUE(text.ends_with("島"));
}

}  // namespace
}  // namespace platform::overlay
