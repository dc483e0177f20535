/*
 * Turns lines of text into calls on a Driver and writes the answers to a stream. Run feeds each
 * input line to Execute, which cuts off the comment, looks up the first word in commands_ and
 * hands the remaining words to the stored handler through an Arguments object. The constructor
 * fills that table with lambdas that parse their arguments and then act on driver_. Handlers
 * report trouble by throwing, and Execute turns the exception into the closing line of the answer,
 * so the handlers here write neither "ok" nor "error".
 */
#include "drive/script.h"

#include <algorithm>
#include <charconv>
#include <istream>
#include <ostream>
#include <utility>

#include "drive/driver.h"
#include "framework/core/exceptions.h"

namespace vomel {
namespace {

// The carriage return counts as blank because std::getline strips only the newline, so a script
// with CRLF line ends would otherwise keep one on its last argument.
constexpr std::string_view BLANKS = " \t\r";

/// Tells a badly written command from one that failed, so that the answer can show the usage.
class UsageError : public DriverError {
 public:
  using DriverError::DriverError;
};

std::string_view Trim(std::string_view text) {
  const size_t begin = text.find_first_not_of(BLANKS);
  if (begin == std::string_view::npos) return {};
  // A character that is not blank exists here, so the second search cannot fail. The result is a
  // view into the caller's text, not a copy.
  return text.substr(begin, text.find_last_not_of(BLANKS) - begin + 1);
}

/// A "#" inside a word is part of it.
std::string_view WithoutComment(std::string_view line) {
  // Searching on from a "#" inside a word lets "click-text a#b # note" become "click-text a#b ",
  // while testing for position 0 first keeps line[at - 1] in range.
  for (size_t at = line.find('#'); at != std::string_view::npos; at = line.find('#', at + 1)) {
    if (at == 0 || BLANKS.find(line[at - 1]) != std::string_view::npos) return line.substr(0, at);
  }
  return line;
}

int ParseInt(std::string_view text) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto parsed = std::from_chars(text.data(), end, value);
  // The whole text must be used up, so "12x" is refused, as are an empty text, a leading "+" and a
  // value too large for int.
  if (parsed.ec != std::errc() || parsed.ptr != end) throw UsageError("\"" + std::string(text) + "\" is not a number");
  return value;
}

/// Keeps the protocol at one line for each item.
std::string OneLine(std::string text) {
  std::ranges::replace(text, '\n', ' ');
  return text;
}

}  // namespace

// Holds a view, so the text must outlive this object. rest_ stays trimmed at both ends, which lets
// IsEmpty mean that no argument is left and lets Word start at a word.
Arguments::Arguments(std::string_view text) : rest_(Trim(text)) {}

std::string Arguments::Word() {
  if (IsEmpty()) throw UsageError("an argument is missing");
  const std::string_view word = rest_.substr(0, rest_.find_first_of(BLANKS));
  rest_ = Trim(rest_.substr(word.size()));
  return std::string(word);
}

int Arguments::Int() { return ParseInt(Word()); }

int Arguments::Count() {
  const int count = Int();
  if (count < 0) throw UsageError("a count cannot be negative");
  return count;
}

Arguments::Size Arguments::WidthByHeight() {
  const std::string word = Word();
  const size_t cross = word.find('x');
  if (cross == std::string::npos) throw UsageError("\"" + word + "\" is not a size such as 480x657");
  // Splits at the first "x", so "480x657" gives 480 and 657. In "480x" the second part is empty
  // and in "1x2x3" it is "2x3", and ParseInt refuses both.
  return {ParseInt(word.substr(0, cross)), ParseInt(word.substr(cross + 1))};
}

// Emptying rest_ in the same step means that a later End passes.
std::string Arguments::Rest() { return std::string(std::exchange(rest_, {})); }

std::string Arguments::Text() {
  if (IsEmpty()) throw UsageError("an argument is missing");
  return Rest();
}

void Arguments::End() const {
  if (!IsEmpty()) throw UsageError("unexpected \"" + std::string(rest_) + "\"");
}

Script::Script(Driver& driver) : driver_(driver) {
  AddTimeCommands();
  AddInputCommands();
  AddWindowCommands();
  AddLookingCommands();
  // The table is read when the command runs, so commands added after construction are listed too,
  // in the map's order by name.
  AddCommand("help", [this](Arguments& args, std::ostream& out) {
    args.End();
    for (const auto& [name, entry] : commands_) out << entry.usage << '\n';
  });
}

void Script::AddCommand(const std::string& usage, Command command) {
  // The first word of the usage becomes the key, so "key NAME [N]" is found under "key". Adding a
  // name again replaces its earlier entry.
  commands_[Arguments(usage).Word()] = {usage, std::move(command)};
}

bool Script::Execute(std::string_view line, std::ostream& out) {
  Arguments args(WithoutComment(line));
  if (args.IsEmpty()) return true;

  const std::string name = args.Word();
  const auto found = commands_.find(name);
  std::string why;
  try {
    // Must not be a UsageError: that handler reads found->second, and here found is the end of the
    // map.
    if (found == commands_.end()) throw DriverError("unknown command \"" + name + R"("; try "help")");
    found->second.command(args, out);
    // std::endl also flushes, so whoever waits at the other end of the stream gets the answer
    // before the next line is read.
    out << "ok" << std::endl;
    return true;
  } catch (const UsageError& e) {
    // Caught ahead of DriverError, its base class, which would otherwise take it and lose the
    // usage.
    why = std::string(e.what()) + "; usage: " + found->second.usage;
  } catch (const DriverError& e) {
    why = e.what();
  } catch (const std::exception& e) {
    why = ExceptionText(e).ToUtf8();
  }
  out << "error: " << OneLine(why) << std::endl;
  return false;
}

bool Script::Run(std::istream& in, std::ostream& out) {
  bool passed = true;
  // Execute stands on the left of && so that it still runs once passed is false.
  for (std::string line; std::getline(in, line);) passed = Execute(line, out) && passed;
  return passed && driver_.UnforgivenErrors() == 0;
}

void Script::AddTimeCommands() {
  AddCommand("frames N", [this](Arguments& args, std::ostream&) {
    const int count = args.Count();
    args.End();
    driver_.Frames(count);
  });
  AddCommand("until-text TEXT", [this](Arguments& args, std::ostream&) { driver_.UntilText(args.Text()); });
  AddCommand("until-form NAME", [this](Arguments& args, std::ostream&) { driver_.UntilForm(args.Text()); });
  AddCommand("until-quit", [this](Arguments& args, std::ostream&) {
    args.End();
    driver_.Until([this] { return !driver_.IsRunning(); }, "the end of the game");
  });
}

void Script::AddInputCommands() {
  AddCommand("key NAME [N]", [this](Arguments& args, std::ostream&) {
    const std::string name = args.Word();
    // Without a number the key is given 1 frame.
    const int frames = args.IsEmpty() ? 1 : args.Count();
    args.End();
    driver_.Key(name, frames);
  });
  AddCommand("click X Y", [this](Arguments& args, std::ostream&) {
    const int x = args.Int();
    const int y = args.Int();
    args.End();
    driver_.Click(x, y);
  });
  AddCommand("drag X Y X2 Y2", [this](Arguments& args, std::ostream&) {
    const int x = args.Int();
    const int y = args.Int();
    const int toX = args.Int();
    const int toY = args.Int();
    args.End();
    driver_.Drag(x, y, toX, toY);
  });
  AddCommand("key-until-form NAME FORM", [this](Arguments& args, std::ostream&) {
    const std::string name = args.Word();
    const std::string form = args.Text();
    // The form is tested before each press, so nothing is pressed when it is already on top. Each
    // round counts as 4 frames, and the command gives up at the first multiple of 4 above
    // PATIENCE_FRAMES.
    for (int frames = 0; !driver_.IsTopForm(form); frames += 4) {
      if (frames > Driver::PATIENCE_FRAMES) throw DriverError("gave up pressing " + name + " for the form " + form);
      driver_.Key(name);
      driver_.Frames(3);
    }
  });
  AddCommand("hold X Y N", [this](Arguments& args, std::ostream&) {
    const int x = args.Int();
    const int y = args.Int();
    const int frames = args.Int();
    args.End();
    driver_.PressMouse(x, y);
    driver_.Frames(frames);
    driver_.ReleaseMouse(x, y);
  });
  AddCommand("wheel X Y STEPS", [this](Arguments& args, std::ostream&) {
    const int x = args.Int();
    const int y = args.Int();
    const int steps = args.Int();
    args.End();
    driver_.Wheel(x, y, steps);
  });
  AddCommand("click-text TEXT", [this](Arguments& args, std::ostream&) { driver_.ClickText(args.Text()); });
  // Rest rather than Text, so typing nothing is accepted here.
  AddCommand("type TEXT", [this](Arguments& args, std::ostream&) { driver_.Type(args.Rest()); });
  AddCommand("monkey N", [this](Arguments& args, std::ostream&) {
    const int frames = args.Count();
    args.End();
    driver_.Monkey(frames);
  });
}

void Script::AddWindowCommands() {
  AddCommand("resize WxH", [this](Arguments& args, std::ostream&) {
    const Arguments::Size size = args.WidthByHeight();
    args.End();
    driver_.Resize(size.width, size.height);
  });
  AddCommand("focus on|off", [this](Arguments& args, std::ostream&) {
    const std::string state = args.Text();
    // Text takes the whole remainder, so "on now" is refused here without a call to End.
    if (state != "on" && state != "off") throw UsageError("unexpected \"" + state + "\"");
    driver_.Focus(state == "on");
  });
  AddCommand("pixels on|off", [this](Arguments& args, std::ostream&) {
    const std::string state = args.Text();
    if (state != "on" && state != "off") throw UsageError("unexpected \"" + state + "\"");
    driver_.SetPixels(state == "on");
  });
  AddCommand("close", [this](Arguments& args, std::ostream&) {
    args.End();
    driver_.Close();
  });
  AddCommand("shot FILE", [this](Arguments& args, std::ostream&) { driver_.Shot(args.Text()); });
}

void Script::AddLookingCommands() {
  AddCommand("expect-text TEXT", [this](Arguments& args, std::ostream&) { driver_.ExpectText(args.Text()); });
  AddCommand("expect-error", [this](Arguments& args, std::ostream&) {
    args.End();
    driver_.ExpectError();
  });
  AddCommand("texts", [this](Arguments& args, std::ostream& out) {
    args.End();
    for (const auto& [text, rect, line, order] : driver_.Texts()) {
      // The text comes last because it may hold spaces; a reader can split off four numbers and
      // keep the remainder.
      out << rect.x << ' ' << rect.y << ' ' << rect.width << ' ' << rect.height << ' ' << OneLine(text) << '\n';
    }
  });
  AddCommand("boxes", [this](Arguments& args, std::ostream& out) {
    args.End();
    for (const platform::DrawnBox& box : driver_.Boxes()) {
      // A box flagged both frame and mark is listed as a frame. One with a speaker at 5,6 could
      // read "10 20 30 40 balloon over 5 6".
      out << box.rect.x << ' ' << box.rect.y << ' ' << box.rect.width << ' ' << box.rect.height
          << (box.frame  ? " frame"
              : box.mark ? " mark"
                         : "");
      if (box.speaker) out << " balloon over " << box.speaker->x << ' ' << box.speaker->y;
      out << '\n';
    }
  });
  AddCommand("forms", [this](Arguments& args, std::ostream& out) {
    args.End();
    for (const std::string& form : driver_.Forms()) out << OneLine(form) << '\n';
  });
  AddCommand("untranslated", [this](Arguments& args, std::ostream& out) {
    args.End();
    for (const std::string& text : driver_.UntranslatedTexts()) out << OneLine(text) << '\n';
  });
  AddCommand("stats", [this](Arguments& args, std::ostream& out) {
    args.End();
    const DriverStats stats = driver_.Stats();
    // Each name opens with the newline that ends the line before it, giving one "name value" pair
    // a line.
    out << "frames " << stats.frames << "\ndraw_calls " << stats.drawCalls << "\ncaught_errors " << stats.caughtErrors
        << "\nuntranslated_texts " << stats.untranslatedTexts << '\n';
  });
}

}  // namespace vomel
