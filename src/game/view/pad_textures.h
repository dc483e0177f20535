#pragma once

// The pictures of the game pad, and which of them each control uses.

#include "framework/host/touch_option.h"
#include "game/view/game_pad.h"
#include "game/view/texture_sheet.h"

namespace orvanta::pad_textures {

/// Those ending in _L are pressed, and those in _H disabled.
enum Texture {
  TEX_NONE = -1,
  TEX_BG_SHOW,
  TEX_BG_HIDE1,
  TEX_BG_HIDE2_TOP,
  TEX_BG_HIDE2_BOTTOM,
  TEX_BUTTON,
  TEX_BUTTON_L,
  TEX_BUTTON_H,
  TEX_SBUTTON,
  TEX_SBUTTON_L,
  TEX_SBUTTON_H,
  TEX_UP_L,
  TEX_DOWN_L,
  TEX_LEFT_L,
  TEX_RIGHT_L,
  TEX_SELECT_L,
  TEX_VOMEL1,
  TEX_VOMEL2,
  TEX_COPYLIGHT,
  TEX_COPYLIGHT_EN,
  TEX_PAD_ON,
  TEX_PAD_OFF,
  TEX_SOFT1_FRAME,
  TEX_SOFT2_FRAME,
  TEX_AM,
  TEX_PM,
  TEX_0,
  TEX_COLON = TEX_0 + 10,
  TEX_BATTERY0,
  TEX_BATTERY_CHARGE = TEX_BATTERY0 + 14,
};

struct Component {
  TouchMargin margin;  ///< Around the pressed picture.
  Texture normal;
  Texture pressed;
  Texture disabled;
};

void Load(const JarInflater& jar);

/// In pad units.
SheetPart GetPart(int texture);
Component GetComponent(GamePad::Control id);

/// These throw when the picture's image is missing.
void DrawImage(Graphics& g, float x, float y, int texture);
void DrawScaledImage(Graphics& g, float x, float y, float w, float h, int texture);
/// A picture shrunk by `ratio` towards its top left corner.
void DrawSoftLabelImage(Graphics& g, float x, float y, int texture, float ratio);
TouchEffect::Picture Cut(int texture);

}  // namespace orvanta::pad_textures
