#pragma once

#include <memory>

#include "game/prelude.h"

namespace orvanta {

/// An opcode, then its operands and working state. Commands are saved as they stand, so their layout is a save format.
using Command = Vector<int>;

/// What a handler made of its command.
enum class CommandResult {
  Finished,         ///< It leaves the queue, and the next one runs in the same update.
  Waiting,          ///< It stays, and runs again in the next update.
  FinishedAndWait,  ///< It leaves the queue, and the next one runs in the next update.
  /// It stays where it now stands, and the command that its handler put at the head runs next, in the same update.
  Continuing,
};

/// The commands that a person, a vehicle, an expedition, a battle or a fighter works off from the head.
///
/// A handler may add commands and clear the queue while it runs: its own command stays valid until it returns, and
/// finishing removes that command, wherever it then stands.
class CommandQueue {
 public:
  bool IsEmpty() const { return commands_.IsEmpty(); }
  int Size() const { return commands_.Size(); }
  Command& operator[](int index) { return *commands_[index]; }
  const Command& operator[](int index) const { return *commands_[index]; }
  /// The command that runs next, or null.
  Command* Head() { return IsEmpty() ? nullptr : commands_[0].get(); }
  const Command* Head() const { return IsEmpty() ? nullptr : commands_[0].get(); }
  bool IsHead(int opcode) const { return !IsEmpty() && (*Head())[0] == opcode; }

  /// Appends. What a running command adds goes right behind it instead, in the order added.
  void Add(Command command);
  /// Puts a command at the head, ahead even of a running one.
  void InsertFirst(Command command);
  void RemoveAt(int index);
  void Clear();

  /// Hands the head to `handle`, a `CommandResult(Command&)`, until one waits or none is left.
  template <typename Handler>
  void Run(Handler&& handle) {
    while (!IsEmpty()) {
      const Turn turn(*this);
      const CommandResult result = handle(*turn.command);
      if (result == CommandResult::Waiting) return;
      if (result == CommandResult::Continuing) {
        if (Head() == turn.command.get()) return;  // Nothing was put ahead of it.
        continue;
      }
      commands_.RemoveElement(turn.command);
      if (result == CommandResult::FinishedAndWait) return;
    }
  }

  /// Where `Add` puts the next command: `APPEND` unless one is running. Some saves record it.
  static constexpr int APPEND = -1;
  int InsertIndex() const { return insertScriptIndex_; }

 private:
  /// The time in which one command runs, however that ends.
  struct Turn {
    explicit Turn(CommandQueue& owner) : queue(owner), command(owner.commands_[0]) { queue.insertScriptIndex_ = 1; }
    ~Turn() { queue.insertScriptIndex_ = APPEND; }

    CommandQueue& queue;
    std::shared_ptr<Command> command;
  };

  Vector<std::shared_ptr<Command>> commands_;
  int insertScriptIndex_ = APPEND;
};

}  // namespace orvanta
