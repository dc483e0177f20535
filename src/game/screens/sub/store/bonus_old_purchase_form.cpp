// The report that medals bought with an old version have been put into the game.

#include "game/screens/sub/store/bonus_old_purchase_form.h"

#include <algorithm>
#include <array>
#include <climits>

#include "framework/draw/graphics.h"
#include "framework/draw/resource_manager.h"
#include "framework/draw/text_layout.h"
#include "framework/host/canvas.h"
#include "framework/host/keys.h"
#include "framework/lang/language.h"
#include "game/gameutil/sounds.h"
#include "game/gameutil/strings.h"
#include "game/gameutil/windows.h"
#include "game/screens/main/map_effects.h"
#include "game/screens/sub/records/report_parts.h"
#include "game/screens/sub/sub_form.h"
#include "game/screens/sub/sub_forms.h"
#include "game/state/app_data.h"
#include "generated/res_com.h"
#include "generated/res_effect.h"
#include "generated/res_windowitem.h"

namespace orvanta {
namespace {

constexpr std::array<std::array<const char*, 2>, MarketText::ROWS> TEXTS = {{
    {"～ver 1.10", "Before v. 1.10"},
    {"資金決済法に基づく表記", "Fund Settlement Act Info"},
    {"ver 1.10以前に購入した\nメダルの未取得分 <co=003cFF><0>枚</co> が\nゲームデータに反映されました。",
     "<co=003cFF><0> medals</co> purchased\nbefore v. 1.10 have been\nreflected in your game."},
    {"データが反映されていない場合は", "If this is not reflected in your game,"},
    {"タイトル画面で【復元】をお試しください。", "try selecting \"Restore\" from the title screen."},
    {"ﾒﾀﾞﾙ情報", "Medal Info"},
    {"無償分", "Free"},
    {"有償分", "Paid"},
    {"※無償分ﾒﾀﾞﾙは引き継ぎません。", "Note: Free medals will not transfer over."},
    {"ボーナスメダル <0>枚", "Bonus    <0> medals"},
}};

constexpr int WINDOW_HEIGHT = 169;
/// The plate of notes under the window, which hangs from its top middle.
constexpr int PLATE_Y = 172;
constexpr int PLATE_WIDTH = 204;
constexpr int PLATE_HEIGHT = 23;
constexpr int TEXT_REVEALED = 75;  ///< `frame2_` once the whole body shows.
constexpr int TEXT_HEIGHT = 50;

/// Reports the bonus medals; crediting them is the opener's business.
class BonusOldPurchaseForm final : public SubForm {
 public:
  explicit BonusOldPurchaseForm(int value) : SubForm(TYPE_BONUS_OLDPURCHASE), value1_(value) {}

  String ToString() const override { return SubForm::ToString() + " step " + processStep_ + " medals " + value1_; }

 private:
  bool Process() override;
  void Paint(Graphics& g) override;
  int ProcessStep() const override { return processStep_; }

  static void DrawOldPurchase(Graphics& g, int x, int y);

  int value1_;  ///< The medals reported.
  int processStep_ = report::STEP_EFFECT;
  int frame2_ = 0;  ///< How many rows of the body show.
};

bool BonusOldPurchaseForm::Process() {
  // The count below also runs before each step's own, so the first two steps go at double speed, and a new step,
  // which starts from 0, plays the sound again.
  if (frame_ == 0) PlaySe(RESSND_SE_PINGPONG);
  frame_ = frame_ == INT_MAX ? 0 : frame_ + 1;
  if (processStep_ != report::STEP_EFFECT) frame2_ = std::min(frame2_ + 1, TEXT_REVEALED);
  switch (processStep_) {
    case report::STEP_EFFECT:
      frame_ = (frame_ + 1) % std::max(GetEffectMaxFrame(RESEFFECT_SEB_GET_EFFECT), 1);
      if (frame_ == 0) processStep_ = report::STEP_NAME;
      break;
    case report::STEP_NAME:
      if (++frame_ >= 11) {
        processStep_ = report::STEP_HOP;
        frame_ = 0;
      }
      break;
    case report::STEP_HOP:
      frame_ += 409;
      if (frame_ > 4096) {
        processStep_ = report::STEP_WAIT;
        frame_ = 0;
      }
      break;
    default:
      if (!canvas().CheckKeyPulse(KEY_SELECT)) break;
      if (frame2_ < TEXT_REVEALED) {
        frame2_ = TEXT_REVEALED;
      } else {
        Pop();
      }
      break;
  }
  return true;
}

void BonusOldPurchaseForm::Paint(Graphics& g) {
  const String count = String() + value1_;
  // In a view too short for the window and the plate under it, the window rises as far as the plate needs.
  const int windowTop = (SCREEN_HEIGHT - WINDOW_HEIGHT + 4) / 2 - 1;
  const int top = std::min(WINDOW_OFFSET_Y, SCREEN_HEIGHT - windowTop - PLATE_Y - PLATE_HEIGHT);
  orvanta::DrawWindow(g, 214, WINDOW_HEIGHT, top, Replace(MarketText::GetText(MarketText::ROW_TITLE), count), true);
  DrawBox(g, 6, 24, 202, 136);
  report::DrawStage(g, 67, processStep_, frame_);
  if (processStep_ != report::STEP_EFFECT) {
    const auto clip = g.ScopedImageClip(10, 110, 194, static_cast<float>(std::min(frame2_, TEXT_HEIGHT)));
    TextLayout::Draw(g, Replace(MarketText::GetText(MarketText::ROW_BODY), count), 18, 110, 194, 45, COLOR_FONT_BLACK,
                     4, Graphics::ANCHOR_CENTER);
  }
  if (processStep_ == report::STEP_WAIT) {
    if (frame2_ >= TEXT_REVEALED && frame_ / 8 % 2 == 0) {
      apdat().resCom_->DrawSeb(g, 195, 154, RESCOM_SEB_MINI_ARW, RESCOM_FRAME_MINI_ARW_DOWN);
    }
    DrawOldPurchase(g, 107, PLATE_Y);
  }
  AddScreenTouch(g);
}

void BonusOldPurchaseForm::DrawOldPurchase(Graphics& g, int x, int y) {
  apdat().resWindowItem_->DrawSeb(g, x, y, RESWINDOW_FAQ_FRAME);
  g.NoteBox(x - PLATE_WIDTH / 2, y, PLATE_WIDTH, PLATE_HEIGHT);
  const auto font = g.ScopedFont(9);
  g.SetColor(Graphics::WHITE);
  g.DrawString(MarketText::GetText(MarketText::ROW_NOTE_1), x, y + 3, Graphics::ANCHOR_CENTER);
  g.DrawString(MarketText::GetText(MarketText::ROW_NOTE_2), x, y + 12, Graphics::ANCHOR_CENTER);
}

}  // namespace

String MarketText::GetText(int index) {
  const auto& row = TEXTS[((index % ROWS) + ROWS) % ROWS];
  return Language::Japanese() ? row[0] : row[1];
}

SubFormPtr CreateBonusOldPurchase(int value) { return std::make_shared<BonusOldPurchaseForm>(value); }

}  // namespace orvanta
