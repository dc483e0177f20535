#pragma once

// The short animations that play on the island's map, and the effect sprites that all screens share.

#include "game/prelude.h"

namespace orvanta {

enum EffectType : int {
  EFF_TYPE_DESTRUCT,
  EFF_TYPE_SET_CHIP,
  EFF_TYPE_ADD_POINT,
  EFF_TYPE_ADD_MONOEY,
  EFF_TYPE_ADD_HARVEST_MONEY,
};

struct MapEffect {
  /// What a change of a parameter shows, one after the other.
  enum class Step { Wait, Rise, Arrow, Number };

  int type = EFF_TYPE_DESTRUCT;
  int x = 0;  ///< In map pixels.
  int y = 0;
  int frame = 0;
  int seb = 0;    ///< The effect's animation, or the money's digits.
  int kind = 0;   ///< Which parameter, point or harvest.
  int value = 0;  ///< How much of it, or the money.
  int anchor = 0;
  int wait = 0;
  Step step = Step::Wait;
  int startY = 0;      ///< Where a parameter's change began to rise.
  bool shown = false;  ///< Its mark has lit up.
};

/// The effects that are playing, the oldest first. The main screen has one; the functions below act on that.
using MapEffects = Vector<MapEffect>;

void AddEffect(int type, int x, int y, int seb);
/// A building's parameter has changed by `param`. It shows after `wait` steps.
void AddSetChipEffect(int paramType, int param, int x, int y, int wait);
/// Food, wood or medals gained.
void AddEffectAddPoint(int type, int value, int x, int y);
/// Money earned; the second with the icon of that row of the harvest table.
void AddEffAddMoney(int money, int x, int y, int anc);
void AddEffAddHarvestMoney(int modelID, int money, int x, int y, int anc);
void RemoveSetChipEffect();
/// Whether an effect of that kind is playing.
bool SearchEffect(int type);
/// Moves every effect on by a step, and removes those that have ended.
void UpdataEffect();
/// Puts the smoke of each demolition into the scene list.
void RegistZSortEffect(int ofx, int ofy);
/// Draws the other kinds, above the scene.
void DrawMainAreaEffect(Graphics& g, int ofx, int ofy);

// ---- Animations of the effect set.

/// One frame, if it has that many. With `se`, its cue plays its sound.
void DrawEffect(Graphics& g, int x, int y, int seb, int frame, bool se = true);
/// The same at the animation's current frame.
void DrawCurrentEffect(Graphics& g, int x, int y, int seb, bool se = true);
int GetEffectMaxFrame(int seb);
/// Whether the blow lands in that frame.
bool CheckEffectHit(int seb, int frame);
void PlayEffectSe(int seb);

/// A sum of money in the digits `seb`; with a `type` of 0 also its commas and unit. Gives the width.
int DrawMoneyNumImage(Graphics& g, const String& value, int seb, int x, int y, int padding, int anchor, int type);
/// Whether the game's quality setting is on.
bool IsTimeEffectEnable();

}  // namespace orvanta
