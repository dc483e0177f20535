#pragma once

#include "game/gamedata/base_data.h"

namespace orvanta::data {

/// A scripted event. Speakers are a `Talk::Type` and which one of that kind; `rep` fills the talks' placeholders.
class FixEvent : public BaseData {
 public:
  static std::shared_ptr<FixEvent> UnPack(const String& s);

  /// Whether it has ever run.
  bool CheckEvent() const { return exeNum_ > 0; }
  /// Queues it. False for one that runs only once, and has.
  bool StartEvent(int charType, int charIndex, const String& rep);
  /// Runs it at once, on the same terms.
  bool ExeEvent();

  int exeNum_ = 0;
};

}  // namespace orvanta::data
