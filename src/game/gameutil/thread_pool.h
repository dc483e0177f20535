#pragma once

#include <functional>

/// Runs work items in order on a limited number of workers, and brings their failures back to the thread that waits.
namespace orvanta::ThreadPool {

void QueueThread(std::function<void()> work);
/// The items that are queued or running.
int GetWorkCount();
/// Whether any item is pending. Once none is, the first failure of any item so far is thrown.
bool IsWork();

/// The limit on workers: one (at first), one for each processor, or `count`.
void SetThreadMin();
void SetThreadMax();
void SetThreadCount(int count);

/// Forgets the failure and the limit, as at the start of the process. Only while no item is pending.
void Reset();

}  // namespace orvanta::ThreadPool
