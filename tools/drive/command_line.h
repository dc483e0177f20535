#pragma once

// The `main` of the driver's command-line programs.

#include <cstdlib>
#include <exception>
#include <iostream>
#include <span>

namespace vomel {

/// The exit status of a command line that could not be read.
constexpr int EXIT_USAGE = 2;

/// Reads the command line with `parse`, prints `help` when it asks for help, and otherwise returns what `run` returns.
/// An error is printed after the program's name: a command line that cannot be read exits with `EXIT_USAGE`, a failed
/// run with `EXIT_FAILURE`.
template <typename Line, typename Parse, typename Run>
int RunCommandLine(const char* program, int argc, char** argv, Parse parse, const char* help, Run run) {
  Line line;
  try {
    line = parse(std::span<char*>(argv, static_cast<size_t>(argc)));
  } catch (const std::exception& e) {
    std::cerr << program << ": " << e.what() << "; try --help\n";
    return EXIT_USAGE;
  }
  if (line.help) {
    std::cout << help;
    return EXIT_SUCCESS;
  }
  try {
    return run(line);
  } catch (const std::exception& e) {
    std::cerr << program << ": " << e.what() << '\n';
    return EXIT_FAILURE;
  }
}

}  // namespace vomel
