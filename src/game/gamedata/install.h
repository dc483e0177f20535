#pragma once

#include "game/gamedata/base_data.h"
#include "game/gameutil/masked_numbers.h"

namespace vomel {
class JarInflater;
}

namespace orvanta::data {

/// A bonus for having another of the maker's apps installed.
class Install : public FindableData {
 public:
  static std::shared_ptr<Install> UnPack(const String& s);
  void DataLoad(StringArrayStream& sa);
  void NewGame() override;
  void Save(OutputStream& os) const override;
  void Load(InputStream& stream) override;

  /// Whether the bonus has been taken.
  bool IsGet() const { return getTime_.Get() > 0; }
  bool IsFree() const { return free_ == 1; }
  /// Whether today is the day of the month on which a free app pays double.
  bool IsAddBonus() const;
  bool IsCurrentLanguageApp() const;
  const String& GetAppName() const;
  const String& GetAppID() const;
  /// Throws when the archive has no icon for it.
  void LoadIcon(JarInflater& jar);

  ExInt getNum_;  ///< In medals.
  int gid_ = 0;
  int8_t free_ = 0;
  Vector<String> appName_;  ///< Both in Japanese, then in every other language.
  Vector<String> appID_;

  ExLong getTime_;  ///< When the bonus was taken, in seconds.
  /// The app is not installed on this device, as far as anyone has looked. The install bonus page looks. Not saved.
  bool isInstall_ = true;
  std::shared_ptr<Image> icon_;
};

}  // namespace orvanta::data
