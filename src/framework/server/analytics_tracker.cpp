/*
 * Keeps page views as ready-made URLs in a queue that is mirrored to one preference string after
 * every change made by tracking or sending. TrackPageView appends at the end, and a single
 * background thread takes from the front, so hits leave in order. Setup has to run first, since
 * tracking does nothing until isSetup is true. The mutex guards the queue and the sending flag,
 * but it is released during the network request, so tracking does not wait for the server.
 */
#include "framework/server/analytics_tracker.h"

#include <fmt/core.h>

#include <atomic>
#include <cctype>
#include <mutex>
#include <utility>

#include "framework/android/vomel_plugin.h"
#include "framework/core/caught_errors.h"
#include "framework/core/config.h"
#include "framework/core/jlocale.h"
#include "framework/core/jrandom.h"
#include "framework/core/jthread.h"
#include "framework/core/log.h"
#include "framework/core/numbers.h"
#include "framework/core/string_util.h"
#include "framework/host/application.h"
#include "framework/host/scope_exit.h"
#include "framework/server/clock_time.h"
#include "framework/server/http.h"
#include "platform/engine/clock.h"
#include "platform/engine/preferences.h"
#include "platform/engine/settings.h"

namespace vomel::AnalyticsTracker {
namespace {

constexpr const char* PREFERENCE_KEY = "_AnalyticsTracker";

struct AnalyticsData {
  String url;
  int retry = 0;
  int64_t date = 0;
};

std::atomic<bool> isSetup = false;
std::mutex lock;  // Guards what follows.
Vector<AnalyticsData> queue;
bool sending = false;  // While a thread sends; its end is told through the clock.

JRandom& Dice() {
  static JRandom random = JRandom::Named("analytics");
  return random;
}

/// A random UUID, new for each hit.
String MakeClientId() {
  String id;
  // Each x becomes a hex digit and y one of 8, 9, a or b; the hyphens and the 4 are copied as they
  // stand.
  for (const char place : std::string_view("xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx")) {
    id += place == 'x' ? "0123456789abcdef"[Dice().NextInt(16)] : place == 'y' ? "89ab"[Dice().NextInt(4)] : place;
  }
  return id;
}

// Percent-encodes each UTF-8 byte outside letters, digits and "-._~", so that a value cannot break
// up the query: "/a b" becomes "%2Fa%20b".
String Encode(const String& text) {
  std::string encoded;
  for (const unsigned char byte : text.ToUtf8()) {
    const bool unreserved = (byte < 0x80 && std::isalnum(byte) != 0) || String("-._~").Contains(char16_t{byte});
    encoded += unreserved ? std::string(1, static_cast<char>(byte)) : fmt::format("%{:02X}", byte);
  }
  return encoded;
}

/// Call it with the lock held.
void Save() {
  String lines;
  for (const AnalyticsData& hit : queue)
    lines += (lines.IsEmpty() ? "" : "\n") + hit.url + "\t" + hit.retry + "\t" + hit.date;
  try {
    // The leading "1" keeps the string from being empty when the queue is. Setup takes an empty
    // string for the very first start and would record the installation again.
    platform::Preferences::GetInstance().SetString(PREFERENCE_KEY, "1" + lines.ToUtf8());
  } catch (const std::exception& e) {
    // A failed store is only reported; the hits stay queued in memory and can still be sent.
    ReportCaught(e, "storing page views");
  }
}

void Restore(const String& stored) {
  const std::scoped_lock locked(lock);
  for (const String& line : StringUtil::Split(stored.SubstringJ(1), "\n", true)) {
    const Vector<String> fields = StringUtil::Split(line, "\t");
    queue.Add({fields[0], JInteger::ParseInt(fields[1]), JLong::ParseLong(fields[2])});
  }
}

// Relies on Setup having set isSetup already, or TrackPageView would drop the hit. Call it without
// the lock, which TrackPageView takes itself.
void TrackInstallation() {
  const String id = platform::Settings::Get().ids.analyticsInstall;
  const String referrer = VomelPlugin::GetInstallReferrer().value_or("");
  if (!referrer.IsEmpty()) {
    TrackPageView(true, id, {"referrer", referrer});
  } else if (!Config::DEBUG) {
    TrackPageView(true, id, {"noreferrer", JLocale::GetDefault().ToString()});
  }
  const std::scoped_lock locked(lock);
  // Needed even when neither branch queued a hit: it leaves the mark that tells the next start
  // that this was not the first.
  Save();
}

bool Send(const String& url) {
  try {
    // Uses HttpObject directly, so this request does not become the one whose errors Http reports.
    // The reply is not checked: whatever the server answers, the hit counts as sent.
    HttpObject(false).Connect(url, {}, false);
    return true;
  } catch (const IOException& e) {
    Log::Info(e);
    return false;
  }
}

void Run() {
  // Also when the exit unwinds the thread out of a request, so that nothing waits for it in vain.
  const ScopeExit ended([] {
    {
      const std::scoped_lock locked(lock);
      sending = false;
    }
    platform::Clock::Notify();
  });
  // Declared after `ended` and so destroyed before it: the mutex is free again when the exit
  // handler locks it. The other way round, the thread would block on itself.
  std::unique_lock locked(lock);
  for (bool sent = true; sent && !queue.IsEmpty();) {
    // A copy, because others may append while the lock is released. The hit itself stays in front
    // meanwhile: tracking adds only at the end, and Reset waits for this thread.
    const String url = queue[0].url;
    locked.unlock();
    sent = Send(url);
    locked.lock();
    if (sent) {
      queue.RemoveElementAt(0);
    } else {
      // A failed hit keeps its place, and the loop ends, so that later hits do not overtake it.
      // The next dispatch begins with it.
      ++queue[0].retry;
    }
    Save();
  }
}

}  // namespace

void Setup() {
  // The host is tested first, so without one isSetup stays false and nothing is queued. The
  // exchange lets only one caller go on.
  if (platform::Settings::Get().hosts.analytics.empty() || isSetup.exchange(true)) return;
  try {
    const String stored = platform::Preferences::GetInstance().GetString(PREFERENCE_KEY);
    stored.IsEmpty() ? TrackInstallation() : Restore(stored);
    DispatchPageView();
  } catch (const std::exception& e) {
    ReportCaught(e, "restoring page views");
  }
}

void TrackPageView(bool packageName, const String& id, const Vector<String>& p) {
  if (!isSetup) return;
  String path;
  // Puts "/" before each part, except a first part that brings its own: both {"a", "b"} and {"/a",
  // "b"} give "/a/b".
  for (const String& part : p) path += (path.IsEmpty() && part.StartsWith("/") ? "" : "/") + part;
  if (path.IsEmpty()) path = "/";
  if (packageName) path = "/" + IApplication::GetCurrentApp()->GetPackageName() + path;

  const auto& hosts = platform::Settings::Get().hosts;
  const String endpoint = String(hosts.analytics) + (hosts.analytics.ends_with('/') ? "collect" : "/collect");
  const String page = "&t=pageview&dl=" + Encode(hosts.portal) + "&an=" + GetApplicationName() + "&dp=" + Encode(path);
  const int64_t now = ClockTime::GetTime();

  // Held from here on for the random numbers too, so that threads take turns at the shared
  // generator.
  const std::scoped_lock locked(lock);
  const String client = MakeClientId();
  queue.Add({endpoint + "?&v=1&tid=" + id + "&cid=" + client + page + "&z=" + Dice().NextInt(), 0, now});
  Save();
}

void DispatchPageView() {
  // The exchange comes last, so `sending` turns true only when a thread is about to start. If it
  // were set for an empty queue, Reset would wait for a thread that does not exist.
  if (const std::scoped_lock locked(lock); queue.IsEmpty() || Config::ULVEX_EDITOR || std::exchange(sending, true))
    return;
  JThread(Run).Start();
}

void Reset() {
  // On the clock: on the driver's, the sending thread gets its turns only while this one waits there.
  platform::Clock::WaitUntil([] {
    const std::scoped_lock locked(lock);
    return !sending;
  });
  const std::scoped_lock locked(lock);
  // Only memory is cleared. The stored string remains, and the next Setup restores the queue from
  // it.
  queue.RemoveAllElements();
  isSetup = false;
}

String GetApplicationName() {
  const String package = IApplication::GetCurrentApp()->GetPackageName();
  return package.SubstringJ(package.LastIndexOf('.') + 1);
}

}  // namespace vomel::AnalyticsTracker
