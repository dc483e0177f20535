#pragma once

#include <functional>
#include <iosfwd>
#include <map>
#include <string>
#include <string_view>

namespace vomel {

class Driver;

/// What follows a command's name, taken from the left. Whatever is missing or malformed throws DriverError.
class Arguments {
 public:
  struct Size {
    int width;
    int height;
  };

  explicit Arguments(std::string_view text);

  bool IsEmpty() const { return rest_.empty(); }
  std::string Word();
  int Int();
  /// A number that is not negative.
  int Count();
  /// Written as 480x657.
  Size WidthByHeight();
  /// All that is left, spaces included. It may be empty; Text may not.
  std::string Rest();
  std::string Text();
  /// Throws unless everything has been taken.
  void End() const;

 private:
  std::string_view rest_;
};

/// Works a Driver from text, one command a line.
class Script {
 public:
  /// Writes its answer's lines to `out`, and throws to fail. It should call `args.End()` before it acts.
  using Command = std::function<void(Arguments& args, std::ostream& out)>;

  /// Knows the commands that suit any application.
  explicit Script(Driver& driver);

  Driver& GetDriver() const { return driver_; }

  /// Adds a command. `usage` is its name followed by its arguments, such as "expect NAME VALUE".
  void AddCommand(const std::string& usage, Command command);

  /// Runs one line and ends the answer with "ok" or "error: why". Blank lines and comments get no answer.
  /// False when the command failed.
  bool Execute(std::string_view line, std::ostream& out);

  /// Runs every line, going on after a failure. False when a command failed or a caught error was not forgiven.
  bool Run(std::istream& in, std::ostream& out);

 private:
  struct Entry {
    std::string usage;
    Command command;
  };

  void AddTimeCommands();
  void AddInputCommands();
  void AddWindowCommands();
  void AddLookingCommands();

  Driver& driver_;
  std::map<std::string, Entry> commands_;
};

}  // namespace vomel
