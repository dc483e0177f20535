// The boot thread: the version slot, the loading of tables and resources, and the online steps.
#include <algorithm>

#include "framework/android/interstitial_ad.h"
#include "framework/core/config.h"
#include "framework/core/exceptions.h"
#include "framework/core/jrandom.h"
#include "framework/core/log.h"
#include "framework/core/numbers.h"
#include "framework/core/property.h"
#include "framework/core/record_store.h"
#include "framework/core/string_util.h"
#include "framework/draw/resource_manager.h"
#include "framework/draw/sound.h"
#include "framework/host/scope_exit.h"
#include "framework/host/ui_thread.h"
#include "framework/lang/language.h"
#include "framework/render/image.h"
#include "framework/server/http.h"
#include "game/app/form_manager.h"
#include "game/app/my_config.h"
#include "game/app/vomel_service.h"
#include "game/gamedata/table_set.h"
#include "game/gameutil/sounds.h"
#include "game/gameutil/thread_load_resource.h"
#include "game/screens/boot/boot_form.h"
#include "game/screens/boot/title_form.h"
#include "game/state/app_data.h"
#include "game/state/save_slots.h"
#include "platform/engine/audio.h"
#include "platform/engine/loop.h"
#include "platform/engine/settings.h"

namespace orvanta {
namespace {

/// Scores from this on are not believed, and not sent.
constexpr int64_t MAX_RANKED_SCORE = 1500000;
/// The share of boots that show an advert, in percent.
constexpr int ADVERT_CHANCE = 66;
constexpr int BOW_WAIT_MS = 50;
/// How many frames a picture that is decoded when first drawn stays loaded after it was last drawn: half a minute.
constexpr int PICTURE_FRAMES = 600;

struct PackField {
  int id;
  int atlas;
  std::shared_ptr<ResourceManager> AppData::*field;
};

/// The packs whose pictures are decoded when they are first drawn, and can be decoded again.
constexpr int ON_DEMAND_PACKS[] = {RSRES_COM,        RSRES_GAME,        RSRES_EFFECT,  RSRES_ENEMY,
                                   RSRES_WORLD_CHIP, RSRES_WINDOW_ITEM, RSRES_MOKIRAN, RSRES_INSTALL_BONUS};

/// The packs in the order of loading, each with its atlas and its place in `AppData`.
constexpr PackField PACKS[] = {
    {RSRES_COM, ResourcePack::NO_ATLAS, &AppData::resCom_},
    {RSRES_CHIP, 512, &AppData::resChip_},
    {RSRES_VEHICLE, ResourcePack::NO_ATLAS, &AppData::resVehicle_},
    {RSRES_BODY, ResourcePack::NO_ATLAS, &AppData::resBody_},
    {RSRES_HEAD, ResourcePack::NO_ATLAS, &AppData::resHead_},
    {RSRES_GAME, ResourcePack::NO_ATLAS, &AppData::resGame_},
    {RSRES_EFFECT, ResourcePack::NO_ATLAS, &AppData::resEffect_},
    {RSRES_ENEMY, ResourcePack::NO_ATLAS, &AppData::resEnemy_},
    {RSRES_WORLD_CHIP, ResourcePack::NO_ATLAS, &AppData::resWorldChip_},
    {RSRES_WINDOW_ITEM, ResourcePack::NO_ATLAS, &AppData::resWindowItem_},
    {RSRES_MOKIRAN, ResourcePack::NO_ATLAS, &AppData::resMokiran_},
    {RSRES_INSTALL_BONUS, ResourcePack::NO_ATLAS, &AppData::resInstallBonus_},
    {RSRES_SOUND, ResourcePack::NO_ATLAS, &AppData::resSound_},
};

std::shared_ptr<ResourceManager>& PackOf(int rsId) {
  const PackField* pack = std::ranges::find(PACKS, rsId, &PackField::id);
  // untranslated: an error of the programmer
  if (pack == std::end(PACKS)) throw ArgumentException(String("未対応のリソースID : ") + rsId);
  return apdat().*(pack->field);
}

/// What the packs' pictures are read from, but for the sounds, which have none.
Vector<ResourceManager::Preparation::Read> PackArchives() {
  Vector<ResourceManager::Preparation::Read> archives;
  for (const PackField& pack : PACKS) {
    if (pack.id != RSRES_SOUND) archives.Add([id = pack.id] { return RecordStore::ReadRecord(RS_RESOURCE, id); });
  }
  return archives;
}

/// Music loops for ever, except the intros that play once.
void LoadSounds(ResourceManager& res) {
  res.Load(String("sound"));
  for (int i = 0; i < res.sound.Size(); ++i) {
    SoundBase* sound = res.sound[i].get();
    if (sound == nullptr) continue;
    if (std::ranges::find(BGM, i) == BGM.end()) {
      sound->SetSoundType(SoundBase::TYPE_EFFECT);
      continue;
    }
    sound->SetSoundType(SoundBase::TYPE_MUSIC);
    const bool intro = i == RESSND_BGM_BATLLE_INTRO || i == RESSND_BGM_TITLE_MAE || i == RESSND_BGM_MAIN_INTORO;
    if (!intro) sound->SetLoop(-1);
  }
}

}  // namespace

void BootForm::ParseRankInfo(const String& reply, RankInfo& into) {
  const Vector<String> parts = StringUtil::Split(reply, ",");
  into.topScore = JLong::ParseLong(parts[0]);
  into.myRank = JLong::ParseLong(parts[1]);
  into.max = JLong::ParseLong(parts[2]);
}

void BootForm::Run() {
  const ScopeExit ended([this] { running_ = false; });
  loadMax_ = loadCnt_ = 0;
  ClassLoad();

  try {
    SaveVersion();
  } catch (const std::exception& e) {
    return Fail(e, "読み込みに失敗しました。");
  }
  ChangeState(STATE_LOAD);

  try {
    {
      // The first frames take the drawing thread for a while before the packs can load, and the other cores decode
      // the packs' pictures meanwhile.
      const ResourceManager::Preparation pictures(PackArchives());
      StartAdvert();
      Load();
    }
    // And the title's, while the boot pauses.
    apdat().frmTitle_->PreparePictures();
    JThread::Sleep(100);
  } catch (const std::exception& e) {
    return Fail(e, "読み込みに失敗しました。");
  }
  ChangeState(STATE_REGIST);
  ShowAdvert();

  try {
    if (!StartServer()) return;
  } catch (const std::exception& e) {
    return Fail(e, Http::GetErrorText(), true);
  }
  CountBootAndUploadScore();
  Bow();
  ChangeState(STATE_FINISH);
  // The title is what the player has waited for; it need not wait for the frame that falls due next as well.
  platform::loop::StartNextFrameNow();
}

void BootForm::SaveVersion() {
  int& version = apdat().sysSave_->ints[SYSSAVEI_VER];
  if (version >= APPLI_VERSION) return;
  version = APPLI_VERSION;
  apdat().SaveSystem();
}

// The classes' tables are made before the program starts.
void BootForm::ClassLoad() {}

void BootForm::Load() {
  // There is no collector to make room for, so the steps follow each other without a pause.
  loadMax_ = LOAD_STEPS;
  loadCnt_ = 0;
  // The sounds are the last pack. Trying the output takes a tenth of a second even when there is none, which the
  // drawing thread would spend when the first of them is made.
  platform::audio::OpenSoon();
  LoadResourcePacks();
  ++loadCnt_;
  data::LoadTables([this] { ++loadCnt_; });
}

void BootForm::LoadResourcePacks() {
  Vector<ResourcePack> list;
  for (const PackField& pack : PACKS) list.Add({pack.id, pack.atlas});
  ThreadLoadResource loader(
      std::move(list), [](int rsId) { return PackOf(rsId).get(); },
      [](int rsId, std::shared_ptr<ResourceManager> res) { PackOf(rsId) = std::move(res); });
  loader.RegistLoadSound(RSRES_SOUND, LoadSounds);

  Property& sys = *apdat().sysSave_;
  sys.bins[SYSSAVEB_IMG_ATLAS] = loader.Load(sys.bins[SYSSAVEB_IMG_ATLAS].value_or(Bytes{}), loadCnt_, loadMax_);
  apdat().SaveSystem();
  // Once decoded, a picture would stay for good: a creature's sheet once the view had passed over it, a menu's page
  // once the menu had been open, an event's scene long after the event. One of the packs decoded when first drawn
  // that has not been drawn for a while is let go, and decoded again when it is. A picture drawn in every frame, as a
  // creature's that stays in sight, keeps its texture.
  OnUiThread([] {
    for (const int id : ON_DEMAND_PACKS) {
      const std::shared_ptr<ResourceManager>& pack = PackOf(id);
      if (!pack) continue;
      for (const auto& image : pack->img) {
        if (image) image->SetExpiration(true, PICTURE_FRAMES);
      }
    }
  });
}

void BootForm::StartAdvert() {
  interstitial_.reset();
  // The boot thread's own dice, which no other thread draws from.
  static JRandom dice = JRandom::Named("boot advert");
  if (!VomelService::GetInstance().IsAdmobSale() || dice.NextInt(100) >= ADVERT_CHANCE) return;
  interstitial_ = std::make_shared<InterstitialAd>();
  interstitial_->SetAdUnitId(String(platform::Settings::Get().ids.interstitialAd));
  interstitial_->Load();
}

void BootForm::ShowAdvert() {
  if (!interstitial_) return;
  try {
    // Show waits for a late advert itself, and gives up after a while.
    interstitial_->Show();
  } catch (const std::exception& e) {
    Log::Info("the boot's advert", e);
  }
  interstitial_->Dispose();
  interstitial_.reset();
}

bool BootForm::StartServer() {
  VomelService::GetInstance().Start();
  return formMan().GetFormsNum() > 0;
}

void BootForm::CountBootAndUploadScore() {
  try {
    Property& sys = *apdat().sysSave_;
    if (sys.ints[SYSSAVEI_FIRST_BOOT] == 0) {
      sys.ints[SYSSAVEI_FIRST_BOOT] = 1;
      sys.ints[SYSSAVEI_BOOT_COUNT] = 1;
      apdat().SaveSystem();
      MyConfig::ConnectAccessCounter(String("first_boot_") + APPLI_VERSION);
    } else {
      sys.ints[SYSSAVEI_BOOT_COUNT] = static_cast<int>((int64_t{sys.ints[SYSSAVEI_BOOT_COUNT]} + 1) % INT_MAX);
      apdat().SaveSystem();
      MyConfig::ConnectAccessCounter(String("boot_") + APPLI_VERSION);
    }

    apdat().rankInfo_.reset();
    const int64_t score = sys.lngs[SYSSAVEL_HIGHSCORE];
    if (score >= MAX_RANKED_SCORE) {
      if (Config::DEBUG) Log::Println(String("rank score over point=") + MAX_RANKED_SCORE + " < " + score);
      return;
    }
    if (score < 1) return;
    if (const std::optional<String> reply = MyConfig::SendWeeklyScore(score)) {
      apdat().rankInfo_ = RankInfo{};
      ParseRankInfo(*reply, *apdat().rankInfo_);
    } else if (Config::DEBUG) {
      Log::Println("今週のランキング取得失敗");  // untranslated: a debug line
    }
    MyConfig::SendTotalScore(score);
  } catch (const std::exception& e) {
    Log::Info("the boot's counters", e);
  }
}

void BootForm::Bow() {
  bowSkipped_ = false;
  for (bowWait_ = BOW_STEPS; bowWait_ >= 1; --bowWait_) {
    JThread::Sleep(BOW_WAIT_MS);
    if (bowSkipped_) break;
  }
  bowWait_ = 0;
}

}  // namespace orvanta
