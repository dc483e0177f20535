// State operations that are not written yet.
#include "game/unwritten.h"

#include "game/gameutil/time_of_day.h"
#include "game/state/app_data.h"
#include "game/state/delay_event.h"

namespace orvanta {

void DelayEvent::Save(OutputStream&) const { Unwritten("DelayEvent::Save"); }
void DelayEvent::Load(InputStream&) { Unwritten("DelayEvent::Load"); }
// No return statement is needed here or in GetTimeZone, since Unwritten is [[noreturn]] and leaves
// by throwing std::logic_error.
bool AppData::Push(const std::shared_ptr<FormBase>&) { Unwritten("AppData::Push"); }
TimeZone GetTimeZone() { Unwritten("GetTimeZone"); }

}  // namespace orvanta
