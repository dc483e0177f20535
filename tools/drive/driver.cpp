/*
 * Runs an application's main loop inside a fiber, so that a test or tool can advance it frame by
 * frame from ordinary code. `Frames` resumes the fiber, the loop runs until it calls `FrameEnded`,
 * and that records what was drawn and suspends again. Input methods feed synthetic events between
 * frames, and queries answer from the last recorded frame. Clock, random seed, data folder and
 * error count are shared by the process, which is why the constructor sets them in a fixed order
 * before it creates the application.
 */
#include "drive/driver.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <typeinfo>
#include <utility>

#include "drive/fiber.h"
#include "drive/monkey.h"
#include "framework/core/caught_errors.h"
#include "framework/core/exceptions.h"
#include "framework/core/jrandom.h"
#include "framework/host/form_manager_base.h"
#include "platform/device/overlay.h"
#include "platform/engine/clock.h"
#include "platform/engine/engine.h"
#include "platform/engine/gpu.h"
#include "platform/engine/paths.h"
#include "platform/engine/settings.h"
#include "platform/engine/synthetic_input.h"

namespace vomel {
namespace {

namespace input = platform::synthetic_input;

/// The mouse is polled in one frame, and what was polled is dispatched in the next.
constexpr int POINTER_FRAMES = 2;
constexpr int DRAG_STEPS = 5;
/// A wheel's pinch ends half a second after its last step.
constexpr int WHEEL_REST_FRAMES = 12;
constexpr size_t DESCRIBED_TEXTS = 30;

// The names that callers use, on the left, and the keyboard keys they stand for.
constexpr std::pair<std::string_view, const char*> KEYS[] = {
    {"up", "Up"},         {"down", "Down"},      {"left", "Left"},         {"right", "Right"},
    {"select", "Return"}, {"soft1", "A"},        {"soft2", "S"},           {"escape", "Escape"},
    {"tab", "Tab"},       {"pound", "Keypad /"}, {"asterisk", "Keypad *"}, {"0", "Keypad 0"},
    {"1", "Keypad 1"},    {"2", "Keypad 2"},     {"3", "Keypad 3"},        {"4", "Keypad 4"},
    {"5", "Keypad 5"},    {"6", "Keypad 6"},     {"7", "Keypad 7"},        {"8", "Keypad 8"},
    {"9", "Keypad 9"},
};

std::string Quoted(std::string_view text) { return '"' + std::string(text) + '"'; }

const char* KeyboardKey(std::string_view name) {
  for (const auto& [ours, keyboard] : KEYS) {
    if (ours == name) return keyboard;
  }
  throw DriverError("no key is named " + Quoted(name));
}

void Tap(const char* keyboardKey, bool withControl = false) {
  input::Key(keyboardKey, true, withControl);
  input::Key(keyboardKey, false, withControl);
}

/// The middle dot and the long dash are left out: translations use them as bullets and rules.
bool IsKanaOrKanji(char16_t c) {
  const auto within = [c](char16_t first, char16_t last) { return first <= c && c <= last; };
  // The full-width katakana range ends just before the dot and the dash, while the half-width dash
  // lies inside its range and has to be excluded by itself.
  return within(u'ぁ', u'ゖ') || within(u'ァ', u'ヺ') || within(u'一', u'\u9FFF') || (within(u'ｦ', u'ﾝ') && c != u'ｰ');
}

bool IsUntranslated(const std::string& drawn, const std::vector<std::string>& typed) {
  if (std::ranges::all_of(drawn, [](unsigned char c) { return c < 0x80; })) return false;
  String text = drawn;
  for (const std::string& own : typed) {
    // A long name may be drawn in pieces, or cut short.
    if (own.find(drawn) != std::string::npos) return false;
    // What the player typed is not the game's text: with "太郎" typed, "太郎 Lv 3" leaves " Lv 3",
    // which counts as translated.
    text = text.ReplaceAll(own, "");
  }
  return std::ranges::any_of(text, IsKanaOrKanji);
}

// Finds `words` where no letter, digit or underscore touches it: "Shop" is found in "[Shop]" but
// not in "ShopMenu". After a rejected match the search goes on one character later.
bool ContainsWords(std::string_view text, std::string_view words) {
  const auto inWord = [&](size_t at) {
    return at < text.size() && (std::isalnum(static_cast<unsigned char>(text[at])) != 0 || text[at] == '_');
  };
  for (size_t at = text.find(words); at != std::string_view::npos; at = text.find(words, at + 1)) {
    if ((at == 0 || !inWord(at - 1)) && !inWord(at + words.size())) return true;
  }
  return false;
}

/// Mesa's software rasteriser lets the drawing thread free a fence while the rasteriser's own thread is still
/// signalling it, which then writes into the freed memory now and then. Rasterising in the calling thread leaves no
/// such thread, and a driver, one of many processes side by side, loses nothing by it. Read when the first context is
/// made.
void RasteriseInTheCallingThread() { setenv("LP_NUM_THREADS", "0", 0); }

void RequireWindowSize(int width, int height) {
  using platform::Bitmap;
  using platform::window::MIN_HEIGHT;
  using platform::window::MIN_WIDTH;
  if (width >= MIN_WIDTH && height >= MIN_HEIGHT && std::max(width, height) <= Bitmap::MAX_SIDE) return;
  throw DriverError("a window is from " + std::to_string(MIN_WIDTH) + "x" + std::to_string(MIN_HEIGHT) + " to " +
                    std::to_string(Bitmap::MAX_SIDE) + " pixels a side");
}

}  // namespace

class Driver::TemporaryFolder {
 public:
  TemporaryFolder() : path_((std::filesystem::temp_directory_path() / "orvanta-XXXXXX").string()) {
    if (mkdtemp(path_.data()) == nullptr) throw DriverError("cannot create " + path_);
  }
  ~TemporaryFolder() {
    // An error code instead of an exception, since this runs in a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

Driver::Driver(const Factory& create, DriverOptions options)
    : options_(std::move(options)), errorsAtStart_(CaughtErrorCount()) {
  // Checked first, so that a bad size fails before any process-wide setting is changed.
  RequireWindowSize(options_.width, options_.height);
  if (options_.dataDir.empty()) {
    temporaryFolder_ = std::make_unique<TemporaryFolder>();
    options_.dataDir = temporaryFolder_->Path();
  }
  platform::paths::SetDataFolder(options_.dataDir);
  platform::Settings::Get();
  platform::Clock::UseVirtualTime();
  JRandom::SetMasterSeed(options_.seed);
  // Has to come before the engine, which makes the graphics context.
  RasteriseInTheCallingThread();
  engine_ = std::make_unique<platform::Engine>(
      platform::window::Options{.width = options_.width, .height = options_.height, .headless = !options_.window});
  platform::gpu::SetPixelsEnabled(options_.pixels);

  app_ = create();
  fiber_ = std::make_unique<Fiber>([this] { platform::loop::Run(*app_, this); });
  // Control comes back when the fiber first suspends, or when the loop ends.
  fiber_->Resume();
}

Driver::~Driver() {
  // An exception must not leave a destructor, so it is reported as a caught error instead.
  try {
    Quit();
  } catch (const std::exception& e) {
    ReportCaught(e, "quitting");
  }
}

void Driver::FrameEnded() {
  // A dialog opened straight from test code would run its loop outside the fiber, where there is
  // nothing to suspend.
  if (!fiber_->IsInside()) throw DriverError("a blocking dialog must be opened through Driver::Post");
  RecordFrame();
  // While quitting, the loop goes on without stopping here, so that a single `Resume` can carry it
  // to its end.
  if (!quitting_) fiber_->Suspend();
  // Reached on the next resume, so posted actions run inside the fiber and before the next frame.
  // While a modal loop is running, the rest stay queued.
  while (!posted_.empty() && !platform::loop::IsModal()) {
    // Taken off the queue before the call, because an action that opens a dialog runs frames of
    // its own and comes back into this method.
    const std::function<void()> action = std::move(posted_.front());
    posted_.erase(posted_.begin());
    action();
  }
}

// Keeps the frame's results, so that they can be queried while the fiber is suspended. The watcher
// runs last and sees them up to date.
void Driver::RecordFrame() {
  texts_ = platform::DrawnTexts();
  boxes_ = platform::DrawnBoxes();
  drawCalls_ = platform::gpu::GetStats().draw_calls;
  for (const platform::DrawnText& drawn : texts_) {
    if (IsUntranslated(drawn.text, typed_)) untranslated_.insert(drawn.text);
  }
  if (watch_) watch_();
}

bool Driver::IsRunning() const { return !fiber_->HasEnded(); }

void Driver::RequireRunning() const {
  if (!IsRunning()) throw DriverError("the game has ended");
}

void Driver::Quit() {
  // The flag and the empty queue have to be in place before the resume: otherwise the fiber would
  // suspend again at the next frame, or a posted action could open another dialog.
  quitting_ = true;
  posted_.clear();
  platform::loop::Abort();
  fiber_->Resume();
}

// Sends the window's close event and gives the application a frame to react, whereas `Quit` aborts
// the loop.
void Driver::Close() {
  RequireRunning();
  input::CloseWindow();
  Frames();
}

void Driver::Frames(int count) {
  if (fiber_->IsInside()) throw DriverError("the application cannot run frames of itself");
  // Stops early without an error when the game ends; callers that mind check `IsRunning`
  // afterwards.
  for (int i = 0; i < count && IsRunning(); ++i) fiber_->Resume();
}

// The condition is tested before a frame is run, so one that already holds costs nothing, and one
// met by the game's last frame still counts. With a limit of 3 it is tested after 0, 1, 2 and 3
// frames before this gives up.
void Driver::Until(const std::function<bool()>& condition, const std::string& what, int limit) {
  for (int frames = 0; !condition(); ++frames) {
    if (!IsRunning()) throw DriverError("the game ended before " + what);
    if (frames == limit) {
      throw DriverError("gave up on " + what + " after " + std::to_string(limit) + " frames; " + DescribeScreen());
    }
    Frames();
  }
}

void Driver::UntilText(std::string_view text) {
  Until([&] { return HasText(text); }, "the text " + Quoted(text));
}

void Driver::UntilForm(std::string_view name) {
  Until([&] { return IsTopForm(name); }, "the form " + Quoted(name));
}

// The action waits for the next resume, so the caller has to run a frame before it takes effect.
void Driver::Post(std::function<void()> action) {
  RequireRunning();
  posted_.push_back(std::move(action));
}

void Driver::PressKey(std::string_view name) {
  RequireRunning();
  input::Key(KeyboardKey(name), true);
}

// Unlike a press, a release does not require a running game: in `Key` and `Click` the press itself
// may have ended it.
void Driver::ReleaseKey(std::string_view name) { input::Key(KeyboardKey(name), false); }
void Driver::MoveMouse(int x, int y) { input::MoveMouse(x, y); }

void Driver::PressMouse(int x, int y) {
  RequireRunning();
  input::LeftButton(x, y, true);
}

void Driver::ReleaseMouse(int x, int y) { input::LeftButton(x, y, false); }

void Driver::Key(std::string_view name, int frames) {
  PressKey(name);
  Frames(frames);
  ReleaseKey(name);
  Frames();
}

void Driver::Click(int x, int y) {
  PressMouse(x, y);
  Frames();
  ReleaseMouse(x, y);
  Frames(POINTER_FRAMES);
}

// Clicks the middle of the match that was drawn last: a rectangle at x 100 with width 40 is
// clicked at 120.
void Driver::ClickText(std::string_view text) {
  ExpectText(text);
  const platform::TextRect rect = FindText(text)->rect;
  Click(rect.x + rect.width / 2, rect.y + rect.height / 2);
}

void Driver::Drag(int x, int y, int toX, int toY) {
  PressMouse(x, y);
  Frames();
  for (int step = 1; step <= DRAG_STEPS; ++step) {
    // Multiplying before dividing makes the last step land exactly on the target: from 10 to 21
    // the positions are 12, 14, 16, 18 and 21.
    MoveMouse(x + (toX - x) * step / DRAG_STEPS, y + (toY - y) * step / DRAG_STEPS);
    Frames();
  }
  ReleaseMouse(toX, toY);
  Frames(POINTER_FRAMES);
}

void Driver::Wheel(int x, int y, int steps) {
  RequireRunning();
  MoveMouse(x, y);
  for (int step = 0; step < std::abs(steps); ++step) {
    // One notch per frame, with the sign of `steps` giving the direction: -3 sends -1 three times.
    input::Wheel(steps > 0 ? 1 : -1);
    Frames();
  }
  Frames(WHEEL_REST_FRAMES);
}

void Driver::Type(const std::string& text) {
  RequireRunning();
  if (!platform::overlay::IsTextPanelOpen()) throw DriverError("no text panel is open; " + DescribeScreen());
  // Remembered before the text goes in, since the frames run by `Key` may already draw it and
  // would count it as untranslated.
  if (!text.empty()) typed_.push_back(text);
  // Selects the panel's present content and deletes it, so that the new text replaces it.
  Tap("A", true);
  Tap("Backspace");
  input::Text(text);
  Key("select");
}

void Driver::Monkey(int frames) {
  RequireRunning();
  // Successive runs use successive seeds, so they differ from one another yet repeat when the
  // driver starts with the same seed: 7, then 8, then 9.
  PlayAtRandom(*this, options_.seed + monkeyRuns_++, frames);
  if (!IsRunning()) throw DriverError("the game ended under the monkey");
}

void Driver::Resize(int width, int height) {
  RequireRunning();
  RequireWindowSize(width, height);
  platform::window::Resize(width, height);
  Frames();
}

void Driver::Focus(bool focused) {
  RequireRunning();
  platform::loop::PostFocus(focused);
  Frames();
}

void Driver::SetPixels(bool enabled) {
  // Kept in step with the graphics setting, because `Screen` decides by this option.
  options_.pixels = enabled;
  platform::gpu::SetPixelsEnabled(enabled);
}

// Searches backwards, so that of several matches the one drawn last, on top, wins. The pointer
// leads into `texts_` and holds until the next frame is recorded.
const platform::DrawnText* Driver::FindText(std::string_view text) const {
  const auto found = std::find_if(texts_.rbegin(), texts_.rend(), [text](const platform::DrawnText& drawn) {
    return drawn.text.find(text) != std::string::npos;
  });
  return found != texts_.rend() ? &*found : nullptr;
}

void Driver::ExpectText(std::string_view text) const {
  if (!HasText(text)) throw DriverError("the text " + Quoted(text) + " is not drawn; " + DescribeScreen());
}

std::string Driver::DescribeScreen() const {
  std::string description = "forms:";
  for (const std::string& form : Forms()) description += " [" + form + "]";
  description += "; texts:";
  // The topmost are the likeliest to explain a failure.
  const size_t first = texts_.size() - std::min(texts_.size(), DESCRIBED_TEXTS);
  // With 42 texts `first` is 12 and the last 30 are listed; with 5 it is 0.
  if (first > 0) description += " ...";
  for (size_t i = first; i < texts_.size(); ++i) description += " " + Quoted(texts_[i].text);
  return description;
}

std::vector<std::string> Driver::Forms() const {
  std::vector<std::string> names;
  if (const FormManagerBase* manager = app_->GetFormManager()) {
    for (const FormPtr& form : manager->GetForms()) names.push_back(form->ToString().ToUtf8());
  }
  return names;
}

// While the manager is changing forms no name matches, so waiting for a form lasts until the
// change is over. A name matches either the form's class or whole words of its description.
bool Driver::IsTopForm(std::string_view name) const {
  const FormManagerBase* manager = app_->GetFormManager();
  const FormPtr top = manager != nullptr && !manager->IsFormChanging() ? manager->GetTopForm() : nullptr;
  if (top == nullptr || !top->IsAlive()) return false;
  const FormBase& form = *top;
  return ShortTypeName(typeid(form)) == String(name) || ContainsWords(form.ToString().ToUtf8(), name);
}

bool Driver::IsDialogOpen() const { return platform::overlay::IsOpen(); }

platform::Bitmap Driver::Screen() const {
  if (!options_.pixels) throw DriverError("there is no picture while pixels are off");
  return platform::gpu::ReadScreen();
}

void Driver::Shot(const std::string& file) const { platform::WritePng(Screen(), file); }

DriverStats Driver::Stats() const {
  // The error count belongs to the process, so the count taken at construction is subtracted to
  // leave out errors from before this driver.
  return {.frames = platform::loop::FrameCount(),
          .drawCalls = drawCalls_,
          .caughtErrors = CaughtErrorCount() - errorsAtStart_,
          .untranslatedTexts = static_cast<int>(untranslated_.size())};
}

int Driver::UnforgivenErrors() const { return Stats().caughtErrors - forgivenErrors_; }

// Forgives what has been caught so far, not what comes later: after two errors and this call, a
// third leaves one unforgiven. It throws when there is nothing new to forgive, so an expected
// error that did not happen is noticed.
void Driver::ExpectError() {
  if (UnforgivenErrors() == 0) throw DriverError("no error was caught");
  forgivenErrors_ = Stats().caughtErrors;
}

}  // namespace vomel
