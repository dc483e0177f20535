#include "game/gameutil/command_queue.h"

#include <utility>

namespace orvanta {

void CommandQueue::Add(Command command) {
  const int index = insertScriptIndex_ == APPEND ? Size() : insertScriptIndex_++;
  commands_.InsertElementAt(std::make_shared<Command>(std::move(command)), index);
}

void CommandQueue::InsertFirst(Command command) {
  commands_.InsertElementAt(std::make_shared<Command>(std::move(command)), 0);
  if (insertScriptIndex_ != APPEND) ++insertScriptIndex_;
}

void CommandQueue::RemoveAt(int index) {
  commands_.RemoveElementAt(index);
  if (index < insertScriptIndex_) --insertScriptIndex_;
}

void CommandQueue::Clear() {
  commands_.Clear();
  if (insertScriptIndex_ != APPEND) insertScriptIndex_ = 0;
}

}  // namespace orvanta
