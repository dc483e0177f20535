#include "game/gameutil/event_queue.h"

#include "framework/core/config.h"
#include "framework/core/log.h"
#include "game/gamedata/fix_event.h"
#include "game/state/app_data.h"

namespace orvanta {

bool StartEvent(int index, int charType, int charIndex, const String& rep) {
  data::FixEvent* event = apdat().eventList_.Find(index);
  if (event == nullptr) {
    if (Config::DEBUG) Log::Info(String("イベント番号") + index + "は存在しません");
    return false;
  }
  return event->StartEvent(charType, charIndex, rep);
}

bool CheckEvent(int index) {
  const data::FixEvent* event = apdat().eventList_.Find(index);
  return event != nullptr && event->CheckEvent();
}

}  // namespace orvanta
