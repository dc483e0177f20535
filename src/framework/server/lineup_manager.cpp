#include "framework/server/lineup_manager.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "framework/core/compressor.h"
#include "framework/core/config.h"
#include "framework/core/jar_inflater.h"
#include "framework/core/jrandom.h"
#include "framework/core/jstring.h"
#include "framework/core/log.h"
#include "framework/core/numbers.h"
#include "framework/core/storage.h"
#include "framework/core/stream_util.h"
#include "framework/core/string_util.h"
#include "framework/lang/language.h"
#include "framework/render/image.h"
#include "framework/server/analytics_tracker.h"
#include "framework/server/vomel_base.h"

namespace vomel {
namespace {

constexpr const char* CACHE_FOLDER = "lineup/";
constexpr const char* LIST_FILE = "list.bin";
constexpr const char* VERSION_FILE = "update.txt";
constexpr int NO_OVERRIDE = -1;
constexpr int NEW_ADVERT_WEIGHT = 10'000'000;
// The save block counts the products in a signed short.
constexpr int MAX_PRODUCT_ID = 32766;

Vector<String> SplitTrimmed(const String& text, const String& separator) {
  return StringUtil::Split(text, separator, true, false, false);
}

bool IsPlainFileName(const String& name) {
  return std::ranges::none_of(name,
                              [](char16_t c) { return c == '/' || c == '\\' || c == ':' || c < ' ' || c == 0x7F; });
}

/// A web address as it stands; anything else names an app, whose page in the store it becomes.
String LinkOf(const String& link) {
  // Mends an https address, which would otherwise become a store link that names no app.
  if (link.Contains("http://") || link.StartsWith("https://")) return link;
  return "market://details?id=" + (link.IsEmpty() ? String("<0>") : link) +
         "&referrer=utm_source%3Dappli%26utm_medium%3Dhouse_ad%26utm_content%3D" +
         AnalyticsTracker::GetApplicationName() + "_title%26utm_campaign%3Dbanner";
}

}  // namespace

LineupData::LineupData(int gameId, const String& src) : gameId_(gameId) {
  const Vector<String> parts = SplitTrimmed(src, "@");
  explain_ = parts[0];
  url_ = LinkOf(parts[1]);
  file_ = parts[2];
  priority_ = JInteger::ParseInt(parts[3]);
  for (const String& row : SplitTrimmed(parts[4], "&")) {
    const Vector<String> numbers = SplitTrimmed(row, ",");
    ratio_.Add({JInteger::ParseInt(numbers[0]), JInteger::ParseInt(numbers[1])});
  }
}

int LineupData::GetRatio() const {
  if (explain_.IsEmpty() || url_.IsEmpty() || gameId_ == Config::PID) return 0;
  if (std::ranges::count(VomelBase::GetInstance().GetAppList(true, true), gameId_, &GameAppli::Pid) == 0) return 0;
  for (int i = 1; i < ratio_.Size(); ++i) {
    if (ratio_[i].appId == Config::PID && ratio_[i].share != NO_OVERRIDE) return ratio_[i].share;
  }
  return std::max(ratio_[0].share, 0);
}

void LineupManager::Load(const Bytes& data) {
  const std::scoped_lock locked(countLock_);
  showCount_.Clear();
  if (data.IsEmpty()) return;
  ByteArrayInputStream in(data);
  for (int left = StreamUtil::ReadShort(in); left > 0; --left) showCount_.Add(StreamUtil::ReadByte(in));
}

Bytes LineupManager::Write() const {
  const std::scoped_lock locked(countLock_);
  ByteArrayOutputStream os;
  StreamUtil::WriteShort(os, showCount_.Size());
  for (const int count : showCount_) StreamUtil::WriteByte(os, count);
  return std::move(os).ToByteArray();
}

void LineupManager::LoadLineupList(const Bytes& data) {
  try {
    Vector<Vector<LineupData>> byLanguage(Language::Get() + 1);
    for (const String& line : SplitTrimmed(JString::New(Compressor::Expand(data)), "\n")) {
      const Vector<String> fields = SplitTrimmed(line, "\t");
      const int id = JInteger::ParseInt(fields[0]);
      for (int language = 0; language + 1 < fields.Size(); ++language) {
        LineupData advert(id, fields[language + 1]);
        // Mends a picture name with path characters, which would reach outside the cache, by dropping the advert.
        const bool safe = id >= 0 && id <= MAX_PRODUCT_ID && IsPlainFileName(advert.GetFileName());
        if (safe && byLanguage.HasIndex(language) && advert.GetRatio() > 0) byLanguage[language].Add(std::move(advert));
      }
    }
    byLanguage.RemoveIf([](const auto& adverts) { return adverts.IsEmpty(); });
    lineupList_ = byLanguage.IsEmpty() ? Vector<LineupData>() : byLanguage.LastElement();
  } catch (const Exception& e) {
    Log::Info(e);
  }
}

void LineupManager::Start(int num) {
  try {
    const auto archive = Storage::Read(Storage::MEDIA_ASSETS, "lineup.dat");
    if (!archive) return;
    const JarInflater shipped(*archive);
    RefreshCachedList();
    std::optional<Bytes> list = GetPreferences(LIST_FILE);
    if (!list) list = shipped.GetData(LIST_FILE);
    if (!list) return;
    LoadLineupList(*list);
    Draw(shipped, num);
  } catch (const Exception& e) {
    Log::Info(e);
  }
}

void LineupManager::RefreshCachedList() {
  try {
    const String version = JString::New(GetPreferences(VERSION_FILE).value_or(Bytes()));
    const Vector<Bytes> parts = VomelBase::GetInstance().ConnectLineupList(version);
    if (parts.Size() < 2) return;
    PutPreferences(LIST_FILE, parts[0]);
    PutPreferences(VERSION_FILE, parts[1]);
  } catch (const Exception& e) {
    Log::Info(e);
  }
}

Vector<int> LineupManager::Weights() const {
  const std::scoped_lock locked(countLock_);
  Vector<int> weights;
  for (const LineupData& advert : lineupList_) {
    const bool shown = showCount_.HasIndex(advert.gameId_) && showCount_[advert.gameId_] != 0;
    weights.Add(std::min(advert.GetRatio(), NEW_ADVERT_WEIGHT) +
                (!shown && advert.priority_ > 0 ? NEW_ADVERT_WEIGHT : 0));
  }
  return weights;
}

void LineupManager::Draw(const JarInflater& shipped, int num) {
  {
    const std::scoped_lock locked(countLock_);
    for (const LineupData& advert : lineupList_) showCount_.Resize(std::max(showCount_.Size(), advert.gameId_ + 1));
  }
  JRandom random = JRandom::Named("lineup");
  Vector<int> weights = Weights();
  Vector<LineupData> chosen;
  while (chosen.Size() < num) {
    const int total = std::reduce(weights.begin(), weights.end());
    if (total < 1) return;
    int index = 0;
    for (int draw = random.NextInt(total); draw >= weights[index]; ++index) draw -= weights[index];
    weights[index] = 0;
    LineupData advert = lineupList_[index];
    advert.image_ = LoadPicture(shipped, advert.GetFileName());
    if (advert.image_) chosen.Add(std::move(advert));
  }

  showLineups_ = std::move(chosen);
  const std::scoped_lock locked(countLock_);
  for (const LineupData& advert : showLineups_) ++showCount_[advert.gameId_];
}

std::shared_ptr<Image> LineupManager::LoadPicture(const JarInflater& shipped, const String& name) {
  try {
    std::optional<Bytes> data = shipped.GetData(name);
    if (!data) data = GetPreferences(name);
    if (data) return Image::Load(*data);
    const Vector<Bytes> parts = VomelBase::GetInstance().ConnectLineupImage(name);
    if (parts.IsEmpty()) return nullptr;
    auto image = Image::Load(parts[0]);
    PutPreferences(name, parts[0]);
    return image;
  } catch (const std::exception& e) {
    Log::Info(e);
    return nullptr;
  }
}

void LineupManager::UnloadImage() {
  for (LineupData& advert : showLineups_) {
    if (const auto image = std::exchange(advert.image_, nullptr)) image->Dispose();
  }
}

std::optional<Bytes> LineupManager::GetPreferences(const String& key) {
  return Storage::Read(Storage::MEDIA_FILES, CACHE_FOLDER + key);
}

void LineupManager::PutPreferences(const String& key, const Bytes& data) {
  Storage::Write(Storage::MEDIA_FILES, CACHE_FOLDER + key, data);
}

bool LineupManager::ExistPreferences(const String& key) {
  return Storage::Exists(Storage::MEDIA_FILES, CACHE_FOLDER + key);
}

}  // namespace vomel
