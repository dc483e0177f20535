// The arrival of the investment helicopter: it settles, the money is unloaded, the island's representative reacts, the
// investment rises a level and the helicopter is sent home.

#include <algorithm>
#include <optional>

#include "framework/draw/graphics.h"
#include "framework/draw/resource_manager.h"
#include "framework/draw/seb.h"
#include "framework/host/canvas.h"
#include "framework/lang/language.h"
#include "framework/render/graph.h"
#include "game/gamedata/client.h"
#include "game/gamedata/island.h"
#include "game/gameutil/gauges.h"
#include "game/gameutil/sprites.h"
#include "game/gameutil/windows.h"
#include "game/screens/sub/sub_form.h"
#include "game/screens/sub/sub_forms.h"
#include "game/screens/sub/trips/heli.h"
#include "game/state/app_data.h"
#include "game/state/player.h"
#include "generated/res_com.h"
#include "generated/res_effect.h"
#include "generated/res_game.h"
#include "generated/res_windowitem.h"

namespace orvanta {
namespace {

enum Step : int { INVEST_ISLAND_STEP_HELI_DOWN, INVEST_ISLAND_STEP_OPERATOR };
/// The phases of the delivery.
enum Phase : int { PHASE_COINS, PHASE_SHINE, PHASE_THANKS, PHASE_LEVEL, PHASE_CONFIRM };
constexpr int DESCENT = 50;
constexpr int ENGLISH_NAME_FONT = 7;
constexpr int HEIGHT = 80;
constexpr int HELI_X = 84;
constexpr int HELI_Y = 102;

// At least 1, since the callers take a modulo by it or by its double.
int FrameCount(const ResourceManager& res, int seb) { return std::max(res.seb[seb]->GetMaxFrame(), 1); }

/// One of the coins that are unloaded.
struct Coin {
  enum State : int { HIDDEN, SHOWN, SETTLED };
  int x, y;
  int state = HIDDEN;
  // Updates left before the coin's next change of state, first to being shown and then to
  // settling.
  int delay = 0;
};

class InvestIslandForm final : public SubForm {
 public:
  InvestIslandForm() : SubForm(TYPE_INVEST_ISLAND) {}

 private:
  void SetUp() override { SetEvent(EVENT_BACK_PLAIN); }
  bool Process() override;
  void Paint(Graphics& g) override;
  int ProcessStep() const override { return processStep_; }

  bool Descend(bool held);
  bool Deliver(data::Island& island, bool held);
  void DrawLevel(Graphics& g, const data::Island& island) const;

  int processStep_ = INVEST_ISLAND_STEP_HELI_DOWN;
  // Read by step: while the helicopter comes down, 0 is the descent and 1 the rotor running out;
  // after that it holds a Phase.
  int phase_ = 0;
  int height_ = HEIGHT;  ///< Of the helicopter while it descends; then a wait.
  int counter_ = 0;
  Vector<Coin> coins_;
};

// The island is looked up anew on each update, and the form closes if there is no destination or
// it can't be found. The key's held state lets the player hurry through the phases, while the last
// one needs a fresh press.
bool InvestIslandForm::Process() {
  Player& me = player();
  data::Island* island = me.heliGoIsland_ == -1 ? nullptr : apdat().islandList_.Find(me.heliGoIsland_);
  if (island == nullptr) return Pop();
  const bool held = canvas().CheckKeyState(KEY_SELECT);
  return processStep_ == INVEST_ISLAND_STEP_HELI_DOWN ? Descend(held) : Deliver(*island, held);
}

bool InvestIslandForm::Descend(bool held) {
  const int rotor = FrameCount(*apdat().resGame_, RESGAME_SEB_MINI_HELI_LEFT);
  if (phase_ == 0) {
    frame_ = (frame_ + 1) % rotor;
    // Updates 1 to 49 ease the height from 80 toward 0; the fiftieth, or a held key, puts the
    // helicopter on the ground.
    if (!held && ++counter_ < DESCENT) {
      height_ = Graph::Easing(HEIGHT, 0, DESCENT, counter_, 80);
      return true;
    }
    height_ = 0;
    phase_ = 1;
    return true;
  }
  // The rotor slows down as it stops.
  if (!held && ++height_ < DESCENT) {
    // The divisor grows by one every ten updates: the rotor turns on each of updates 1 to 9, on
    // every second one from 10 to 19, and from 40 to 49 only at 40 and 45.
    if (height_ % (height_ / 10 + 1) == 0) frame_ = (frame_ + 1) % rotor;
    return true;
  }
  // Three coins stacked 5 pixels apart, from the bottom up, with the start of each 20 updates
  // after the one before.
  coins_ = {{105, 96, Coin::HIDDEN, 0}, {105, 91, Coin::HIDDEN, 20}, {105, 86, Coin::HIDDEN, 40}};
  // A pause of 20 updates before the first coin; holding the key doesn't shorten it.
  height_ = 20;
  frame_ = counter_ = phase_ = 0;
  processStep_ = INVEST_ISLAND_STEP_OPERATOR;
  return true;
}

bool InvestIslandForm::Deliver(data::Island& island, bool held) {
  switch (phase_) {
    case PHASE_COINS: {
      if (height_ > 0) {
        --height_;
        return true;
      }
      bool changed = false;
      for (Coin& coin : coins_) {
        // A held key makes one change per update, so the coins still come in order: shown,
        // settled, then the next, six updates for the three.
        if (held && changed) break;
        if (coin.state == Coin::HIDDEN && (--coin.delay < 0 || held)) {
          coin.state = Coin::SHOWN;
          // Without the key a coin settles 11 updates after it appears, one pixel lower. The first
          // appears at update 1 and settles at 12; the last appears at 41 and settles at 52, which
          // ends the phase.
          coin.delay = 10;
          changed = true;
        } else if (coin.state == Coin::SHOWN && (--coin.delay < 0 || held)) {
          ++coin.y;
          coin.state = Coin::SETTLED;
          changed = true;
        }
      }
      if (std::all_of(coins_.begin(), coins_.end(), [](const Coin& c) { return c.state == Coin::SETTLED; })) {
        phase_ = PHASE_SHINE;
        frame_ = 0;
      }
      return true;
    }
    case PHASE_SHINE:
      // Runs for twice the effect's length because Paint draws frame_ / 2, so a picture stays for
      // two updates; the return to 0 marks the end.
      frame_ = (frame_ + 1) % (2 * FrameCount(*apdat().resEffect_, RESEFFECT_SEB_GET_EFFECT));
      if (frame_ == 0 || held) {
        phase_ = PHASE_THANKS;
        frame_ = 0;
      }
      return true;
    case PHASE_THANKS:
    case PHASE_LEVEL:
      // Thanks lasts 20 updates and the level display 30, with the change on the update after;
      // frame_ also times the blinking in DrawLevel.
      if (++frame_ > (phase_ == PHASE_THANKS ? 20 : 30) || held) {
        ++phase_;
        frame_ = 0;
      }
      return true;
    default:
      if (!canvas().CheckKeyPulse(KEY_SELECT)) return true;
      // The stored level rises only here, on confirmation. Until then DrawLevel adds the new level
      // to the old step itself, so raising it earlier would show one too many.
      island.AddLvInvest(player().heliInvestType_);
      player().ReturnInvestHeli();
      return Pop();
  }
}

void InvestIslandForm::Paint(Graphics& g) {
  const Player& me = player();
  const data::Island* island = me.heliGoIsland_ == -1 ? nullptr : apdat().islandList_.Find(me.heliGoIsland_);
  if (island == nullptr) return;
  orvanta::DrawWindow(g, 218, 179, WINDOW_OFFSET_Y, "イベント", true);
  orvanta::DrawBox(g, 10, 26, 198, 144);
  resEvent_->DrawSeb(g, 19, 34, 0);
  apdat().resWindowItem_->DrawSeb(g, 72, 35, 0);
  if (island->eventClientID_ != -1) {
    if (const data::Client* client = apdat().clientList_.Find(island->eventClientID_)) client->Draw(g, 131, 105);
  }
  const ResourceManager& com = *apdat().resCom_;
  {
    // The clip ends with this block, so it keeps the helicopter and coins inside the picture
    // without cutting the texts and the name plate drawn later.
    const auto clip = g.ScopedImageClip(19, 34, 180, 80);
    if (processStep_ == INVEST_ISLAND_STEP_HELI_DOWN) {
      DrawHeli(g, HELI_X, HELI_Y, phase_ == 0 ? height_ : 0, frame_);
    } else {
      DrawHeli(g, HELI_X, HELI_Y, 0, 0);
      apdat().resGame_->DrawSeb(g, 96, 105, RESGAME_SEB_INVEST_CASH);
      bool anyShown = false;
      for (const Coin& coin : coins_) {
        if (coin.state == Coin::HIDDEN) continue;
        anyShown = true;
        com.DrawSeb(g, coin.x, coin.y, RESCOM_SEB_ROLL_MONEY);
      }
      if (phase_ == PHASE_COINS && anyShown) DrawBalloon(g, BALLOON_DOUZO, 93, 82);
      if (phase_ == PHASE_SHINE) apdat().resEffect_->DrawSeb(g, 111, 84, RESEFFECT_SEB_GET_EFFECT, frame_ / 2);
      if (phase_ == PHASE_THANKS) DrawBalloon(g, BALLOON_ARIGATOU, 131, 82);
    }
  }
  if (processStep_ == INVEST_ISLAND_STEP_OPERATOR) {
    if (phase_ <= PHASE_THANKS) {
      g.SetColor(COLOR_FONT_BLUE);
      g.DrawString(Language::LT("<0>への", island->GetName()), 109, 127, Graphics::ANCHOR_CENTER);
      g.DrawString("投資金が到着したようです。", 109, 143, Graphics::ANCHOR_CENTER);
    } else {
      DrawLevel(g, *island);
    }
  }
  g.SetColor(255, 204, 217);
  g.DrawRect(47, 39, 128, 20);
  g.SetColor(252, 255, 213);
  g.FillRect(48, 40, 127, 19);
  g.SetColor(COLOR_FONT_BLUE);
  g.DrawString(island->GetName(), 109, 44, Graphics::ANCHOR_CENTER);
  AddScreenTouch(g);
}

/// The kind's levels, the new one blinking until it is confirmed.
void InvestIslandForm::DrawLevel(Graphics& g, const data::Island& island) const {
  const int type = player().heliInvestType_;
  g.SetColor(COLOR_FONT_BLUE);
  int arrow = 66;
  {
    // The English names are longer than the two characters that the pips leave room for.
    std::optional<Graphics::Scope> small;
    // The small font lasts until the block ends, and the name has to be measured inside it to get
    // the width it is drawn with.
    if (!Language::Japanese()) small.emplace(g.ScopedFont(ENGLISH_NAME_FONT));
    g.DrawString(data::Island::investNames_[type], 32, 126);
    // A name 40 wide puts the arrow at 32 + 40 + 2 = 74; one 30 wide would give 64, so the arrow
    // keeps its place at 66.
    if (!Language::Japanese()) arrow = std::max(arrow, 32 + g.StringWidth(data::Island::investNames_[type]) + 2);
  }
  // The arrow stands level with the pips, clear of the kind's name.
  Lib::DrawAnchorSeb(g, *apdat().resCom_, arrow, 127, RESCOM_SEB_UP_DOWN, RESCOM_FRAME_UP_DOWN_UP, Seb::ALL_LINES,
                     Graphics::ANCHOR_LEFT | Graphics::ANCHOR_TOP);
  const int levels = island.investEnvent_[type].Size();
  const int step = island.investEnventStep_[type];
  // Adds the new level to the stored step: off for frames 0 to 9, on for 10 to 19, and so on, then
  // steadily on once confirmation is awaited.
  const int a = phase_ == PHASE_CONFIRM ? 1 : frame_ / 10 % 2;
  for (int i = 0; i < levels; ++i) {
    apdat().resWindowItem_->DrawSeb(g, 86 + 11 * i, 127, RESWINDOW_PARAM_LV, i < step + a ? 1 : 0);
  }
  // With 3 levels and a step of 2, the last pip and the MAX mark blink together, since 2 + 1
  // reaches 3.
  if (step + a >= levels) apdat().resCom_->DrawSeb(g, 159, 128, RESCOM_SEB_MAX);
  if (phase_ != PHASE_CONFIRM) return;
  static const char* const EFFECTS[] = {"島への観光客が増えそうです", "島の流通が良くなりました",
                                        "お店を巡る数が増えそうです", "移動手段が向上しました"};
  // The texts cover kinds 0 to 3; another kind gets no line.
  if (type >= 0 && type < 4) g.DrawString(EFFECTS[type], 109, 146, Graphics::ANCHOR_CENTER);
}

}  // namespace

SubFormPtr CreateInvestIsland() { return std::make_shared<InvestIslandForm>(); }

}  // namespace orvanta
