/*
 * Sets up a started event and moves it to and from a save as a bare run of fields, without tags or
 * a version, so Save and Load must keep the same order and widths.
 */
#include "game/state/delay_event.h"

#include "framework/core/stream_util.h"

namespace orvanta {

void DelayEvent::_init(int eventID, int charType, int charIndex, std::optional<String> repPara) {
  eventID_ = eventID;
  charType_ = charType;
  charIndex_ = charIndex;
  repParam_ = std::move(repPara);
}

void DelayEvent::Save(OutputStream& os) const {
  StreamUtil::WriteInt(os, eventID_);
  StreamUtil::WriteInt(os, exeLine_);
  StreamUtil::WriteByte(os, active_);
  StreamUtil::WriteInt(os, delayFrame_);
  StreamUtil::WriteInt(os, charType_);
  StreamUtil::WriteInt(os, charIndex_);
  // Stored as an optional because having no string differs from the empty string that repParam_
  // starts with.
  StreamUtil::WriteOptionalString(os, repParam_);
}

void DelayEvent::Load(InputStream& stream) {
  eventID_ = StreamUtil::ReadInt(stream);
  exeLine_ = StreamUtil::ReadInt(stream);
  active_ = StreamUtil::ReadByte(stream);
  delayFrame_ = StreamUtil::ReadInt(stream);
  charType_ = StreamUtil::ReadInt(stream);
  charIndex_ = StreamUtil::ReadInt(stream);
  repParam_ = StreamUtil::ReadOptionalString(stream);
}

}  // namespace orvanta
