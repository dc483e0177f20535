/*
 * Shared helpers of the store screens: a worker thread with a running flag, a plate that opens the
 * purchase help by touch, and a pass over the form stack that runs the welcome-back event.
 */
#include "game/screens/sub/store/store_parts.h"

#include "framework/core/jthread.h"
#include "framework/draw/graphics.h"
#include "framework/draw/resource_manager.h"
#include "game/app/form_manager.h"
#include "game/gamedata/fix_event.h"
#include "game/screens/sub/sub_form.h"
#include "game/state/app_data.h"
#include "game/view/game_view.h"
#include "generated/events.h"
#include "generated/res_windowitem.h"

namespace orvanta {

void ExchangeWorker::Start() {
  // Each start makes a new flag, and the thread holds its own share of it, so it may outlive the
  // worker and can't clear the flag of a later start.
  running_ = std::make_shared<std::atomic<bool>>(true);
  JThread([running = running_] { running->store(false, std::memory_order_release); }).Start();
}

void DrawFAQFrame(Graphics& g, int x, int y) {
  const ResourceManager& items = *apdat().resWindowItem_;
  items.DrawSeb(g, x, y, RESWINDOW_FAQ_FRAME);
  g.SetColor(Graphics::WHITE);
  g.DrawString("商品が届かない場合コチラ", x, y + 4, Graphics::ANCHOR_CENTER);
  GameView::AddTouch(g, GameView::ID_KEYCLICK, x, y, *items.seb[RESWINDOW_FAQ_FRAME], 0, GameView::VALUE_PRESS_FAQ);
}

void WelcomeBackToGoldShops() {
  const FormManager& forms = FormManager::GetInstance();
  for (int i = 0; i < forms.GetFormsNum(); ++i) {
    const auto form = std::dynamic_pointer_cast<SubForm>(forms.GetForm(i));
    if (!form || form->GetId() != FORMID_SUB || form->type_ != TYPE_GOLD_SHOP) continue;
    // Runs once for each medal store found; without the event nothing happens.
    if (data::FixEvent* event = apdat().eventList_.Find(data::EV_WELCOME_BACK)) event->ExeEvent();
  }
}

}  // namespace orvanta
