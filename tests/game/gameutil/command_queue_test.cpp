/*
 * Checks what becomes of a queue when the handler it is running changes it, waits or throws. The
 * fixture queues opcodes 1 and 2; RunWith puts the test's handler behind 1 and lets other opcodes
 * simply finish. The queue outlives a run, so a second RunWith shows what the first one left
 * behind.
 */
#include "game/gameutil/command_queue.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace orvanta {
namespace {

class CommandQueueTest : public testing::Test {
 protected:
  CommandQueueTest() {
    queue_.Add({1});
    queue_.Add({2});
  }

  /// Runs the queue with `first` as the handler of opcode 1, and gives the opcodes in the order they ran.
  template <typename Handler>
  Vector<int> RunWith(Handler first) {
    Vector<int> ran;
    queue_.Run([&](Command& command) {
      const CommandResult result = command[0] == 1 ? first() : CommandResult::Finished;
      // The opcode is read after the handler has run, so the command must stay readable even when
      // that handler clears the queue.
      ran.Add(command[0]);
      return result;
    });
    return ran;
  }

  CommandQueue queue_;
};

TEST_F(CommandQueueTest, WhatARunningCommandQueuesRunsNext) {
  const auto ran = RunWith([&] {
    queue_.Add({10});
    queue_.InsertFirst({9});
    queue_.Add({11});
    return CommandResult::Finished;
  });
  EXPECT_EQ(ran, (Vector<int>{1, 9, 10, 11, 2}));
}

TEST_F(CommandQueueTest, FinishingAfterAClearKeepsTheNewCommands) {
  const auto ran = RunWith([&] {
    queue_.Clear();
    queue_.Add({10});
    queue_.Add({11});
    return CommandResult::Finished;
  });
  EXPECT_EQ(ran, (Vector<int>{1, 10, 11}));
}

TEST_F(CommandQueueTest, WaitingEndsTheUpdate) {
  EXPECT_EQ(RunWith([] { return CommandResult::Waiting; }), Vector<int>{1});
  EXPECT_TRUE(queue_.IsHead(1));
  // FinishedAndWait ends the update as Waiting does, but takes the command off first, so 2 becomes
  // the head without having run.
  EXPECT_EQ(RunWith([] { return CommandResult::FinishedAndWait; }), Vector<int>{1});
  EXPECT_TRUE(queue_.IsHead(2));
}

TEST_F(CommandQueueTest, AppendsAgainAfterAHandlerThrew) {
  EXPECT_THROW(RunWith([]() -> CommandResult { throw std::runtime_error("broken"); }), std::runtime_error);
  queue_.Add({3});
  EXPECT_EQ(RunWith([] { return CommandResult::Finished; }), (Vector<int>{1, 2, 3}));
}

}  // namespace
}  // namespace orvanta
