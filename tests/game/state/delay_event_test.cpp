/*
 * Pins down the byte layout of a saved DelayEvent by writing two records, comparing them with a
 * fixed array and loading that same array back. The array feeds both halves, so writer and reader
 * are held to one format.
 */
#include "game/state/delay_event.h"

#include <gtest/gtest.h>

#include "framework/core/exceptions.h"
#include "framework/core/streams.h"

namespace orvanta {
namespace {

TEST(DelayEventTest, KeepsItsProgressAndTellsANullTextFromAnEmptyOne) {
  DelayEvent waiting(12, 3, 4, std::nullopt);
  waiting.exeLine_ = 3;
  waiting.delayFrame_ = 5;
  ByteArrayOutputStream os;
  waiting.Save(os);
  DelayEvent(7).Save(os);
  // Integers are big-endian and both records take 25 bytes. The last field is the text length: -1
  // (four 255s) for null, 0 for empty. In the second record 255, 255, 255, 157 is -99, read back
  // as NO_SPEAKER.
  const Bytes expected = {0, 0, 0, 12, 0, 0, 0, 3, 0, 0, 0, 0, 5, 0,   0,   0,   3,   0, 0, 0, 4, 255, 255, 255, 255,
                          0, 0, 0, 7,  0, 0, 0, 0, 0, 0, 0, 0, 0, 255, 255, 255, 157, 0, 0, 0, 0, 0,   0,   0,   0};
  EXPECT_EQ(os.ToByteArray(), expected);

  ByteArrayInputStream in(expected);
  DelayEvent loaded;
  loaded.Load(in);
  EXPECT_EQ(loaded.eventID_, 12);
  EXPECT_EQ(loaded.exeLine_, 3);
  EXPECT_EQ(loaded.delayFrame_, 5);
  EXPECT_EQ(loaded.charType_, 3);
  EXPECT_EQ(loaded.charIndex_, 4);
  EXPECT_EQ(loaded.repParam_, std::nullopt);
  loaded.Load(in);
  EXPECT_EQ(loaded.repParam_, String());
  EXPECT_EQ(loaded.charType_, DelayEvent::NO_SPEAKER);
  EXPECT_FALSE(loaded.IsFinished());
  EXPECT_THROW(loaded.Load(in), EOFException);
}

}  // namespace
}  // namespace orvanta
