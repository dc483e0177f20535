#include "game/gameutil/time_of_day.h"

#include <algorithm>

#include "framework/core/caught_errors.h"
#include "framework/core/jsystem.h"
#include "framework/core/property.h"
#include "game/app/my_config.h"
#include "game/state/app_data.h"
#include "game/state/save_slots.h"

namespace orvanta {
namespace {

constexpr int64_t SECOND_MILLIS = 1000;

}  // namespace

TimeZone GetTimeZone() {
  // Before any game is loaded (title, support screen) there is no clock to read: show daylight.
  const std::shared_ptr<Property>& save = apdat().save_;
  if (!save) return TIME_ZONE_DAY_TIME;
  const int sec = save->ints[SAVEI_SEC];
  if (CheckTimeZone(sec, 5 * TIME_HOUR, 8 * TIME_HOUR)) return TIME_ZONE_EARLY_MORNING;
  if (CheckTimeZone(sec, 8 * TIME_HOUR, 16 * TIME_HOUR)) return TIME_ZONE_DAY_TIME;
  if (CheckTimeZone(sec, 16 * TIME_HOUR, 19 * TIME_HOUR)) return TIME_ZONE_EVENING;
  return TIME_ZONE_NIGHT;
}

bool PlayBonusCount(bool medals) {
  AppData& app = apdat();
  const int64_t now = JSystem::CurrentTimeMillis();
  if (app.playBonusTmpTime_ == 0) {
    app.playBonusTmpSec_ = 0;
    app.playBonusTmpTime_ = now;
  }
  if (now - app.playBonusTmpTime_ < SECOND_MILLIS) return false;
  // From now, not from a second after the last count: a slow frame rate stretches the second.
  app.playBonusTmpTime_ = now;
  if (++app.playBonusTmpSec_ < TIME_MINUTE) return false;

  app.playBonusTmpSec_ = 0;
  Vector<int>& ints = app.sysSave_->ints;
  // A medal that falls due while they are held comes with the first minute after, and the minutes past it carry over.
  if (++ints[SYSSAVEI_PLAY_BONUS_TIME] >= MyConfig::PLAY_BONUS_WAIT && medals) {
    ints[SYSSAVEI_PLAY_BONUS_TIME] =
        std::clamp(ints[SYSSAVEI_PLAY_BONUS_TIME] - MyConfig::PLAY_BONUS_WAIT, 0, MyConfig::PLAY_BONUS_WAIT - 1);
    ints[SYSSAVEI_PLAY_BONUS_GOLD] = std::min(ints[SYSSAVEI_PLAY_BONUS_GOLD] + 1, MyConfig::PLAY_BONUS_MAX);
  }
  try {
    app.SaveSystem();
  } catch (const std::exception& error) {
    ReportCaught(error, "PlayBonusCount");
  }
  return true;
}

}  // namespace orvanta
