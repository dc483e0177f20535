/*
 * Keeps the game's one AppData, which holds the main screens and the player, and offers shortcuts
 * to the form stack and the medal counts. The first GetInstance builds it and runs Init, which
 * prepares configuration, storage and surfaces before the screens. Discard destroys it, and the
 * next GetInstance starts afresh in the same storage. Pushing and removing screens goes through
 * FormManager, which owns their order.
 */
#include "game/state/app_data.h"

#include <cstddef>
#include <new>

#include "framework/core/asset_reader.h"
#include "framework/core/config.h"
#include "framework/core/encrypter.h"
#include "framework/core/exceptions.h"
#include "framework/core/property.h"
#include "framework/core/record_store.h"
#include "game/app/form_manager.h"
#include "game/battle/battle_form.h"
#include "game/screens/boot/boot_form.h"
#include "game/screens/boot/title_form.h"
#include "game/screens/main/game_form.h"
#include "game/screens/sub/sub_form.h"
#include "game/state/player.h"
#include "game/state/save_slots.h"
#include "game/store/market.h"
#include "game/store/my_billing.h"
#include "game/view/surface_manager.h"
#include "platform/engine/settings.h"

namespace orvanta {
namespace {

AppData* apdat_ = nullptr;

/// By `ResourceRecord`.
Vector<String> ArchiveNames() {
  return {"xls",           "com",         "chip",        "map",    "title",     "sound",        "game",
          "event",         "vehicle",     "body",        "effect", "head",      "enemy",        "battle_far",
          "battle_ground", "battle_left", "battle_near", "battle", "worldchip", "worldmap",     "search_back",
          "skill",         "windowitem",  "mokiran",     "banner", "lineup",    "install_bonus"};
}

// The file list and the record key come first, so they are in place for the record calls after
// them.
void SetUpStorage() {
  RecordStore::SetResourceFiles(ArchiveNames());
  Encrypter::SetEncryptionKey(platform::Settings::Get().keys.record);
  RecordStore::RemoveLeftovers();
  RecordStore::PreferencesToFile();
  AssetReader::SetSecurity({}, /*encrypt=*/true);
}

/// Pops, from the top down, the forms with the sub-screens' id that `doomed` picks. Not all of them are `SubForm`s.
template <typename Predicate>
void PopSubForms(Predicate doomed) {
  FormManager& manager = FormManager::GetInstance();
  // A copy, because each Pop changes the manager's own list while the loop goes down it.
  const Vector<FormPtr> forms = manager.GetForms();
  for (int i = forms.Size() - 1; i >= 0; --i) {
    if (forms[i]->GetId() == FORMID_SUB && doomed(*forms[i])) manager.Pop(forms[i]);
  }
}

}  // namespace

AppData::AppData() = default;
AppData::~AppData() = default;

AppData& AppData::GetInstance() {
  if (apdat_ == nullptr) {
    // Not destroyed at exit, because its images and screens would outlive the window. It is published before Init,
    // whose screens ask for it.
    alignas(AppData) static std::byte storage[sizeof(AppData)];
    apdat_ = new (storage) AppData();
    apdat_->Init();
  }
  return *apdat_;
}

void AppData::Discard() {
  if (apdat_ == nullptr) return;
  // The pointer is cleared after the destructor has run: a member asking GetInstance during it
  // would otherwise start a new instance in the same storage.
  apdat_->~AppData();
  apdat_ = nullptr;
  // The framework's own archive, read before the next instance is made, is plain.
  AssetReader::SetSecurity({}, /*encrypt=*/false);
}

// Asks without creating the instance, which GetInstance would do.
bool AppData::CheckInstance() { return apdat_ != nullptr; }

// Storage and surfaces are set up before the screens are made. player_ is not set here, so
// player() throws until a game is in progress.
void AppData::Init() {
  platform_ = Config::GetPlatform();
  Config::Init();
  SetUpStorage();
  SurfaceManager::Setup();
  frmBoot_ = std::make_shared<BootForm>();
  frmTitle_ = std::make_shared<TitleForm>();
  frmGame_ = std::make_shared<GameForm>();
  frmBattle_ = std::make_shared<BattleForm>();
}

Player& player() {
  Player* current = apdat().player_.get();
  if (current == nullptr) throw InvalidOperationException("no game is in progress");
  return *current;
}

bool AppData::IsTopForm(const FormBase* form) const { return FormManager::GetInstance().GetTopForm().get() == form; }

bool AppData::Push(const std::shared_ptr<FormBase>& form) {
  FormManager& forms = FormManager::GetInstance();
  return forms.Push(forms.GetCurrentForm(), form);
}

bool AppData::RemoveAllSubForms() {
  PopSubForms([](const FormBase&) { return true; });
  return true;
}

bool AppData::RemoveAllMenuForms() {
  PopSubForms([](const FormBase& form) {
    // A form with the sub-screens' id that is no SubForm fails the cast and stays open.
    const auto* sub = dynamic_cast<const SubForm*>(&form);
    return sub != nullptr && sub->IsMenu();
  });
  return true;
}

int AppData::GetNumGameMedals() const { return player().GetResearchPoint(Player::POINT_GOLD); }

int AppData::GetNumPurchaseMedals() const { return MyBilling::GetInstance().GetPurchaseMedal(); }

// Counts the game medals, not the purchased ones, and gives 0 without a game, where
// GetNumGameMedals would throw.
int AppData::GetTicketNum() const { return player_ ? GetNumGameMedals() : 0; }

// Without a game nothing is added and the result is 0; otherwise it is the new total.
int AppData::AddTicket(int add, int addType, GET_COIN_TYPE eGetCoinType) {
  if (!player_) return 0;
  player_->AddResearchPoint(addType, Player::POINT_GOLD, add, eGetCoinType);
  if (!IsTopForm(frmGame_.get())) {
    // The new count has to show under the open screens.
    frmGame_->ResetOffscreen();
    FormManager::GetInstance().DrawAllForms();
  }
  return GetTicketNum();
}

// The first purchase with this payload wins; nullopt means there is none.
std::optional<String> AppData::GetMarketProductId(const String& V2developerPayload) {
  for (const Market::PurchaseSaveData& purchase : Market::GetInstance().GetPurchaseList()) {
    if (purchase.developerPayload_ == V2developerPayload) return purchase.productID_;
  }
  return std::nullopt;
}

}  // namespace orvanta
