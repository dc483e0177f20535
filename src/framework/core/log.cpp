/*
 * Builds log lines, prints them, passes error lines to one listener and keeps the draw-call
 * counts. Info returns the line it made even when printing is off, and Error hands that result to
 * TellListener, so the listener does not depend on the print switch. The listener pointer is
 * atomic, whereas the counts have no lock.
 */
#include "framework/core/log.h"

#include <atomic>

#include "framework/core/config.h"
#include "framework/core/exceptions.h"
#include "platform/engine/debug_log.h"

namespace vomel::Log {
namespace {

std::atomic<LogListener*> currentListener = nullptr;
DrawCallLog drawCallLog;

String WithoutSuffix(const String& name, const String& suffix) {
  return name.EndsWith(suffix) ? name.SubstringJ(0, name.Length() - suffix.Length()) : name;
}

String TellListener(String line) {
  // The pointer is read once, so a SetListener(nullptr) between the test and the call does no harm
  // here. The log does not own the listener, which must outlive a call already under way.
  if (LogListener* listener = currentListener) listener->OnRecvLog(line);
  return line;
}

String ImageLabel(const String& imageName) { return imageName.IsEmpty() ? "unknown" : imageName; }

/// The error's name, then ":" and the text when there is one.
String GetThrowableLog(const String& text, const std::exception& t) {
  return text.IsEmpty() ? GetThrowableName(t) : GetThrowableName(t) + ":" + text;
}

}  // namespace

void Println(const String& text) {
  if (Config::PRINT) platform::DebugLog(text.ToUtf8());
}

String Info(const String& text) {
  Println(text);
  return text;
}

String Info(const String& text, const std::exception& t) {
  String line = Info(GetThrowableLog(text, t));
  // Prints the full error text as a second entry; the returned line holds just the name and the
  // caller's text.
  Info(t);
  return line;
}

String Info(const std::exception& t) {
  Println(ExceptionText(t));
  return {};
}

String Error(const String& text) { return TellListener(Info(text)); }

String Error(const String& text, const std::exception& t) { return TellListener(Info(text, t)); }

void SetListener(LogListener* listener) { currentListener = listener; }

String GetThrowableName(const std::exception& t) {
  // "Exception" goes first and "Error" second, so "IOException" becomes "IO" and a name ending in
  // "ErrorException" loses both.
  return WithoutSuffix(WithoutSuffix(ExceptionTypeName(t), "Exception"), "Error");
}

void AddLogDrawCall(const String& name, int count) {
  // A linear search keeps the order of first appearance: 2 and then 3 under one name make a single
  // entry of 5.
  for (auto& [loggedName, total] : drawCallLog) {
    if (loggedName != name) continue;
    total += count;
    return;
  }
  drawCallLog.Add({name, count});
}

void AddLogImageDrawCall(const String& imageName, int count) { AddLogDrawCall(ImageLabel(imageName), count); }

void AddLogMaterialDrawCall(int renderQueue, const String& shaderName, const String* imageName, int count) {
  const String material = String::ValueOf(renderQueue) + " " + shaderName;
  // Queue 3000 with shader "UI" gives "3000 UI" for a null image and "3000 UI : unknown" for an
  // empty name.
  AddLogDrawCall(imageName != nullptr ? material + " : " + ImageLabel(*imageName) : material, count);
}

DrawCallLog& EndLogDrawCall() {
  IsLoggingDrawCall = false;
  // The caller gets the live list, not a copy. AddLogDrawCall does not look at the flag, so later
  // calls still add to it.
  return drawCallLog;
}

}  // namespace vomel::Log
