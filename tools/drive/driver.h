#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "framework/host/application.h"
#include "platform/engine/bitmap.h"
#include "platform/engine/text.h"
#include "platform/engine/window.h"

namespace platform {
class Engine;
}

namespace vomel {

class Fiber;

/// An expectation failed, or the driver was asked for something that cannot be done now.
class DriverError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct DriverOptions {
  std::string dataDir{};  ///< Empty: a fresh folder that is removed afterwards.
  uint64_t seed = 1;
  int width = platform::window::DEFAULT_WIDTH;
  int height = platform::window::DEFAULT_HEIGHT;
  bool pixels = true;   ///< False runs all drawing code but skips the rasteriser.
  bool window = false;  ///< True shows every frame in a real window on the display, still on the virtual clock.
};

struct DriverStats {
  int frames = 0;
  int drawCalls = 0;  ///< Of the last frame.
  int caughtErrors = 0;
  int untranslatedTexts = 0;  ///< Different ones.
};

/// Plays an application with no window on a virtual clock, through the same events as a player's.
///
/// The application runs on the caller's own thread, on a stack of its own, and only inside the driver's operations.
/// In between, it and its workers stand still and the caller is the UI thread: it may read and change anything. The one
/// exception is code that opens a blocking dialog, which has to go through Post. There is one driver for each process.
///
///     Driver driver(orvanta::CreateApplication);
///     driver.UntilText("Start");
///     driver.ClickText("Start");
///     driver.UntilForm("GameForm");
class Driver : private platform::FrameObserver {
 public:
  using Factory = std::function<std::unique_ptr<IApplication>()>;

  /// How long the Until operations wait.
  static constexpr int PATIENCE_FRAMES = 2000;

  /// Creates and starts the application. No frame has run yet, unless the start opened a dialog.
  explicit Driver(const Factory& create, DriverOptions options = {});
  ~Driver() override;

  template <class App = IApplication>
  App& GetApp() const {
    return dynamic_cast<App&>(*app_);
  }
  const std::string& DataDir() const { return options_.dataDir; }

  // --- Time ---

  /// Runs this many frames, or fewer if the application ends. A blocking dialog's frames count too.
  void Frames(int count = 1);
  /// Runs until `condition` holds, which may be at once. Throws, naming `what`, when it never does.
  void Until(const std::function<bool()>& condition, const std::string& what, int limit = PATIENCE_FRAMES);
  void UntilText(std::string_view text);
  void UntilForm(std::string_view name);
  /// Runs `action` on the application's stack before the next frame, so that it may block in a dialog.
  void Post(std::function<void()> action);
  /// Calls `watch` at the end of every frame from now on, where it may read the application's state; empty stops.
  void WatchFrames(std::function<void()> watch) { watch_ = std::move(watch); }

  // --- Input. Each runs the frames that the application needs to see it, and throws when that has ended. ---

  /// "up", "down", "left", "right", "select", "soft1", "soft2", "escape", "pound", "asterisk", "0" to "9" or "tab".
  void Key(std::string_view name, int frames = 1);
  void Click(int x, int y);
  /// Clicks the middle of the topmost drawn text that contains `text`.
  void ClickText(std::string_view text);
  void Drag(int x, int y, int toX, int toY);
  /// Positive steps turn the wheel away from the player.
  void Wheel(int x, int y, int steps);
  /// Replaces the text of the open text panel and confirms it.
  void Type(const std::string& text);
  /// Seeded random keys, clicks and drags for this many frames. Every dialog gets its last, declining answer.
  void Monkey(int frames);

  // --- Single events, which run no frame. ---

  void PressKey(std::string_view name);
  void ReleaseKey(std::string_view name);
  void MoveMouse(int x, int y);
  void PressMouse(int x, int y);
  void ReleaseMouse(int x, int y);

  // --- The window. ---

  void Resize(int width, int height);
  void Focus(bool focused);
  /// Runs the rasteriser from the next frame on, or skips it, as `DriverOptions::pixels` does from the start.
  void SetPixels(bool enabled);
  /// Closes the window as a player does, by its close button, and runs the frame that lets the application see it.
  /// A blocking dialog holds the close until it is answered.
  void Close();
  /// Ends the driver's run: open dialogs are cancelled and the application ends. This is not the player's close, so
  /// nothing that a close keeps is written.
  void Quit();
  bool IsRunning() const;

  // --- Looking ---

  /// What the last frame drew, the topmost last. Under a blocking dialog, only the dialog's texts.
  const std::vector<platform::DrawnText>& Texts() const { return texts_; }
  /// The windows and boxes that the last frame drew, the topmost last.
  const std::vector<platform::DrawnBox>& Boxes() const { return boxes_; }
  bool HasText(std::string_view text) const { return FindText(text) != nullptr; }
  void ExpectText(std::string_view text) const;
  /// The stack from the bottom, as each form prints itself.
  std::vector<std::string> Forms() const;
  /// Whether the top form is initialised and `name` is its class, or whole words of what it prints.
  bool IsTopForm(std::string_view name) const;
  /// Whether a blocking dialog, or a panel, covers the game.
  bool IsDialogOpen() const;
  /// The last frame, with any dialog over it. Throws when pixels are off.
  platform::Bitmap Screen() const;
  void Shot(const std::string& file) const;

  DriverStats Stats() const;
  /// Every text so far that was drawn with kana or kanji that the player did not type.
  const std::set<std::string>& UntranslatedTexts() const { return untranslated_; }

  /// Errors caught since the last ExpectError.
  int UnforgivenErrors() const;
  /// Throws unless there are some, and forgives them.
  void ExpectError();

 private:
  class TemporaryFolder;

  void FrameEnded() override;
  void RecordFrame();
  void RequireRunning() const;
  const platform::DrawnText* FindText(std::string_view text) const;
  std::string DescribeScreen() const;

  DriverOptions options_;
  std::unique_ptr<TemporaryFolder> temporaryFolder_;
  std::unique_ptr<platform::Engine> engine_;
  std::unique_ptr<IApplication> app_;
  std::unique_ptr<Fiber> fiber_;
  std::vector<std::function<void()>> posted_;
  std::function<void()> watch_;
  bool quitting_ = false;

  std::vector<platform::DrawnText> texts_;
  std::vector<platform::DrawnBox> boxes_;
  std::vector<std::string> typed_;
  std::set<std::string> untranslated_;
  int drawCalls_ = 0;
  int errorsAtStart_ = 0;
  int forgivenErrors_ = 0;
  int monkeyRuns_ = 0;
};

}  // namespace vomel
