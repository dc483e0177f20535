#pragma once

#include <atomic>
#include <exception>
#include <mutex>

#include "framework/core/jthread.h"
#include "game/screens/main/my_form_base.h"

namespace vomel {
class InterstitialAd;
}

namespace orvanta {

struct RankInfo;

/// The first screen: shows its progress while a worker loads the game, then hands over to the title.
///
/// The worker (`Run`) passes once through BOOT, LOAD, REGIST and FINISH; a failure leads to ERROR, where the UI thread
/// shows what went wrong and ends the application. Each time the form becomes current, the whole boot runs again.
class BootForm final : public MyFormBase, public JRunnable {
 public:
  enum State : int {
    STATE_BOOT = 0,
    STATE_DOWNLOAD = 1,  ///< Not entered.
    STATE_LOAD = 2,
    STATE_REGIST = 3,
    STATE_ERROR = 4,
    STATE_FINISH = 5,
    STATE_VERSIONUP = 6,  ///< Not entered.
    STATE_BRELIN = 7,     ///< Not entered.
  };
  /// The progress bar's most steps while loading.
  static constexpr int LOAD_STEPS = 32;
  static constexpr int BAR_WIDTH = 64;
  /// Updates of the mascot's bow.
  static constexpr int BOW_STEPS = 5;

  BootForm();
  ~BootForm() override;

  bool Init() override;
  bool Update() override;
  void Draw(Graphics& g) override;
  bool Resume() override { return true; }
  bool Finish() override;
  int GetTouchValue(int type, int index) override;
  void SetTouchValue(int type, int value) override;
  String ToString() const override;

  /// The boot thread.
  void Run() override;

  int GetState() const { return state_; }
  /// The width of the progress bar for a count and a maximum: never past its 64 pixels, none for no maximum.
  static int BarWidth(int cnt, int num);
  /// The dots behind the step's text, for the pacing frame and the bow.
  static String Dots(int frame, int bowWait);
  /// The mascot's frame while it bows.
  static int BowFrame(int bowWait);
  /// Reads the weekly ranking's reply, the top score, the player's rank and the last rank, into `into` in that order.
  /// A missing part, or one that is not a number, throws and leaves the parts before it read.
  static void ParseRankInfo(const String& reply, RankInfo& into);

 private:
  static constexpr int CLOUD_COUNT = 8;
  struct Cloud {
    int part;
    int x;
    int y;
    int bob = 0;
  };

  void ChangeState(int state);
  /// False when the system save cannot be read and the player would rather not start with a fresh one.
  static bool LoadSystemSave();
  static void InitApp();
  void LoadBox(Graphics& g, const String& str, int cnt, int num, int fontOff);
  void DrawClouds(Graphics& g) const;
  void DrawFigures(Graphics& g) const;
  void ShowError();
  void Fail(const std::exception& e, const String& text, bool connection = false);

  // The steps of the boot thread.
  void SaveVersion();
  void Load();
  static void ClassLoad();
  void LoadResourcePacks();
  void StartAdvert();
  void ShowAdvert();
  /// False when the server start has emptied the form stack.
  bool StartServer();
  void CountBootAndUploadScore();
  void Bow();

  std::atomic<int> frame_ = 0;
  std::atomic<int> bowWait_ = 0;
  std::atomic<bool> bowSkipped_ = false;
  std::atomic<int> loadMax_ = 0;
  std::atomic<int> loadCnt_ = 0;
  std::atomic<int> focus_ = 0;
  std::shared_ptr<InterstitialAd> interstitial_;
  mutable std::mutex errorLock_;
  String error_;  ///< Written before the state becomes ERROR.
  std::exception_ptr e_;
  JThread th_;
  std::atomic<bool> running_ = false;  ///< While the boot thread has not ended.
  std::shared_ptr<ResourceManager> resLoad_;
  std::atomic<int> state_ = STATE_BOOT;
  int waveLoop_ = 0;
  int waveFrame_ = 0;
  Cloud cloud_[CLOUD_COUNT];
};

}  // namespace orvanta
