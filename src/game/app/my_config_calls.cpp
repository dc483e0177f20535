// The game's own requests: the gateway script, the rankings and the access counters.

#include "framework/core/encode_util.h"
#include "framework/core/encrypter.h"
#include "framework/core/jrandom.h"
#include "framework/core/jstring.h"
#include "framework/core/jthread.h"
#include "framework/core/log.h"
#include "framework/core/numbers.h"
#include "framework/core/string_util.h"
#include "framework/core/url_coding.h"
#include "framework/host/application.h"
#include "framework/lang/language.h"
#include "framework/server/http.h"
#include "game/app/analytics.h"
#include "game/app/my_config.h"

namespace orvanta {
namespace {

constexpr const char* REFUSAL = "NG";

// The low byte comes first: 0x41, 0x30 becomes U+3041. An odd byte at the end is dropped.
String FromUtf16LittleEndian(const Bytes& bytes) {
  String text;
  for (int i = 0; i + 1 < bytes.Size(); i += 2) text += static_cast<char16_t>(bytes[i] | bytes[i + 1] << 8);
  return text;
}

// Gives nothing alike for a score of zero or less, for a failed connection and for a reply that
// contains the refusal mark anywhere. Exceptions other than IOException pass through to the
// caller.
std::optional<String> SendRankScore(const String& script, int64_t score) {
  if (score <= 0) return std::nullopt;
  try {
    const String url = MyConfig::URL_RANK + script + "?" + MyConfig::URL_NEW_HOST;
    const String reply = FromUtf16LittleEndian(Http::Connect(url, EncodeUtil::LongToByteAry(score, true), false));
    if (!reply.Contains(REFUSAL)) return reply;
  } catch (const IOException& e) {
    Log::Info(e);
  }
  return std::nullopt;
}

// An access is lost without notice when another gateway request is running, since ConnectPHP then
// gives nothing and no retry follows.
void CountAtGateway(const String& name) {
  try {
    MyConfig::ConnectPHP(MyConfig::PHP_MODE_COUNTER, name);
  } catch (const IOException& e) {
    Log::Info(e);
  }
}

// The full state counts in both places, the PHP state only at the gateway, and the analytics state
// only as a page view.
void Count(const String& directory, const String& title, int state) {
  const bool english = Language::English();
  if (state != MyConfig::COUNT_STATE_PHP) {
    const String path = String(Config::DEBUG ? "debug/" : "") + (english ? "en/" : "ja/") + directory + "/" + title;
    analytics::TrackPageView(true, {path});
  }
  if (state == MyConfig::COUNT_STATE_ANALYTICS) return;
  // The gateway name leaves out the directory and marks English but not Japanese. In a debug
  // build, title "x" in "shop" is tracked as "debug/en/shop/x" and counted as "debug_en_x".
  const String name = String(Config::DEBUG ? "debug_" : "") + (english ? "en_" : "") + title;
  if (IApplication::GetCurrentApp()->CheckUiThread()) {
    // The request blocks, so the UI thread hands it over. The lambda copies `name`, because the
    // thread may outlive this call.
    JThread([name] { CountAtGateway(name); }).Start();
  } else {
    CountAtGateway(name);
  }
}

}  // namespace

std::optional<Bytes> MyConfig::ConnectPHP(int mode, const String& param) {
  // The exchange tests and sets in one step, so two threads cannot both get in. A refused caller
  // must leave before `busy` is made, or its destructor would clear the flag of the request that
  // is still running.
  if (useConnectPHP_.exchange(true)) return std::nullopt;
  // Clears the flag on every way out, also when Http::Connect throws; otherwise each later request
  // would be refused.
  const struct Busy {
    ~Busy() { useConnectPHP_ = false; }
  } busy;

  // Used only while the flag is held, so no two threads draw from it at once.
  static JRandom random = JRandom::Named("gateway");
  const Bytes key = EncodeUtil::IntToByteAry(random.NextInt(), false);
  Bytes package = StringEx::GetBytes(IApplication::GetCurrentApp()->GetPackageName());
  Encrypter::Encode(package, key);

  // Base64 text can contain "+", "/" and "=", which have meanings of their own in a query, hence
  // the URL encoding on top.
  String url = URL_HOME + "php/gate.php?key=" + URLEncoder::Encode(Base64::Encode(key)) + "&mode=" + mode;
  // In the other modes `param` is ignored.
  if (mode == PHP_MODE_COUNTER) url += "&param=" + param;
  return Http::Connect(url + "&" + URL_NEW_HOST, StringEx::GetBytes(Base64::Encode(package)), false);
}

std::optional<Vector<int64_t>> MyConfig::GetRanking(bool total) {
  try {
    const auto reply = ConnectPHP(total ? PHP_MODE_GET_TOTAL_RANK : PHP_MODE_GET_WEEKLY_RANK);
    if (!reply) return std::nullopt;
    const String text = JString::New(*reply);
    Vector<int64_t> scores;
    // A refusal gives an empty list, while a failed or busy request gives no list, so callers can
    // tell the two apart.
    if (text.Contains(REFUSAL)) return scores;
    const Vector<String> lines = StringUtil::Split(text, "\n", true, false, false);
    // The first line of a weekly list is no score.
    for (int i = total ? 0 : 1; i < lines.Size(); ++i) scores.Add(JLong::ParseLong(lines[i]));
    return scores;
  } catch (const Exception& e) {
    Log::Info(e);
    return std::nullopt;
  }
}

std::optional<String> MyConfig::SendWeeklyScore(int64_t score) {
  return SendRankScore("weekly/weekly_rank.php", score);
}
std::optional<String> MyConfig::SendTotalScore(int64_t score) { return SendRankScore("total/rank.php", score); }
void MyConfig::ConnectAccessCounter(const String& title, int state) { Count("count", title, state); }
void MyConfig::ConnectShopAccessCounter(const String& itemName, int state) { Count("shop", itemName, state); }

}  // namespace orvanta
