#pragma once

#include <exception>
#include <utility>

#include "framework/core/string.h"
#include "framework/core/vector.h"

namespace vomel {

class LogListener {
 public:
  virtual ~LogListener() = default;
  virtual void OnRecvLog(const String& log) = 0;
};

/// The log, which prints only while `Config::PRINT` is on. Any thread may write to it. An error that the caller
/// survives goes to `ReportCaught` instead, which also counts it.
namespace Log {

void Println(const String& text);

/// These return the line: the text, after the error's name and ":" when there is an error ("IO:text").
String Info(const String& text);
String Info(const String& text, const std::exception& t);
/// Prints only the error, and returns the empty text.
String Info(const std::exception& t);
/// As `Info`, and hands the line to the listener even when nothing is printed.
String Error(const String& text);
String Error(const String& text, const std::exception& t);

/// Null for none.
void SetListener(LogListener* listener);

/// The error's type name without "Exception" or "Error" at its end.
String GetThrowableName(const std::exception& t);

// Draw-call accounting, for the UI thread. A developer turns it on in the debugger.

/// Counts by name, in the order of first appearance.
using DrawCallLog = Vector<std::pair<String, int>>;

inline bool IsLoggingDrawCall = false;

void AddLogDrawCall(const String& name, int count);
/// Counts under the image's name, or "unknown" for an empty one.
void AddLogImageDrawCall(const String& imageName, int count);
/// Counts under "queue shader : image"; `imageName` is null for a material without an image.
void AddLogMaterialDrawCall(int renderQueue, const String& shaderName, const String* imageName, int count);
/// Turns the accounting off. The counts stay.
DrawCallLog& EndLogDrawCall();

}  // namespace Log
}  // namespace vomel
