#pragma once

#include "game/prelude.h"

namespace orvanta {

/// A fixed event that has been started, and how far it has run.
class DelayEvent {
 public:
  /// The speaker kind that leaves each talk to the speaker that its own row names.
  static constexpr int NO_SPEAKER = -99;

  DelayEvent() = default;
  explicit DelayEvent(int eventID, int charType = NO_SPEAKER, int charIndex = 0,
                      std::optional<String> repPara = String()) {
    _init(eventID, charType, charIndex, std::move(repPara));
  }
  /// Leaves the progress as it is.
  void _init(int eventID, int charType, int charIndex, std::optional<String> repPara);

  bool IsFinished() const { return active_ == NO; }

  void Save(OutputStream& os) const;
  void Load(InputStream& stream);

  int eventID_ = 0;
  int exeLine_ = 0;  ///< The next line of the script.
  Flag active_ = YES;
  int delayFrame_ = 0;         ///< Steps still to wait.
  int charType_ = NO_SPEAKER;  ///< A `Talk::Type`.
  int charIndex_ = 0;
  std::optional<String> repParam_ = String();  ///< Fills the texts' placeholders. A save can hold none.
};

}  // namespace orvanta
