#include "game/gameutil/event_queue.h"

#include "framework/core/config.h"
#include "framework/core/log.h"
#include "game/screens/sub/sub_form.h"
#include "game/state/app_data.h"
#include "game/state/delay_event.h"
#include "game/state/player.h"

namespace orvanta {
namespace {

enum Phase : int { PHASE_AUTOMATIC, PHASE_DELAYED, PHASE_PUSH };

/// Offers every event the chance to start by itself, and stops at the first that does.
void StartAutomaticEvents(bool exe) {
  const Vector<std::shared_ptr<DelayEvent>>& stock = player().delayEventStock_;
  for (data::FixEvent& event : apdat().eventList_) {
    if (!stock.IsEmpty()) return;
    event.ExeAutoEvent(exe);
  }
}

/// Runs the started events, the oldest first, and queues every screen that they make.
void RunDelayedEvents(bool exe) {
  Vector<std::shared_ptr<DelayEvent>>& stock = player().delayEventStock_;
  for (int i = stock.Size() - 1; i >= 0; --i) {
    // An event may start others, which go to the front: keep hold of this one.
    const std::shared_ptr<DelayEvent> ev = stock[i];
    while (SubFormPtr screen = data::FixEvent::ExeEvent(*ev, exe)) apdat().eventFormStock_.Add(std::move(screen));
    if (!ev->IsFinished()) continue;
    stock.RemoveElement(ev);
    if (ev->eventID_ == data::EV_MASTER_OK) player().EventFlagOn(Player::FLAG_MASTER_OK);
  }
}

bool PushNextScreen() {
  Vector<SubFormPtr>& screens = apdat().eventFormStock_;
  if (screens.IsEmpty()) return false;
  const SubFormPtr screen = screens.FirstElement();
  screens.RemoveElementAt(0);
  return apdat().Push(screen);
}

}  // namespace

bool ExeEvent(int state) {
  const bool exe = state == FORMID_GAME;
  Phase phase = PHASE_AUTOMATIC;
  try {
    if (player().delayEventStock_.IsEmpty()) StartAutomaticEvents(exe);
    phase = PHASE_DELAYED;
    RunDelayedEvents(exe);
    phase = PHASE_PUSH;
    return PushNextScreen();
  } catch (const std::exception& error) {
    Log::Info(String("err=") + static_cast<int>(phase));
    Log::Info(error);
    throw;
  }
}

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

const Vector<int>* SearchScript(const Vector<Vector<int>>& script, int scrId) {
  for (const Vector<int>& row : script) {
    if (!row.IsEmpty() && row[0] == scrId) return &row;
  }
  return nullptr;
}

}  // namespace orvanta
