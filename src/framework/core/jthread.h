#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace vomel {

class JRunnable {
 public:
  virtual ~JRunnable() = default;
  virtual void Run() = 0;
};

/// A handle on a background thread. Copies name the same thread, and dropping them does not stop it.
///
/// There is no join: a body announces its own end through an atomic. What it throws goes to `ReportCaught`. At exit
/// `platform::Clock::Shutdown` unwinds it out of its next sleep or wait, so it may block only through that clock.
class JThread {
 public:
  /// No thread: `Start` and `Interrupt` do nothing.
  JThread() = default;
  explicit JThread(std::function<void()> start);
  /// The thread keeps `target` alive.
  explicit JThread(std::shared_ptr<JRunnable> target);
  /// `target` must outlive the thread.
  explicit JThread(JRunnable& target);

  /// A second call throws `InvalidOperationException`.
  void Start();
  /// Ends the thread's current or next sleep or wait with `platform::Interrupted`.
  void Interrupt();

  static void Sleep(int64_t millis);
  static void Yield();
  static JThread CurrentThread();
  static bool IsCurrentThread(const JThread& thread);

  explicit operator bool() const { return state_ != nullptr; }
  bool operator==(const JThread&) const = default;

 private:
  struct State;
  static std::shared_ptr<State>& CurrentState();

  std::shared_ptr<State> state_;
};

}  // namespace vomel
