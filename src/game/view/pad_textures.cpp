/*
 * Finds each picture of the game pad on one of three texture sheets, and draws it or cuts it out
 * for a touch effect. Load has to run before anything is drawn, since the sheets are shared
 * statics that start without an image. A draw call looks up the part with GetPart, shifts it by
 * the part's own offset and passes it to its sheet, which scales from nominal to real pixels.
 * GetComponent links the controls to these pictures by returning touch margins and picture
 * numbers, without touching the sheets.
 */
#include "game/view/pad_textures.h"

#include <array>

#include "framework/android/vomel_plugin.h"
#include "framework/core/config.h"

namespace orvanta::pad_textures {
namespace {

// The values index the array in Sheet, so both must keep the same order.
enum SheetId { KEYPAD1, KEYPAD2, BATTERY };

TextureSheet& Sheet(SheetId id) {
  // The numbers are the nominal widths in which the table's coordinates are written. A
  // keypad01.png that is 1024 wide is therefore read at scale 2.
  static std::array<TextureSheet, 3> sheets = {{{"keypad01.png", 512}, {"keypad02.png", 512}, {"battery.png", 128}}};
  return sheets[id];
}

struct Row {
  SheetId sheet;
  SheetPart part;
};

constexpr std::array<Row, TEX_BATTERY_CHARGE + 1> TEXTURES = [] {
  // The rows written out here must follow the order of Texture up to TEX_PM. The later ones start
  // as zeros and are filled by the code below.
  std::array<Row, TEX_BATTERY_CHARGE + 1> rows = {{
      {KEYPAD1, {0, 0, 0, 0, 320, 160}},      // TEX_BG_SHOW
      {KEYPAD2, {0, 0, 0, 0, 320, 65}},       // TEX_BG_HIDE1
      {KEYPAD2, {0, 0, 0, 67, 320, 50}},      // TEX_BG_HIDE2_TOP
      {KEYPAD2, {0, 0, 0, 118, 320, 90}},     // TEX_BG_HIDE2_BOTTOM
      {KEYPAD1, {0, 0, 1, 161, 73, 37}},      // TEX_BUTTON
      {KEYPAD1, {-5, -7, 75, 161, 81, 47}},   // TEX_BUTTON_L
      {KEYPAD1, {-1, 1, 237, 161, 73, 34}},   // TEX_BUTTON_H
      {KEYPAD1, {0, 0, 0, 198, 75, 20}},      // TEX_SBUTTON
      {KEYPAD1, {-5, -2, 320, 230, 78, 22}},  // TEX_SBUTTON_L
      {KEYPAD1, {-1, 0, 237, 196, 37, 17}},   // TEX_SBUTTON_H
      {KEYPAD1, {0, 0, 322, 1, 109, 57}},     // TEX_UP_L
      {KEYPAD1, {0, 0, 322, 59, 109, 57}},    // TEX_DOWN_L
      {KEYPAD1, {0, 0, 322, 117, 56, 109}},   // TEX_LEFT_L
      {KEYPAD1, {0, 0, 379, 117, 56, 109}},   // TEX_RIGHT_L
      {KEYPAD1, {0, 0, 157, 161, 78, 78}},    // TEX_SELECT_L
      {KEYPAD1, {0, 0, 432, 13, 21, 19}},     // TEX_VOMEL1
      {KEYPAD1, {0, 0, 454, 13, 20, 19}},     // TEX_VOMEL2
      {KEYPAD1, {0, 0, 432, 0, 52, 12}},      // TEX_COPYLIGHT
      {KEYPAD1, {0, 0, 432, 53, 52, 12}},     // TEX_COPYLIGHT_EN
      {KEYPAD1, {0, 0, 432, 65, 22, 12}},     // TEX_PAD_ON
      {KEYPAD1, {0, 0, 453, 65, 22, 12}},     // TEX_PAD_OFF
      {KEYPAD2, {-1, 0, 320, 0, 85, 46}},     // TEX_SOFT1_FRAME
      {KEYPAD2, {1, 0, 320, 46, 85, 46}},     // TEX_SOFT2_FRAME
      {BATTERY, {0, 0, 106, 1, 10, 5}},       // TEX_AM
      {BATTERY, {0, 0, 106, 7, 10, 5}},       // TEX_PM
  }};
  // The digits stand 10 apart, starting at 2: digit 7 begins at 72.
  for (int digit = 0; digit < 10; ++digit) rows[TEX_0 + digit] = {BATTERY, {0, 0, 2 + 10 * digit, 1, 8, 10}};
  rows[TEX_COLON] = {BATTERY, {0, 0, 102, 1, 3, 10}};
  for (int i = 0; TEX_BATTERY0 + i <= TEX_BATTERY_CHARGE; ++i) {
    // Fifteen pictures in lines of five: i = 7 is the third of the second line, at 21 * 2 = 42
    // across and 15 + 12 = 27 down.
    rows[TEX_BATTERY0 + i] = {BATTERY, {0, 0, 21 * (i % 5), 15 + 12 * (i / 5), 21, 11}};
  }
  return rows;
}();

constexpr Component SoftKey(int left, int right) {
  return {{left, right, 10, 10}, TEX_BUTTON, TEX_BUTTON_L, TEX_BUTTON_H};
}
/// At rest, these keys are part of the pad's background.
constexpr Component PadKey(TouchMargin margin, Texture pressed) { return {margin, pressed, pressed, TEX_NONE}; }

/// On release 3 of the platform the left and right keys do not reach outwards.
int OuterMargin() {
  static const int margin = VomelPlugin::GetReleaseNumber().StartsWith("3") ? 0 : 30;
  return margin;
}

}  // namespace

void Load(const JarInflater& jar) {
  for (const SheetId id : {KEYPAD1, KEYPAD2, BATTERY}) Sheet(id).Load(jar);

  // Sheets of any other width have been trimmed to their contents.
  const int width = Sheet(KEYPAD1).GetWidth();
  // A width of 0 means that the sheet did not load. The test looks at keypad01 alone, and keypad02
  // follows its result.
  if (width != 0 && width != 384 && width != 512 && width != 576 && width != 768) {
    // The new widths are the right edges of the outermost parts in the table: 432 + 52 = 484 here,
    // and 320 + 85 = 405 for keypad02.
    Sheet(KEYPAD1).SetNominalWidth(484);
    Sheet(KEYPAD2).SetNominalWidth(405);
  }
}

SheetPart GetPart(int texture) {
  // A copy, so the narrower debug width does not reach the table. TEX_NONE throws here, as -1 is
  // no index of it.
  SheetPart part = TEXTURES.at(texture).part;
  // Debug builds fit seven small buttons into a row.
  if (Config::DEBUG && (texture == TEX_SBUTTON || texture == TEX_SBUTTON_L)) part.w -= 37;
  return part;
}

Component GetComponent(GamePad::Control id) {
  switch (id) {
    case GamePad::ID_SOFT1:
    case GamePad::ID_SOFT3:
    case GamePad::ID_WEB:
      return SoftKey(10, -7);
    case GamePad::ID_SOFT2:
    case GamePad::ID_SOFT4:
      return SoftKey(-6, 10);
    case GamePad::ID_SOFTM:
      return SoftKey(10, 10);
    case GamePad::ID_UP:
      return PadKey({25, 29, 0, -9}, TEX_UP_L);
    case GamePad::ID_DOWN:
      return PadKey({27, 27, -5, 20}, TEX_DOWN_L);
    case GamePad::ID_LEFT:
      // The outward side is the first margin for the left key and the second for the right key.
      return PadKey({OuterMargin(), -8, 27, 27}, TEX_LEFT_L);
    case GamePad::ID_RIGHT:
      return PadKey({-7, OuterMargin(), 25, 26}, TEX_RIGHT_L);
    case GamePad::ID_SELECT:
      return PadKey({-16, -15, -16, -15}, TEX_SELECT_L);
    default:
      return {{1, 1, 0, 0}, TEX_SBUTTON, TEX_SBUTTON_L, TEX_SBUTTON_H};
  }
}

void DrawImage(Graphics& g, float x, float y, int texture) { DrawSoftLabelImage(g, x, y, texture, 1); }

void DrawScaledImage(Graphics& g, float x, float y, float w, float h, int texture) {
  // GetPart checks the number, so it has to come before the unchecked lookup in the next line.
  const SheetPart part = GetPart(texture);
  Sheet(TEXTURES[texture].sheet).Draw(g, part, {x + part.x, y + part.y, w, h});
}

void DrawSoftLabelImage(Graphics& g, float x, float y, int texture, float ratio) {
  const SheetPart part = GetPart(texture);
  // Sizes are cut down to whole units: TEX_BUTTON, 73 by 37, becomes 36 by 18 at ratio 0.5. The
  // part's offset is not shrunk with them.
  DrawScaledImage(g, x, y, static_cast<int>(ratio * part.w), static_cast<int>(ratio * part.h), texture);
}

TouchEffect::Picture Cut(int texture) {
  const SheetPart part = GetPart(texture);
  // The picture carries its size but not the part's x and y offset, so whoever places the effect
  // must add that.
  return Sheet(TEXTURES[texture].sheet).Cut(part, part.w, part.h);
}

}  // namespace orvanta::pad_textures
