/*
 * Ties the framework's server client to the game's billing, saves and forms. The start-up steps
 * run on the boot thread and wait for the forms they show, while Update looks for a change of
 * screen and starts a delivery on a thread of its own. Atomic flags carry the state between these
 * threads, and the billing and line-up data travel as blocks inside the game's own saves.
 */
#include "game/app/vomel_service.h"

#include "framework/core/caught_errors.h"
#include "framework/core/jthread.h"
#include "framework/core/property.h"
#include "framework/core/stream_util.h"
#include "framework/core/string_util.h"
#include "framework/host/application.h"
#include "framework/host/canvas.h"
#include "framework/lang/language.h"
#include "game/app/form_manager.h"
#include "game/online/connect_form.h"
#include "game/online/lineup_form.h"
#include "game/screens/sub/sub_form.h"
#include "game/screens/sub/sub_forms.h"
#include "game/state/app_data.h"
#include "game/state/save_slots.h"
#include "game/store/my_billing.h"

namespace orvanta {
namespace {

constexpr int STORE_REFRESH_TRIES = 3;

/// From the boot thread: shows a form, and waits until it has closed.
void ShowAndWait(const FormPtr& form) {
  // The loop below has no time limit: it ends when the form stops being usable.
  FormManager::GetInstance().Push(form);
  while (form->CheckUsable()) JThread::Sleep(10);
}

void SendToNewVersion() {
  ShowAndWait(MakeDialog(VomelText::LT("ｱﾌﾟﾘのﾊﾞｰｼﾞｮﾝｱｯﾌﾟを行います")));
  const String package = IApplication::GetCurrentApp()->GetPackageName();
  Canvas::OpenBrowser("market://details?id=" + package +
                      "&referrer=utm_source%3Dappli%26utm_medium%3Dhouse_ad%26utm_content%3D" + package +
                      "_lite%26utm_campaign%3Dbanner");
  FormManager::GetInstance().RemoveAllForms();
}

// A failure in either call repeats both, one second later. After the third failure it returns
// normally, so the start goes on with the store data as it is.
void RefreshStore() {
  for (int tries = 0; tries < STORE_REFRESH_TRIES; ++tries) {
    try {
      MyBilling::GetInstance().UpdateBillingItems(false);
      return MyBilling::GetInstance().UpdateApplyTask(false);
    } catch (const std::exception& e) {
      ReportCaught(e, "refreshing the store");
      JThread::Sleep(1000);
    }
  }
}

}  // namespace

namespace {
Discardable<VomelService> service;
}  // namespace

VomelService& VomelService::GetInstance() { return service.Get(); }

void VomelService::Discard() { service.Discard(); }

VomelService::VomelService() { BecomeInstance(); }

// Takes the last value each time until none is left: with three values, indexes 2, 1 and 0.
void VomelService::MyNotify::OnReceiveValue() {
  while (GetValuesNum() > 0) RemoveValues({GetValuesNum() - 1});
}

bool VomelService::IsAdmobSale() const {
  return MyBilling::GetInstance().GetItem(MyBilling::ITEM_AD_OFF)->GetState() == BillingItem::STATE_SALE;
}

bool VomelService::CheckAppliVersion() {
  // Must come before the comparison, so that the latest version is the one the server has just
  // given.
  ConnectVersion();
  return appliVersion_ < GetLatestVersion();
}

void VomelService::OnInit() { MyBilling::GetInstance().Init(); }

void VomelService::OnStart() {
  // An outdated version skips every later step, the agreement and the adverts included.
  if (appliVersion_ < GetLatestVersion()) return SendToNewVersion();
  // Comes before the advert test below, which reads the sale state of a store item.
  RefreshStore();
  if (apdat().sysSave_->ints[SYSSAVEI_USER_AGREEMENT] == NO) ShowAndWait(CreateUserAgreement());
  // Adverts need both the removal item still on sale and a start count of 2 or more. The flag is
  // not cleared here, so a purchase later in the run leaves it set.
  if (IsAdmobSale() && startCount_ >= 2) {
    bShowAdmob_ = true;
    lineup_.Start(1);
  }
  if (lineup_.CheckShowableLineup()) {
    ShowAndWait(std::make_shared<LineupForm>());
    JThread::Sleep(500);
  }
}

void VomelService::Connected() {
  VomelBase::Connected();
  if (IsLogin()) MyBilling::GetInstance().ConnectRegistMarketPurchase();
}

// Purchases are delivered whenever another screen takes over: the title, the island, a battle.
void VomelService::Update() {
  FormManager& forms = FormManager::GetInstance();
  if (!IsStarted() || forms.GetFormsNum() == 0) return;
  // Form 0 is the bottom of the stack, so a menu opened over the island is no change of screen.
  const int formId = forms.GetForm(0)->GetId();
  // The exchange stands first so that the new id is stored whatever the other tests say. A change
  // that arrives during a delivery is therefore used up, and the next chance comes with the next
  // change.
  if (std::exchange(lastFormId_, formId) == formId || formId == FORMID_BOOT || !autoProvision_ || providing_) return;

  if (!MyBilling::GetInstance().CheckNextConsume()) return MyBilling::GetInstance().UpdateApplyTask(true);
  StartDelivery();
}

void VomelService::StartDelivery() {
  // Set before the thread starts: Update then begins no second delivery, and the thread's own
  // reset cannot be overwritten.
  providing_ = true;
  // Made before the thread, which may close it at any moment from then on.
  const auto connecting = std::make_shared<ConnectForm>();
  JThread([this] { DeliverPurchases(); }).Start();
  // Gives a quick delivery time to finish. If it has, `providing_` is false again and the
  // connection screen is never pushed.
  JThread::Sleep(DELIVERY_SCREEN_DELAY_MILLIS);
  if (providing_) FormManager::GetInstance().Push(connecting);
}

void VomelService::DeliverPurchases() {
  MyBilling& billing = MyBilling::GetInstance();
  try {
    billing.RegistApplyTask(true);
    billing.UpdateApplyTask(true);
    // Anything left to consume counts as a failure, like an exception. Update then starts no more
    // deliveries until a direct call of StartDelivery ends well and sets this to true again.
    autoProvision_ = !billing.CheckNextConsume();
  } catch (const std::exception& e) {
    ReportCaught(e, "delivering purchases");
    autoProvision_ = false;
  }
  // Both lines run after a failure too. The request to close goes out first, so it already stands
  // when `providing_` reads false.
  ConnectForm::close_ = true;
  providing_ = false;
}

// OnLoad reads the blocks in this same order, billing and then line-up, so a change here needs the
// same change there.
void VomelService::OnWrite(OutputStream& os) {
  StreamUtil::WriteBlock(os, MyBilling::GetInstance().Write());
  StreamUtil::WriteBlock(os, lineup_.Write());
}

void VomelService::OnLoad(InputStream& stream) {
  MyBilling::GetInstance().Load(StreamUtil::ReadBlock(stream));
  lineup_.Load(StreamUtil::ReadBlock(stream));
}

void VomelService::OnWriteGame(OutputStream& os) { StreamUtil::WriteBlock(os, MyBilling::GetInstance().WriteGame()); }
void VomelService::OnLoadGame(InputStream& stream) { MyBilling::GetInstance().LoadGame(StreamUtil::ReadBlock(stream)); }
void VomelService::OnNewGame(bool take) { MyBilling::GetInstance().NewGame(take); }

void VomelService::Save() { apdat().SaveSystem(); }

// Without a game in play only the system save is written. Otherwise both game records are written
// before it, the automatic one first.
void VomelService::SaveAll() {
  if (apdat().save_) {
    apdat().SaveGame(true);
    apdat().SaveGame(false);
  }
  Save();
}

String VomelText::LT(const String& text, const String& arg) {
  // untranslated: the English is beside it
  const bool ownText =
      !Language::Japanese() && text == "しばらくお待ちください" && Language::TranslateText(text) == text;
  // Text that comes back unchanged from the table is taken as untranslated. Once the table has an
  // entry for it, that entry is used instead.
  return ownText ? "Please wait..." : Language::LT(text, arg);
}

}  // namespace orvanta
