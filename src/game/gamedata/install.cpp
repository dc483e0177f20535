/*
 * Reads the table rows for bonus apps, news and the lineup of games, and keeps the state of each
 * bonus. The time of taking tells whether a bonus is taken, with 0 for not yet, and is saved
 * together with the new mark. Names and ids are read through the column of the current language,
 * and the check in `DataLoad` makes sure that both columns are there.
 */
#include "game/gamedata/install.h"

#include "framework/core/exceptions.h"
#include "framework/core/jar_inflater.h"
#include "framework/core/stream_util.h"
#include "framework/lang/language.h"
#include "framework/render/image.h"
#include "game/gamedata/lineup.h"
#include "game/gamedata/news.h"
#include "game/gamedata/string_array_stream.h"
#include "game/gameutil/real_time.h"

namespace orvanta::data {
namespace {

/// Names and store ids are given in Japanese, then in every other language.
int LanguageColumn() { return Language::Japanese() ? 0 : 1; }

}  // namespace

std::shared_ptr<Install> Install::UnPack(const String& s) {
  auto row = std::make_shared<Install>();
  StringArrayStream fields(s);
  row->DataLoad(fields);
  return row;
}

void Install::DataLoad(StringArrayStream& sa) {
  id_ = sa.GetInt();
  getNum_.Set(sa.GetInt());
  gid_ = sa.GetInt();
  free_ = sa.GetByte();
  appName_ = OrEmpty(sa.GetStringArray());
  appID_ = OrEmpty(sa.GetStringArray());
  if (appName_.Size() < 2 || appID_.Size() < appName_.Size()) {
    throw FormatException("an app needs a name and a store id in Japanese and in the other languages");
  }
}

void Install::NewGame() {
  getTime_.Set(0);
  new_ = YES;
}

void Install::Save(OutputStream& os) const {
  StreamUtil::WriteLong(os, getTime_.Get());
  StreamUtil::WriteByte(os, new_);
}

void Install::Load(InputStream& stream) {
  getTime_.Set(StreamUtil::ReadLong(stream));
  new_ = StreamUtil::ReadByte(stream);
  // A taken bonus is no longer new, even if the save still has it marked so.
  if (IsGet()) new_ = NO;
}

// Ids count from 0 and days from 1: a free app with id 4 pays double on the 5th.
bool Install::IsAddBonus() const { return IsFree() && id_ + 1 == GetRealDate(); }

// An empty name or an empty id in the current language's column is enough to give false.
bool Install::IsCurrentLanguageApp() const { return !GetAppName().IsEmpty() && !GetAppID().IsEmpty(); }

const String& Install::GetAppName() const { return appName_[LanguageColumn()]; }

const String& Install::GetAppID() const { return appID_[LanguageColumn()]; }

// The old icon is released first, so a failed load leaves none. For `gid_` 12 in English,
// gm12_en.png is preferred and gm12.png is the fallback.
void Install::LoadIcon(JarInflater& jar) {
  if (icon_) icon_->Dispose();
  icon_.reset();
  const String english = String("gm") + gid_ + "_en.png";
  const String name = Language::English() && jar.Exist(english) ? english : String("gm") + gid_ + ".png";
  std::optional<Bytes> data = jar.GetData(name);
  if (!data) throw IOException(name + " is not in the archive");
  icon_ = Image::Load(*data);
}

std::shared_ptr<News> News::UnPack(const String& s) {
  StringArrayStream fields(s);
  auto row = std::make_shared<News>();
  row->id_ = fields.GetInt();
  row->headLine_ = fields.GetString();
  row->text_ = fields.GetString();
  return row;
}

std::shared_ptr<Lineup> Lineup::UnPack(const String& s) {
  StringArrayStream fields(s);
  auto row = std::make_shared<Lineup>();
  row->id_ = fields.GetInt();
  row->gameID_ = fields.GetInt();
  row->explain_ = fields.GetString();
  row->url_ = fields.GetString();
  return row;
}

}  // namespace orvanta::data
