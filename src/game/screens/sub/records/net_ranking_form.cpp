// The online ranking.

#include "game/screens/sub/records/net_ranking_form.h"

#include "framework/core/jthread.h"
#include "framework/draw/graphics.h"
#include "framework/draw/resource_manager.h"
#include "framework/host/canvas.h"
#include "framework/lang/language.h"
#include "game/app/form_manager.h"
#include "game/app/my_config.h"
#include "game/gameutil/strings.h"
#include "game/gameutil/windows.h"
#include "game/screens/sub/records/report_parts.h"
#include "game/screens/sub/sub_forms.h"
#include "game/state/app_data.h"
#include "game/view/game_view.h"

namespace orvanta {
namespace {

// Fetches a list of scores on a worker thread and shows it as a scrolling table. Process starts
// the fetch, polls its running flag while a waiting text is drawn, and then lets Conclude either
// move the list into ranks_ or close the form with a message. The form and the worker share
// nothing but the Fetch object, whose ranks may be read only once running is false.
constexpr int ROW_H = 17;
constexpr int FIRST_ROW_Y = 47;
constexpr int PLAYER_COLOR = Rgb(255, 0, 0);
constexpr int WAITING_FRAMES = 16;

}  // namespace

String NetRankingForm::ToString() const {
  return SubForm::ToString() + " step " + processStep_ + (ranks_ ? String(" scores ") + ranks_->Size() : String());
}

bool NetRankingForm::Process() {
  switch (processStep_) {
    case TOTAL_RANK_STEP_CONNECT:
      StartFetch();
      return true;
    case TOTAL_RANK_STEP_WAIT:
      frame_ = (frame_ + 1) % WAITING_FRAMES;
      // The acquire pairs with the release in the worker, so once false is seen here the ranks
      // written before it are visible too.
      if (fetch_->running.load(std::memory_order_acquire)) return true;
      return Conclude();
    default:
      // ranks_ can be dereferenced because Conclude enters this step only with a list that is not
      // empty.
      select_ = ScrollControl(ranks_->Size(), NETRANK_SHOW_MAX, select_);
      if (IsPushSoftLabel(SOFT_MODORU)) Pop();
      return true;
  }
}

void NetRankingForm::StartFetch() {
  SetSoftLabel(SOFT_NONE, SOFT_NONE);
  ranks_.reset();
  frame_ = 0;
  fetch_ = std::make_shared<Fetch>();
  processStep_ = TOTAL_RANK_STEP_WAIT;
  // The worker holds the hand-over, not the screen: a screen closed meanwhile simply never reads it.
  JThread([fetch = fetch_, total = rankMode_] {
    // Its destructor clears the flag when the body ends, after ranks has been assigned; cleared
    // any earlier, Conclude could move the list while it is being written. A raw pointer is
    // enough, as the lambda's own capture outlives it.
    const struct Done {
      ~Done() { fetch->running.store(false, std::memory_order_release); }
      Fetch* fetch;
    } done{fetch.get()};
    fetch->ranks = MyConfig::GetRanking(total);
  }).Start();
}

bool NetRankingForm::Conclude() {
  ranks_ = std::move(fetch_->ranks);
  // No list means the request failed, an empty one that there are no scores; the message tells
  // them apart.
  if (!ranks_ || ranks_->IsEmpty()) {
    const String message = ranks_ ? "データがありません" : "通信に失敗しました";
    // Keeps the form alive after Pop, which may release the last other reference. The dialog is
    // pushed afterwards, so Pop does not remove it instead.
    const std::shared_ptr<FormBase> self = shared_from_this();
    Pop();
    formMan().Push(MakeDialog(Language::LT(message)));
    return true;
  }
  formMan().DrawAllForms();
  SetSoftLabel(SOFT_NONE, SOFT_MODORU);
  processStep_ = TOTAL_RANK_STEP_SHOW;
  return true;
}

// Looks for the player's best score among the visible rows only and returns an index into the
// whole list, or -1. With tied scores the first visible one is marked.
int NetRankingForm::GetPlayerRow() const {
  if (!ranks_) return -1;
  const int64_t best = apdat().GetHighScore();
  for (int i = scrollValue_; i < ranks_->Size() && i < scrollValue_ + NETRANK_SHOW_MAX; ++i) {
    if ((*ranks_)[i] == best) return i;
  }
  return -1;
}

void NetRankingForm::Paint(Graphics& g) {
  if (processStep_ == TOTAL_RANK_STEP_WAIT && fetch_->running.load(std::memory_order_acquire)) {
    DrawWaitingWindow(*this, g, "\n" + WaitingText("通信中", frame_));
  } else if (processStep_ == TOTAL_RANK_STEP_SHOW) {
    DrawList(g);
  }
}

void NetRankingForm::DrawList(Graphics& g) {
  const Vector<int64_t>& ranks = *ranks_;
  orvanta::DrawWindow(g, 180, 240, WINDOW_OFFSET_Y, rankMode_ ? "歴代ｸﾘｱﾎﾟｲﾝﾄﾗﾝｷﾝｸﾞ" : "先週のランキング", true);
  g.SetColor(COLOR_FONT_BLACK);
  g.DrawString("エンディング時のハイスコア", 90, 25, Graphics::ANCHOR_CENTER);
  DrawBox(g, 9, 41, 161, 175);
  DrawScroll(g, 172, 41, 175, ranks.Size(), NETRANK_SHOW_MAX);
  const int playerRow = GetPlayerRow();
  for (int k = 0; k < NETRANK_SHOW_MAX && scrollValue_ + k < ranks.Size(); ++k) {
    const int i = scrollValue_ + k;
    const int y = FIRST_ROW_Y + ROW_H * k;
    if (i == select_) {
      g.SetColor(COLOR_COMMAND_BG);
      g.FillRect(13, y - 2, 154, 15);
    }
    GameView::AddTouch(g, GameView::ID_SLIST, 13, y - 2, 154, 15, GameView::VALUE_SELECT + i);
    g.SetColor(i == playerRow ? PLAYER_COLOR : COLOR_FONT_BLACK);
    g.DrawString(Language::LT("<0>位", i + 1), 32, y);
    g.DrawString(Language::LT("<0>pt", CommaSeparate(ranks[i])), 148, y, Graphics::ANCHOR_RIGHT);
  }
  g.SetColor(COLOR_FONT_BLACK);
  g.DrawString("ﾊｲｽｺｱ", 32, 222);
  g.DrawString(CommaSeparate(apdat().GetHighScore()) + "pt", 148, 222, Graphics::ANCHOR_RIGHT);
}

SubFormPtr CreateNetRanking(bool mode) { return std::make_shared<NetRankingForm>(mode); }

}  // namespace orvanta
