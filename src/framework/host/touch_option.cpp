/*
 * Hands out touch options from one shared pool that grows when no free option is found. The
 * factory methods all go through Create(int), which clears an option and locks it before its
 * fields are filled in. UnlockAll releases the locks between uses, and the next round of Create
 * calls then reuses the same objects from the start of the pool.
 */
#include "framework/host/touch_option.h"

#include <deque>

namespace vomel {
namespace {

struct Pool {
  std::deque<TouchOption> options;  // Growing a deque leaves its elements where they are.
  size_t firstUnlocked = 0;         // Every option before this one is locked.
};

Pool& GetPool() {
  static Pool pool;
  return pool;
}

}  // namespace

TouchOption* TouchOption::Create(int flag) {
  // `next` refers to the pool's own cursor, so the search resumes where the last call stopped.
  // With options 0 and 1 locked and 2 free, it stops at 2; with all locked, it reaches the size
  // and one is appended.
  auto& [options, next] = GetPool();
  while (next < options.size() && options[next].isLock) ++next;
  if (next == options.size()) options.emplace_back();
  TouchOption& option = options[next];
  // Init also clears isLock, so the lock has to be set after it.
  option.Init();
  option.isLock = true;
  return option.Flag(flag);
}

TouchOption* TouchOption::Create(std::initializer_list<int> args) {
  TouchOption* option = Create();
  option->args.AddAll(args);
  return option;
}

TouchOption* TouchOption::Create(const Vector<int>& args) {
  TouchOption* option = Create();
  option->args = args;
  return option;
}

TouchOption* TouchOption::Drag(int gridX, int gridY, int flag) {
  TouchOption* option = Create(flag);
  option->dragGridW = static_cast<float>(gridX);
  option->dragGridH = static_cast<float>(gridY);
  return option;
}

TouchOption* TouchOption::Drag(int x, int y, int w, int h, int xcells, int ycells, int flag) {
  TouchOption* option = Create(flag);
  option->dragCell = DragCell{x, y, w, h, xcells, ycells};
  return option;
}

void TouchOption::UnlockAll() {
  Pool& pool = GetPool();
  for (TouchOption& option : pool.options) {
    if (option.hasCount < 1) option.isLock = false;
  }
  // Freed options can lie anywhere in the pool, so the next search has to begin at the front
  // again.
  pool.firstUnlocked = 0;
}

TouchOption* TouchOption::Flag(int flags) {
  flag = flags;
  return this;
}

TouchOption* TouchOption::Margin(int left, int right, int top, int bottom) {
  margin = TouchMargin{left, right, top, bottom};
  return this;
}

TouchOption* TouchOption::ExtendValues(int value) {
  extendValues.Clear();
  extendValues.Add(value);
  return this;
}

void TouchOption::Init() {
  flag = 0;
  dragGridW = 0;
  dragGridH = 0;
  dragCell.reset();
  args.Clear();
  margin.reset();
  collisionBits = 0;
  extendValues.Clear();
  keys.Clear();
  isLock = false;
  hasCount = 0;
}

}  // namespace vomel
