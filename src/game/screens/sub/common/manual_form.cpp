/*
 * Shows the help texts as pages that turn in a circle, and closes with a page drawn by code: a
 * small sea scene with the credits. TurnTo keeps page_ and the text in layout_ in step, so page
 * changes should go through it. Process counts frame_, which sets the pace of the waves that Paint
 * draws.
 */
#include <climits>

#include "framework/core/record_store.h"
#include "framework/draw/graphics.h"
#include "framework/draw/resource_manager.h"
#include "framework/draw/text_layout.h"
#include "framework/host/keys.h"
#include "game/gamedata/client.h"
#include "game/gameutil/sprites.h"
#include "game/gameutil/web_pages.h"
#include "game/gameutil/windows.h"
#include "game/screens/main/game_form.h"
#include "game/screens/sub/sub_form.h"
#include "game/screens/sub/sub_forms.h"
#include "game/state/app_data.h"
#include "generated/clients.h"
#include "generated/res_body.h"
#include "generated/res_game.h"

namespace orvanta {
namespace {

// The sea of a voyage, whose first line lies behind everything and whose third in front.
constexpr int SEB_SEA = 0;
constexpr int FAR_WAVES = 0;
constexpr int NEAR_WAVES = 2;

/// How to play, page by page. The last page tells about the game itself.
class ManualForm final : public SubForm {
 public:
  ManualForm() : SubForm(TYPE_MANUAL) {}

 private:
  // The last text counts as a page although Paint never draws it. With five texts, pages 0 to 3
  // show theirs and page 4 shows the credits.
  static int PageCount() { return apdat().helpText_.Size(); }

  void SetUp() override {
    layout_.SetSize(146, 124);
    layout_.SetLineSpace(6);
    layout_.SetColor(COLOR_FONT_BLACK);
    TurnTo(0);
    resEvent_ = std::make_shared<ResourceManager>("img12.inf", "seb01.inf");
    // Loaded during set-up because DrawCastaways uses these pictures as soon as the last page is
    // reached.
    resEvent_->Load(RecordStore::ReadRecord(RS_RESOURCE, RSRES_SEARCH_BACK));
  }

  void TurnTo(int page) {
    page_ = page;
    layout_.SetText(apdat().helpText_[page]);
    layout_.Flush();
  }

  bool Process() override {
    // Returns to 0 instead of reaching INT_MAX, so the counter cannot overflow.
    frame_ = (frame_ + 1) % INT_MAX;
    if (const int step = HorizontalStep(); step != 0) TurnTo((page_ + step + PageCount()) % PageCount());
    if (IsPushSoftLabel(SOFT_MODORU, KEY_SELECT)) return Pop();
    if (IsPushSoftLabel(SOFT_KIYAKU)) Lib::OpenNotesPage(this);
    return true;
  }

  void Paint(Graphics& g) override {
    DrawWindow(g, 180, 180, WINDOW_OFFSET_Y, "遊び方", page_, PageCount(), true);
    DrawBox(g, 8, 27, 166, 147);
    if (page_ < PageCount() - 1) return layout_.Draw(g, 20, 41);

    DrawCastaways(g);
    g.SetColor(COLOR_FONT_BLACK);
    g.DrawString("このゲームについて", 90, 43, Graphics::ANCHOR_CENTER);
    g.DrawString("Orvanta", 90, 134, Graphics::ANCHOR_CENTER);
    g.DrawString("by the Orvanta team", 90, 150, Graphics::ANCHOR_CENTER);
  }

  void DrawCastaways(Graphics& g) const {
    const auto wave = [this](int ahead) {
      // Each height lasts four frames, and ahead shifts the phase. At frame 9 with ahead 1, entry
      // 3 is used, wrapped to the table's length.
      return GameForm::waveTable_[(frame_ / 4 + ahead) % std::size(GameForm::waveTable_)];
    };
    const auto clip = g.ScopedClip(11, 75, 159, 33);
    // The drawing order gives the depth, from the far waves to the near ones over the figures. The
    // rower shares the boat's phase so that the two rise together.
    DrawRepeat(g, *resEvent_, SEB_SEA, 0, 11, 80, FAR_WAVES);
    apdat().resGame_->DrawSeb(g, 25, 104, RESGAME_SEB_BOTTOM_ISLAND);
    apdat().resBody_->DrawSeb(g, 71, 108 + wave(1), RESBODY_SEB_BOAT);
    apdat().clientList_[data::CLIENT_ROWER].Draw(g, 74, 106 + wave(1));
    apdat().clientList_[data::CLIENT_SWIMMER].Draw(g, 110, 116 + wave(2));
    DrawRepeat(g, *resEvent_, SEB_SEA, 0, 11, 78 + wave(0), NEAR_WAVES);
  }

  TextLayout layout_;
  int page_ = 0;
};

}  // namespace

SubFormPtr CreateManual() { return std::make_shared<ManualForm>(); }

}  // namespace orvanta
