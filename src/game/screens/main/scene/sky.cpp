/*
 * Turns the saved clock into the colour behind the map and the tint over a finished scene. Both
 * are read from tables keyed by minute: FindKeys picks the two keys around the moment and Blend
 * mixes their values linearly. Sky::DrawSky then adds the twilight and night pictures at the
 * resulting strengths. With CheckQuality false, the colour jumps from key to key and no tint is
 * drawn.
 */
#include "game/screens/main/scene/sky.h"

#include <algorithm>
#include <array>

#include "framework/core/property.h"
#include "framework/draw/graphics.h"
#include "framework/draw/resource_manager.h"
#include "game/gameutil/time_of_day.h"
#include "game/gameutil/windows.h"
#include "game/state/app_data.h"
#include "game/state/save_slots.h"
#include "game/view/game_view.h"
#include "generated/res_game.h"

namespace orvanta {
namespace {

constexpr int At(int hour, int minute = 0) { return hour * 60 + minute; }

struct ColorKey {
  int minute, red, green, blue;
};
// Keys must rise by minute and start at 0. The last lies at hour 25, so each minute of the day has
// a later key to blend towards.
constexpr std::array<ColorKey, 12> BACK_COLORS = {{
    {At(0), 50, 50, 100},
    {At(4), 50, 50, 100},
    {At(5), 56, 129, 122},
    {At(6), 56, 129, 122},
    {At(7), 105, 237, 255},
    {At(13), 105, 237, 255},
    {At(14), 135, 216, 234},
    {At(15), 195, 152, 152},
    {At(16), 220, 120, 60},
    {At(18), 255, 60, 0},
    {At(19), 50, 50, 100},
    {At(25), 50, 50, 100},
}};

/// The strengths are in percent.
struct SkyKey {
  int minute, twilight, night;
};
// Between 6:00 and 6:12 the night falls from 40 to 0 while the twilight rises from 0 to 100.
constexpr std::array<SkyKey, 15> TIME_TABLE = {{
    {At(0), 0, 100},
    {At(4), 0, 100},
    {At(5), 0, 70},
    {At(6), 0, 40},
    {At(6, 12), 100, 0},
    {At(6, 30), 40, 0},
    {At(7), 0, 0},
    {At(10), 0, 0},
    {At(14), 20, 0},
    {At(15), 40, 0},
    {At(16), 60, 0},
    {At(18), 100, 0},
    {At(18, 30), 50, 50},
    {At(20), 0, 100},
    {At(25), 0, 100},
}};

constexpr int FULL_SKY_STRENGTH = 96;
constexpr int DRIFT_CALLS_PER_PIXEL = 4;

/// The keys on either side of a minute, and how far it has come between them.
template <typename Key>
struct Between {
  Key from;
  Key to;
  int percent;

  // Halfway from hour 4 to hour 5 the background's green is (50 * 50 + 129 * 50) / 100 = 89,
  // rounded down.
  int Blend(int Key::*value) const { return (from.*value * (100 - percent) + to.*value * percent) / 100; }
};

template <typename Key, size_t N>
Between<Key> FindKeys(const std::array<Key, N>& keys, int minute) {
  // Stopping one minute short of the last key guarantees that the search below finds a later key.
  minute = std::clamp(minute, 0, keys.back().minute - 1);
  // Finds the first key after the minute, so a minute exactly on a key starts there at 0 percent
  // and the divisor below is above zero.
  const auto to = std::ranges::upper_bound(keys, minute, {}, &Key::minute);
  const Key& from = to[-1];
  return {from, *to, (minute - from.minute) * 100 / (to->minute - from.minute)};
}

int CurrentMinute() { return apdat().save_->ints[SAVEI_SEC] / TIME_MINUTE; }

/// Repeats the picture from `x` to both sides, stretched down to at least `area`'s height.
void DrawScaleSky(Graphics& g, const Sprite& picture, int x, Point area, int strength) {
  if (picture.w < 1) return;
  const auto mode = g.ScopedRenderMode(Graphics::OP_ADD, strength);
  Image& image = apdat().resGame_->GetImage(picture.texId);
  // A picture 200 wide at x 30 starts at -170, so the strip left of x is covered too. This needs x
  // to be no larger than the width.
  for (int left = x > 0 ? x - picture.w : x; left < area.x; left += picture.w) {
    g.DrawScaledImage(image, left + picture.transX, picture.transY, picture.w, std::max(picture.h, area.y), picture.u,
                      picture.v, picture.w, picture.h);
  }
}

}  // namespace

int GetBackColor() { return GetBackColor(CurrentMinute()); }

int GetBackColor(int minu) {
  Between<ColorKey> keys = FindKeys(BACK_COLORS, minu);
  // Takes the later key whole: from 4:00 the colour of 5:00 already shows.
  if (!CheckQuality()) keys.percent = 100;
  return Rgb(keys.Blend(&ColorKey::red), keys.Blend(&ColorKey::green), keys.Blend(&ColorKey::blue));
}

SkyStrength GetSkyStrength(int minu) {
  const Between<SkyKey> keys = FindKeys(TIME_TABLE, minu);
  return {.twilight = keys.Blend(&SkyKey::twilight) * FULL_SKY_STRENGTH / 100,
          .night = keys.Blend(&SkyKey::night) * FULL_SKY_STRENGTH / 100};
}

void Sky::DrawSky(Graphics& g, int scale, int height) {
  if (!CheckQuality()) return;
  const Seb& pictures = *apdat().resGame_->seb[RESGAME_SEB_SKY];
  const Sprite twilight = pictures.GetSprite(RESGAME_FRAME_SKY_TWILIGHT, 0);
  const Sprite night = pictures.GetSprite(RESGAME_FRAME_SKY_NIGHT, 0);
  // A night picture 200 wide wraps after 800 calls. The lower bound of 1 avoids a remainder by
  // zero for an empty picture.
  skyPosX_ = (skyPosX_ + 1) % std::max(DRIFT_CALLS_PER_PIXEL * night.w, 1);

  const SkyStrength strength = GetSkyStrength(CurrentMinute());
  // Zoomed out, more map pixels fit the screen: a width of 480 at 50 percent needs 960.
  const Point area = {GameView::GetInstance().GetGameWidth() * 100 / std::max(scale, 1), height};
  if (strength.twilight > 0) DrawScaleSky(g, twilight, 0, area, strength.twilight);
  if (strength.night > 0) DrawScaleSky(g, night, skyPosX_ / DRIFT_CALLS_PER_PIXEL, area, strength.night);
}

}  // namespace orvanta
