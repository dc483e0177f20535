// The renovation picture book: the renovations of the table six to a page, and for each one found what it needs,
// the buildings around it, who must live there and the least of the building's values. A hidden one can be revealed
// for medals.

#include <climits>
#include <optional>

#include "framework/draw/graphics.h"
#include "framework/draw/resource_manager.h"
#include "framework/draw/text_layout.h"
#include "framework/host/canvas.h"
#include "framework/host/touch_option.h"
#include "framework/lang/language.h"
#include "game/app/form_manager.h"
#include "game/gamedata/character.h"
#include "game/gamedata/chip_model.h"
#include "game/gamedata/enemy.h"
#include "game/gamedata/rebuild.h"
#include "game/gameutil/english_font.h"
#include "game/gameutil/maths.h"
#include "game/gameutil/numbers.h"
#include "game/gameutil/strings.h"
#include "game/gameutil/texts.h"
#include "game/gameutil/windows.h"
#include "game/island/human.h"
#include "game/screens/main/game_form.h"
#include "game/screens/sub/records/rebuild_book.h"
#include "game/screens/sub/sub_form.h"
#include "game/screens/sub/sub_forms.h"
#include "game/state/app_data.h"
#include "game/state/player.h"
#include "game/view/game_view.h"
#include "generated/res_body.h"
#include "generated/res_com.h"
#include "generated/res_enemy.h"

namespace orvanta {
namespace {

using data::ChipModel;
using data::Rebuild;

// Switches between a list of pages and a detail view, with Process and Paint both branching on
// `step_`. SetUp takes the entries from ListedRebuilds, and `shown_` indexes that list, not the
// table behind it. Choosing a found entry opens its detail at once; a hidden one first raises a
// question, whose answer a later Process call collects and passes to Reveal. The detail view steps
// through found entries only and, when left, puts the list's cursor on the entry last shown.
enum Step : int { REBUILD_PICTURE_BOOK_STEP_LIST, REBUILD_PICTURE_BOOK_STEP_DETAIL };

// The price of a reveal in medals, used alike by the question, the colour of the digits and the
// payment.
constexpr int REBUILD_OPEN_COST = 5;
constexpr int ROWS = 6;
constexpr int LINK_MARK = 14;
// The frame of the small number picture that is drawn where a value has no minimum.
constexpr int NO_MINIMUM = 10;
constexpr int DARK_GREY = Graphics::GetColorOfRGB(79, 79, 79);
constexpr int CELL = Graphics::GetColorOfRGB(233, 233, 233);
constexpr int MEDAL_FRAME = 2;
constexpr int ARROW_RIGHT = 1;
// Runs parallel to PARAM_CELLS: the value at one index is drawn at the x position with the same
// index.
constexpr std::array<int, 3> PARAMS = {ChipModel::PARAM_CIVILIZATION, ChipModel::PARAM_ENERGY, ChipModel::PARAM_SEE};
constexpr std::array<int, 3> PARAM_CELLS = {59, 127, 195};

using Lib::Text;

const ChipModel& Model(int id) { return apdat().chipModel_[id]; }

int Medals() { return player().GetResearchPoint(Player::POINT_GOLD); }

/// The arrow of four marks from the model before to the model after.
void DrawArrow(Graphics& g, int y) {
  for (const int x : {99, 104, 109, 114}) apdat().resCom_->DrawSeb(g, x, y, RESCOM_SEB_SCROLL_ARROW, ARROW_RIGHT);
}

/// The first island creature, if there is one.
data::Enemy* FirstCreature() {
  // The pointer is borrowed from the creature, so use it at once and do not keep it. Without
  // creatures it is null, which the drawing code accepts.
  const Vector<HumanPtr>& creatures = apdat().humans_[HUMAN_ENEMY];
  return creatures.IsEmpty() ? nullptr : creatures[0]->enemyModel_.get();
}

class RebuildPictureBookForm final : public SubForm {
 public:
  // The rows in DrawList register VALUE_SELECT_Y plus their number, which this binding ties to
  // `selectY_`.
  RebuildPictureBookForm() : SubForm(TYPE_REBUILD_PICTURE_BOOK) { BindTouchValue(GameView::VALUE_SELECT_Y, selectY_); }

  String ToString() const override { return SubForm::ToString() + " page " + page_ + " row " + selectY_; }

 private:
  void SetUp() override;
  bool Process() override;
  void Paint(Graphics& g) override;
  int ProcessStep() const override { return step_; }

  int Pages() const { return GetPageMax(list_.Size(), ROWS); }
  bool ProList();
  bool Choose();
  bool Reveal();
  bool ProDetail();
  void OpenDetail();
  /// The next entry that is found, `step` at a time, or the same after a whole round.
  int NextFound(int step) const;

  void DrawList(Graphics& g);
  void DrawListInfo(Graphics& g) const;
  void DrawDetail(Graphics& g);
  void DrawSurroundings(Graphics& g, const Rebuild& rebuild) const;
  void DrawResident(Graphics& g, const Rebuild& rebuild) const;
  static void DrawParams(Graphics& g, const Rebuild& rebuild);

  // Points into the app's renovation table and owns nothing. It is filled in SetUp and not rebuilt
  // after a reveal, so `shown_` keeps its meaning.
  Vector<Rebuild*> list_;
  int step_ = REBUILD_PICTURE_BOOK_STEP_LIST;
  int page_ = 0;
  int selectY_ = 0;
  int shown_ = 0;  ///< The entry in detail, or the one being revealed.
};

void RebuildPictureBookForm::SetUp() {
  list_ = ListedRebuilds();
  step_ = REBUILD_PICTURE_BOOK_STEP_LIST;
  page_ = 0;
  selectY_ = 0;
}

bool RebuildPictureBookForm::Process() {
  if (step_ == REBUILD_PICTURE_BOOK_STEP_DETAIL) return ProDetail();
  // The question offers yes first, so result 0 is the consent. Any other answer falls through to
  // the list.
  if (const SubFormPtr answered = TakeDialog(); answered && answered->result_ == 0) return Reveal();
  return ProList();
}

bool RebuildPictureBookForm::ProList() {
  Canvas& keys = canvas();
  const int pages = Pages();
  // Adding `pages` before the subtraction keeps the remainder from going negative: from page 0 of
  // 5, (0 + 5 - 1) % 5 gives page 4.
  if (keys.CheckKeyRepeat(KEY_LEFT)) page_ = (page_ + pages - 1) % pages;
  if (keys.CheckKeyRepeat(KEY_RIGHT)) page_ = (page_ + 1) % pages;
  // The cursor wraps over all six rows even on a short last page, so it can stand on an empty row.
  // Code that turns it into an entry has to check the index.
  if (keys.CheckKeyRepeat(KEY_UP)) selectY_ = (selectY_ + ROWS - 1) % ROWS;
  if (keys.CheckKeyRepeat(KEY_DOWN)) selectY_ = (selectY_ + 1) % ROWS;
  if (keys.CheckKeyPulse(KEY_SELECT)) return Choose();
  if (IsPushSoftLabel(SOFT_MODORU)) return Pop();
  return true;
}

bool RebuildPictureBookForm::Choose() {
  // Row 3 of page 2 is entry 3 + 6 * 2 = 15. It is stored before the question is asked, because
  // Reveal needs it once the answer is in.
  shown_ = selectY_ + ROWS * page_;
  if (!list_.HasIndex(shown_)) return true;
  if (list_[shown_]->IsFound()) {
    OpenDetail();
    return true;
  }
  // The tab separates the two arguments, the name of the points for <0> and the price for <1>.
  const String args = Player::GetPointName(Player::POINT_GOLD) + "\t" + REBUILD_OPEN_COST;
  return Push(LT("<0><1>個を使用して\n条件を解禁します", args), "はい\tいいえ");
}

bool RebuildPictureBookForm::Reveal() {
  // The question is put whatever the player owns, so the medals are counted here, before anything
  // is changed. With too few the entry stays hidden and nothing is paid.
  if (Medals() < REBUILD_OPEN_COST || !list_.HasIndex(shown_)) {
    return Push(CreatePointCheckDialog(Player::POINT_GOLD));
  }
  list_[shown_]->MarkFound();
  player().AddResearchPoint(Player::RESEARCH_ADD_OTHER, Player::POINT_GOLD, -REBUILD_OPEN_COST, GET_COIN_TYPE::IN_GAME);
  // The medals have just changed, so the top bar is asked to refresh; this is skipped when there
  // is no game form.
  if (apdat().frmGame_) apdat().frmGame_->layers_.refreshTopBar_ = true;
  formMan().DrawAllForms();
  OpenDetail();
  return true;
}

void RebuildPictureBookForm::OpenDetail() {
  // Starts the detail's clock afresh, so that the turns of the surrounding buildings begin with
  // the first one.
  frame_ = 0;
  step_ = REBUILD_PICTURE_BOOK_STEP_DETAIL;
}

int RebuildPictureBookForm::NextFound(int step) const {
  const int count = list_.Size();
  for (int i = 1; i < count; ++i) {
    // The second remainder is needed because C++ keeps the sign of the dividend. With 8 entries,
    // going back from entry 1, the first try is 0 and the second is -1, which becomes 7. With one
    // entry or none the loop does not run, so there is no division by zero.
    const int index = ((shown_ + step * i) % count + count) % count;
    if (list_[index]->IsFound()) return index;
  }
  return shown_;
}

bool RebuildPictureBookForm::ProDetail() {
  // Wraps by hand, since counting past INT_MAX would be undefined behaviour.
  frame_ = frame_ == INT_MAX ? 0 : frame_ + 1;
  Canvas& keys = canvas();
  const int before = shown_;
  if (keys.CheckKeyRepeat(KEY_LEFT)) shown_ = NextFound(-1);
  if (keys.CheckKeyRepeat(KEY_RIGHT)) shown_ = NextFound(1);
  // Only a real change restarts the clock; when no other entry is found the animation runs on.
  if (shown_ != before) frame_ = 0;
  if (keys.CheckKeyPulse(KEY_SELECT) || IsPushSoftLabel(SOFT_MODORU)) {
    // The inverse of the sum in Choose: entry 15 goes back to page 2, row 3.
    page_ = shown_ / ROWS;
    selectY_ = shown_ % ROWS;
    step_ = REBUILD_PICTURE_BOOK_STEP_LIST;
  }
  return true;
}

// ---- Drawing.

void RebuildPictureBookForm::Paint(Graphics& g) {
  if (step_ == REBUILD_PICTURE_BOOK_STEP_DETAIL) {
    DrawDetail(g);
  } else {
    DrawList(g);
  }
}

void RebuildPictureBookForm::DrawList(Graphics& g) {
  DrawWindow(g, 223, 174, WINDOW_OFFSET_Y, "改築条件図鑑", page_, Pages(), true);
  DrawBox(g, 9, 23, 204, 111);
  for (int i = 0; i < ROWS; ++i) {
    const int index = page_ * ROWS + i;
    // The last page may be short. Its empty rows get neither a background nor a touch area.
    if (!list_.HasIndex(index)) continue;
    const Rebuild& rebuild = *list_[index];
    const int y = 31 + 17 * i;
    g.SetColor(243, 231, 204);
    g.FillRect(19, y - 4, 183, 1);
    g.SetColor(243, 236, 225);
    g.FillRect(19, y - 3, 183, 1);
    const bool selected = i == selectY_;
    if (selected) {
      g.SetColor(COLOR_COMMAND_BG);
      g.FillRect(19, y - 2, 183, 14);
    }
    GameView::AddTouch(g, GameView::ID_SLIST, 19, y - 2, 183, 14, GameView::VALUE_SELECT_Y + i,
                       TouchOption::Create(TouchOption::FLAG_MARKER)->Margin(40, 40, 5, 5));
    // A found entry is titled by the building it results in. The rest of the loop body handles
    // hidden ones, which are greyed out unless the cursor is on them.
    if (rebuild.IsFound()) {
      TextLayout::Draw(g, LT("<0><co=128,120,120>の作り方</co>", Model(rebuild.dstChip_).name_), 111, y,
                       COLOR_FONT_BLACK, Graphics::ANCHOR_CENTER);
      continue;
    }
    if (!selected) {
      g.SetColor(128, 128, 128);
      g.FillRect(19, y - 2, 183, 14);
    }
    Text(g, "????", 111, y, selected ? COLOR_FONT_BLACK : Graphics::WHITE, Graphics::ANCHOR_CENTER);
  }
  g.SetColor(222, 202, 169);
  g.DrawRect(16, 27, 191, 103);
  g.DrawRect(18, 27, 186, 102);
  g.SetColor(222, 210, 194);
  g.DrawRect(19, 28, 185, 101);
  apdat().resCom_->DrawSeb(g, 9, selectY_ * 17 + 36, RESCOM_SEB_FINGER_R);
  DrawBox(g, 9, 135, 204, 35);
  DrawListInfo(g);
}

void RebuildPictureBookForm::DrawListInfo(Graphics& g) const {
  const int index = page_ * ROWS + selectY_;
  if (!list_.HasIndex(index)) return;
  const Rebuild& rebuild = *list_[index];
  const ResourceManager& com = *apdat().resCom_;
  if (!rebuild.IsFound()) {
    com.DrawSeb(g, 45, 136, RESCOM_SEB_RESEARCH_POINT_ICON, MEDAL_FRAME);
    // Blue digits mean that the medals suffice and yellow ones that they do not, by the same
    // comparison as in Reveal.
    const int seb = Medals() >= REBUILD_OPEN_COST ? RESCOM_SEB_NUM_BLUE : RESCOM_SEB_NUM_YELLOW_2;
    DrawNumImage(g, seb, REBUILD_OPEN_COST, 72, 139);
    Text(g, "個で条件を見る", 91, 139, COLOR_FONT_BLUE);
    const auto font = EnglishFont(g, 9);
    Text(g, "※ｹﾞｰﾑを進めても発見できます。", 29, 156, COLOR_FONT_GRAY);
    return;
  }
  const auto font = EnglishFont(g, 10);
  Text(g, Model(rebuild.srcChip_).name_, 60, 146, COLOR_FONT_GRAY, Graphics::ANCHOR_CENTER);
  DrawArrow(g, 152);
  Text(g, Model(rebuild.dstChip_).name_, 160, 146, COLOR_FONT_BLUE, Graphics::ANCHOR_CENTER);
}

void RebuildPictureBookForm::DrawDetail(Graphics& g) {
  DrawWindow(g, 223, 174, WINDOW_OFFSET_Y, "改築条件図鑑", shown_, apdat().rebuildList_.Size(), true);
  DrawBox(g, 9, 23, 204, 147);
  // Not checked here: the detail opens only after Choose or Reveal has checked `shown_`, and
  // NextFound returns an index within the list.
  const Rebuild& rebuild = *list_[shown_];
  {
    // Keeps tall models within the upper panel, from y 27 to 91, where the grey areas begin. The
    // block ends the clip before those are drawn.
    const auto clip = g.ScopedImageClip(12, 27, 198, 64);
    Model(rebuild.srcChip_).Draw(g, 33, 47);
    Text(g, Model(rebuild.srcChip_).name_, 62, 76, COLOR_FONT_GRAY, Graphics::ANCHOR_CENTER);
    DrawArrow(g, 61);
    Model(rebuild.dstChip_).Draw(g, 129, 47);
    Text(g, Model(rebuild.dstChip_).name_, 159, 76, COLOR_FONT_BLUE, Graphics::ANCHOR_CENTER);
  }
  g.SetColor(206, 206, 206);
  g.FillRect(12, 91, 198, 2);
  g.SetColor(213, 213, 213);
  g.FillRect(12, 93, 198, 59);
  g.SetColor(159, 159, 159);
  g.FillRect(12, 152, 198, 15);
  DrawSurroundings(g, rebuild);
  apdat().resCom_->DrawSeb(g, 107, 127, RESCOM_SEB_NUM_YELLOW_2, LINK_MARK);
  DrawResident(g, rebuild);
  DrawParams(g, rebuild);
}

// The left cell, showing the buildings that must stand nearby. One building stands still, while
// several alternate by `frame_`.
void RebuildPictureBookForm::DrawSurroundings(Graphics& g, const Rebuild& rebuild) const {
  Text(g, "周囲に建築", 29, 94, DARK_GREY);
  g.SetColor(CELL);
  g.FillRect(27, 107, 62, 44);
  const auto clip = g.ScopedImageClip(27, 107, 62, 44);
  const Vector<int>& chips = rebuild.requireChips_;
  if (chips.IsEmpty()) {
    Text(g, "なし", 46, 124, COLOR_FONT_BLACK);
  } else if (chips.Size() == 1) {
    Model(chips[0]).Draw(g, 28, 124);
  } else if (frame_ / 20 % 2 == 1) {
    // The models take turns, with "and" between them.
    Text(g, "と", 54, 124, COLOR_FONT_BLACK);
  } else {
    // A turn takes 40 frames, 20 for the model and 20 for the word. With two buildings, frames 0
    // to 19 show the first, 40 to 59 the second, and frame 80 starts over.
    Model(chips[frame_ / 40 % chips.Size()]).Draw(g, 28, 124);
  }
}

void RebuildPictureBookForm::DrawResident(Graphics& g, const Rebuild& rebuild) const {
  Text(g, "住むｷｬﾗ", 143, 94, DARK_GREY);
  g.SetColor(CELL);
  g.FillRect(133, 107, 62, 44);
  const auto clip = g.ScopedImageClip(133, 107, 62, 44);
  if (!rebuild.useChar_) {
    Text(g, "なし", 152, 124, COLOR_FONT_BLACK);
    return;
  }
  const Rebuild::Person& person = *rebuild.useChar_;
  String label;
  // Draws the creature and takes its name as the label; for null it does neither.
  const auto drawCreature = [&](data::Enemy* creature) {
    if (creature == nullptr) return;
    creature->Draw(g, 165, 133, 0, RESENEMY_SEB_WALK_DOWN, 0);
    label = creature->name_;
  };
  switch (person.kind) {
    case Rebuild::USE_RESIDENT:
      for (const data::Character& character : apdat().charList_) {
        // The first character of the trade stands for all of them. The break below leaves the
        // loop, not the switch.
        if (character.occupationID_ != person.id) continue;
        character.Draw(g, 165, 133, RESBODY_SEB_TALK_WAIT, 0);
        break;
      }
      // Looked up apart from the picture, so the trade is named even if no character has it.
      if (apdat().occupationList_.HasIndex(person.id)) label = apdat().occupationList_[person.id];
      break;
    case Rebuild::USE_ENEMY:
      drawCreature(apdat().enemyList_.Find(person.id));
      break;
    case Rebuild::USE_RESIDENT_ALL:
      // Any resident will do, so the leader stands in as the picture.
      player().Draw(g, 165, 133, RESBODY_SEB_TALK_WAIT, 0);
      label = "住民の誰か";
      break;
    case Rebuild::USE_ENEMY_ALL:
      drawCreature(FirstCreature());
      // Must follow the drawing, which has set the label to that one creature's name. It also
      // applies when there is no creature to draw.
      label = "仲間の誰か";
      break;
    default:
      break;
  }
  Text(g, label, 164, 136, DARK_GREY, Graphics::ANCHOR_CENTER);
}

void RebuildPictureBookForm::DrawParams(Graphics& g, const Rebuild& rebuild) {
  const ResourceManager& com = *apdat().resCom_;
  for (size_t i = 0; i < PARAMS.size(); ++i) {
    const int param = PARAMS[i];
    const int c = PARAM_CELLS[i];
    g.SetColor(236, 222, 222);
    g.FillRect(c - 45, 152, 31, 14);
    com.DrawSeb(g, c - 40 - (param == ChipModel::PARAM_ENERGY ? 4 : 0), 154, RESCOM_SEB_BUILD_PARAM, param);
    // A value that the table leaves out counts as 0, and anything below 1 is shown as no minimum.
    const int least = rebuild.requirePoint_.HasIndex(param) ? rebuild.requirePoint_[param] : 0;
    if (least < 1) {
      com.DrawSeb(g, c, 156, RESCOM_SEB_NUM_MINI, NO_MINIMUM);
    } else {
      DrawNumImage(g, RESCOM_SEB_NUM_MINI, least, c + 2, 156, 0, Graphics::ANCHOR_CENTER);
    }
  }
}

}  // namespace

Vector<Rebuild*> ListedRebuilds() {
  Vector<Rebuild*> listed;
  // Taken by reference, because the addresses stored below must be those of the table's own
  // entries and not of a loop copy.
  for (Rebuild& rebuild : apdat().rebuildList_) {
    // Only a particular trade hides an entry. One that asks for any resident, for a creature or
    // for nobody is listed even while hidden, as question marks.
    const bool forTrade = rebuild.useChar_ && rebuild.useChar_->kind == Rebuild::USE_RESIDENT;
    if (rebuild.IsFound() || !forTrade) listed.Add(&rebuild);
  }
  return listed;
}

SubFormPtr CreateRebuildPictureBook() { return std::make_shared<RebuildPictureBookForm>(); }

}  // namespace orvanta
