#pragma once

#include <memory>
#include <mutex>
#include <optional>

#include "framework/core/string.h"
#include "framework/core/vector.h"

namespace vomel {

class Image;
class JarInflater;

/// An advert for another of the maker's apps, in one language.
class LineupData {
 public:
  /// From "explanation@link@picture suffix@priority@shares". Throws when that is malformed.
  LineupData(int gameId, const String& src);

  const String& GetExplain() const { return explain_; }
  const String& GetURL() const { return url_; }
  int GetPriority() const { return priority_; }
  /// Null unless the advert was chosen.
  const std::shared_ptr<Image>& GetImage() const { return image_; }
  String GetFileName() const { return String("gm") + gameId_ + file_ + ".png"; }
  /// Its weight in the draw; 0 when it is not to be shown in this app.
  int GetRatio() const;

 private:
  friend class LineupManager;

  struct Share {
    int appId;
    int share;
  };

  int gameId_;
  String explain_;
  String url_;
  String file_;
  int priority_ = 0;     ///< Above 0, it is favoured until it has been shown once.
  Vector<Share> ratio_;  ///< The default, then the exceptions for particular apps.
  std::shared_ptr<Image> image_;
};

/// Keeps the adverts for the maker's other apps, draws some of them by weight, and counts how often each was shown.
class LineupManager {
 public:
  /// The counts, as a block of the server client's save.
  void Load(const Bytes& data);
  Bytes Write() const;

  /// On a worker: refreshes the list and draws `num` adverts with their pictures, or else none. It never fails.
  void Start(int num);
  /// Takes a compressed list. A malformed one changes nothing.
  void LoadLineupList(const Bytes& data);

  bool CheckShowableLineup() const { return !showLineups_.IsEmpty(); }
  const Vector<LineupData>& GetShowableLineups() const { return showLineups_; }
  void UnloadImage();

  /// The cache of what the server sent.
  static std::optional<Bytes> GetPreferences(const String& key);
  static void PutPreferences(const String& key, const Bytes& data);
  static bool ExistPreferences(const String& key);

 private:
  static void RefreshCachedList();
  static std::shared_ptr<Image> LoadPicture(const JarInflater& shipped, const String& name);
  Vector<int> Weights() const;
  void Draw(const JarInflater& shipped, int num);

  Vector<LineupData> lineupList_;
  Vector<LineupData> showLineups_;
  mutable std::mutex countLock_;  ///< The system save may be written while `Start` runs.
  Vector<int> showCount_;         ///< By product id.
};

}  // namespace vomel
