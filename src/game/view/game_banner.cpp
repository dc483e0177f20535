/*
 * Draws the band and, from the same call, runs its timing. A hidden band is unloaded; a visible
 * one first goes through Advance, which starts the advert or changes the banner through Load. Draw
 * then registers the banner as a touch area carrying its index, and OnTouchEvent uses that index
 * to open the store form or the web site.
 */
#include "game/view/game_banner.h"

#include <algorithm>
#include <array>

#include "framework/android/admob_view.h"
#include "framework/core/caught_errors.h"
#include "framework/core/config.h"
#include "framework/core/jar_inflater.h"
#include "framework/core/jstring.h"
#include "framework/core/jsystem.h"
#include "framework/core/storage.h"
#include "framework/render/image.h"
#include "game/store/billing_form.h"
#include "game/store/my_billing.h"
#include "game/view/view_context.h"

namespace orvanta {

using namespace view;

namespace {

// The position is the banner's number, so the order must agree with BANNER_FRIEND and
// BANNER_AD_OFF.
constexpr std::array FILENAMES = {"friend_banner_00.png", "ad_off_banner_00.png", "nalo_banner_00.png",
                                  "nalo_banner_01.png",   "nalo_banner_02.png",   "nalo_banner_03.png",
                                  "nalo_banner_04.png"};
constexpr int ADVERT_DELAY_MS = 10'000;
constexpr int ROTATION_MS = 20'000;
constexpr int ID_BANNER = 0;

// Looks through the whole form stack, so a boot or title form beneath others counts too.
bool IsBeforeGame() {
  return std::ranges::any_of(Forms().GetForms(), [](const FormPtr& form) {
    return form->GetId() == FORMID_BOOT || form->GetId() == FORMID_TITLE;
  });
}

}  // namespace

GameBanner::GameBanner() : showBeginTime_(JSystem::CurrentTimeMillis()) {}

namespace {
Discardable<GameBanner> instance;
}  // namespace

GameBanner& GameBanner::GetInstance() { return instance.Get(); }

void GameBanner::Discard() { instance.Discard(); }

bool GameBanner::Visible() const {
  const AdMobView* advert = Canvas::GetInstance().GetAdMobView();
  return GetY() < App().GetHeight() && (advert == nullptr || !advert->IsLoad());
}

void GameBanner::Load() {
  try {
    // A missing file or entry makes value() throw, and the catch below then leaves no banner
    // loaded. The next visible Draw tries again, unless the advert has started.
    const JarInflater jar(Storage::Read(Storage::MEDIA_ASSETS, "banner.dat").value());
    friendBanner_ = JString::New(jar.GetData("friend_banner.txt").value());
    // Must come before Unload: the choice depends on current_ and image_, and once they are
    // cleared only the friend banner would qualify.
    const Vector<int> candidates = GetCandidates(jar);
    Unload();
    if (candidates.IsEmpty()) return;
    current_ = candidates[random_.NextInt(candidates.Size())];
    image_ = Image::Load(jar.GetData(FILENAMES.at(current_)).value());
    currentBeginTime_ = JSystem::CurrentTimeMillis();
  } catch (const std::exception& e) {
    ReportCaught(e, "GameBanner::Load");
    Unload();
  }
}

Vector<int> GameBanner::GetCandidates(const JarInflater& jar) const {
  Vector<int> candidates;
  for (int i = 0; i < std::ssize(FILENAMES); ++i) {
    // With no image loaded only banner 0 qualifies, which makes it the first. After it, 1 to 6
    // qualify during a game, but 2 to 6 while a boot or title form is open, as far as the archive
    // holds them.
    const bool due = i != current_ && (i == BANNER_FRIEND || image_) && (i != BANNER_AD_OFF || !IsBeforeGame());
    if (due && jar.GetSize(FILENAMES[i]) != -1) candidates.Add(i);
  }
  return candidates;
}

void GameBanner::Unload() {
  if (image_) image_->Dispose();
  image_ = nullptr;
  current_ = NO_BANNER;
}

void GameBanner::Advance() {
  const int64_t now = JSystem::CurrentTimeMillis();
  AdMobView* advert = Canvas::GetInstance().GetAdMobView();
  if (advert != nullptr && !advert->IsStart() && now - showBeginTime_ >= ADVERT_DELAY_MS) advert->Start();
  // Once the advert is on its way, the last banner stays until it has loaded.
  if (advert != nullptr && advert->IsStart()) return;
  if (!image_ || now - currentBeginTime_ > ROTATION_MS) Load();
}

void GameBanner::Draw(Graphics& g) {
  // Unloading also resets current_, so a band that reappears begins with the friend banner.
  if (!Visible()) return Unload();
  Advance();
  g.SetColor(Graphics::BLACK);
  g.FillRect(GetX(), GetY(), GetWidth(), GetHeight());
  if (!image_) return;

  // Fits the height and keeps the proportions: a 640 by 100 image in a band 50 high becomes 320
  // wide. Without the cast, 50 / 100 would be 0 in integers.
  const float width = static_cast<float>(GetHeight()) / image_->GetHeight() * image_->GetWidth();
  const float x = (GetWidth() - width) * 0.5F;
  // The scope has to live until the image is drawn. A touched banner skips the render mode, so the
  // press is visible.
  const auto dim = CheckFirstTouch(ID_BANNER) ? Graphics::Scope() : g.ScopedRenderMode(Graphics::OP_ADD, 240);
  g.DrawScaledImage(image_, x, GetY(), width, GetHeight(), 0, 0, image_->GetWidth(), image_->GetHeight());
  AddTouchComponent(ID_BANNER, static_cast<int>(x - GetX()), 0, static_cast<int>(width), GetHeight(), current_);
}

void GameBanner::OnTouchEvent(const TouchEvent& event) {
  const int banner = event.component->value;
  if (event.type != TouchEvent::TYPE_CLICK || banner == BANNER_FRIEND) return;
  if (banner == BANNER_AD_OFF) {
    const auto store = std::make_shared<BillingForm>(BillingForm::TYPE_BILLING_ITEM, true);
    store->item_ = MyBilling::GetInstance().GetItem(MyBilling::ITEM_AD_OFF);
    Forms().Push(store);
  } else {
    Canvas::OpenBrowser(Config::URL_SITE);
  }
}

}  // namespace orvanta
