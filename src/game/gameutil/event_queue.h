#pragma once

// Starting scripted events by id, and showing their screens one after another.

#include "game/gamedata/fix_event.h"
#include "game/prelude.h"

namespace orvanta {

/// Queues an event. False when there is no such event, or when it runs only once and has.
bool StartEvent(int index, int charType = data::FixEvent::NO_SPEAKER, int charIndex = 0, const String& rep = {});
/// Whether the event has ever been started.
bool CheckEvent(int index);
/// Runs the queued events and pushes the oldest screen that they have made; true when it has pushed one. `state` is
/// the caller's `FormId`: only for the main screen do waits run down, and do events start by their conditions.
bool ExeEvent(int state);

/// The first line of a script that has that command, or null.
const Vector<int>* SearchScript(const Vector<Vector<int>>& script, int scrId);

}  // namespace orvanta
