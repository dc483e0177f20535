// The masters: their list, the menu of one, and their secret spells.

#include <algorithm>
#include <array>
#include <iterator>

#include "framework/core/log.h"
#include "framework/core/stream_util.h"
#include "framework/core/streams.h"
#include "framework/draw/graphics.h"
#include "framework/draw/resource_manager.h"
#include "framework/host/canvas.h"
#include "framework/host/main_panel.h"
#include "game/app/form_manager.h"
#include "game/gamedata/enemy.h"
#include "game/gamedata/fix_event.h"
#include "game/gameutil/mail.h"
#include "game/gameutil/maths.h"
#include "game/gameutil/numbers.h"
#include "game/gameutil/texts.h"
#include "game/gameutil/windows.h"
#include "game/screens/main/game_form.h"
#include "game/screens/sub/companions/master_spell.h"
#include "game/screens/sub/menu_form.h"
#include "game/screens/sub/sub_forms.h"
#include "game/state/app_data.h"
#include "game/state/player.h"
#include "game/state/share_code.h"
#include "game/view/game_view.h"
#include "generated/res_com.h"
#include "generated/res_enemy.h"

namespace orvanta {

// ---- The spell.

String MasterSpell(const Master& master) {
  ByteArrayOutputStream out;
  // The order of these four values is the spell's format: `ReadMasterSpell` reads them back in the
  // same order. Changing it, or the width of a value, would make spells already handed out
  // unreadable or give other masters.
  for (const int value : {master.modelID, master.lv, master.personality, master.wise})
    StreamUtil::WriteShort(out, value);
  const Bytes bytes = out.ToByteArray();
  return PasswordEncode(bytes);
}

// The spell goes last and on a line of its own, after the words that point to the next line, so it
// can be copied without the description.
String MasterSpellMail(const Master& master) {
  const data::Enemy& species = apdat().enemyList_[master.modelID];
  // A mail leaves the game as it stands, so each piece is put into the player's language here.
  return LT("▼秘密の呪文\n▼") + LT(species.name_) + " Lv" + master.lv + " " +
         LT(data::Enemy::personalityStr[master.personality]) + LT("(次の行から)\n") + MasterSpell(master);
}

// Fills `slot` when the text holds a possible master, and otherwise returns false with the player
// unchanged. It does not look whether the slot is taken; `AskForSpell` is reached for an empty
// one.
bool ReadMasterSpell(const String& typed, int slot) {
  String text = typed;
  // The panel marks an edited text at its end.
  if (!text.IsEmpty()) text = text.SubstringJ(0, text.Length() - 1);
  text = text.Trim();
  // Text that does not decode, or that ends before the four values, is reported by an exception
  // and becomes a plain false. `AddMaster` comes after the last read and check, so a bad spell
  // cannot leave half a master behind.
  try {
    ByteArrayInputStream in(PassworDecode(text));
    Master master;
    master.modelID = StreamUtil::ReadShort(in);
    master.lv = StreamUtil::ReadShort(in);
    master.personality = StreamUtil::ReadShort(in);
    master.wise = StreamUtil::ReadShort(in);
    // A spell can be made by hand with a valid checksum, so values that no creature has are refused too.
    if (!master.IsPossible() || master.lv < 1) return false;
    player().AddMaster(slot, {}, master.modelID, master.lv, master.personality, master.wise);
    return true;
  } catch (const std::exception& e) {
    Log::Info("a secret spell", e);
    return false;
  }
}

namespace {

using data::Enemy;

// Sets a flag on the game form and draws nothing itself, so callers follow it with `DrawAllForms`.
// Without a game form it does nothing.
void RefreshTopBar() {
  if (apdat().frmGame_) apdat().frmGame_->layers_.refreshTopBar_ = true;
}

constexpr int WINDOW_W = 223;
constexpr int WINDOW_H = 174;
/// The bottom line ends short of the content box's gilt corner, which stands out to x 209.
constexpr int FOOTER_RIGHT = 206;
constexpr int COLUMNS = 3;
constexpr int ROWS = 2;
constexpr int PAGE_SLOTS = COLUMNS * ROWS;
// Rounds up so that a last, partly filled page counts: 20 masters on pages of 6 would make 4
// pages.
constexpr int PAGES = (Player::MASTER_MAX_NUM + PAGE_SLOTS - 1) / PAGE_SLOTS;
constexpr int BOX_PITCH_X = 67;
constexpr int BOX_PITCH_Y = 63;
constexpr int SPELL_MAX_LENGTH = 256;
constexpr int LV_GLYPH = 12;
constexpr int DASH_GLYPH = 10;
constexpr int EMPTY_BALLOON_FRAME = 5;
constexpr int COLOR_GREY = Rgb(128, 128, 128);

enum MasterMenuAnswer : int { MASTER_MENU_IS_MASTER = 0, MASTER_MENU_PASSWORD = 1, MASTER_MENU_GOOD_BAY = 2 };

/// What can be done with one master. Its result is a `MasterMenuAnswer`, or `NO_RESULT`.
class MasterMenu final : public MenuForm {
 public:
  MasterMenu(int mode, Point position) : MenuForm(TYPE_MASTER_MENU, position) { mode_ = mode; }

 private:
  void SetUp() override {
    // The row for choosing a master appears when the list was opened to pick one, as the master
    // house does. In other modes the menu has two rows.
    if (mode_ == MASTER_LIST_MODE_SELECT) AddMenu(MENU_IS_MASTER);
    AddMenu(MENU_PASSWORD);
    AddMenu(MENU_MASTER_GOOD_BAY);
  }

  bool Process() override {
    // Empty while the player is still deciding, so the menu stays open.
    const std::optional<MenuId> row = FrameMenu(NO_RESULT);
    if (!row) return true;
    // Turns the menu row into the answer that `MasterListForm::Answered` reads. Any other row
    // gives `NO_RESULT`, which that method ignores.
    result_ = row == MENU_IS_MASTER         ? MASTER_MENU_IS_MASTER
              : row == MENU_PASSWORD        ? MASTER_MENU_PASSWORD
              : row == MENU_MASTER_GOOD_BAY ? MASTER_MENU_GOOD_BAY
                                            : NO_RESULT;
    return Leave();
  }
};

// Shows the masters in pages of two rows by three boxes, with the cursor held as page, row and
// column. Select on an empty box asks for a spell; on a filled one it opens the menu, whose answer
// comes back through `TakeDialog` to `Answered`. In select mode the form closes with the chosen
// slot as its result.
class MasterListForm final : public SubForm {
 public:
  explicit MasterListForm(int mode) : SubForm(TYPE_MASTER_LIST) {
    mode_ = mode;
    // Leaving with the back key keeps this value, which the master house reads as no choice.
    result_ = NO_RESULT;
  }

  void SetTouchValue(int type, int value) override;

 private:
  void SetUp() override {}
  bool Process() override;
  void Paint(Graphics& g) override;

  // Counts along the rows, then down, then on to the next page: page 2, row 1, column 2 is 12 + 3
  // + 2 = 17.
  int Slot() const { return page_ * PAGE_SLOTS + row_ * COLUMNS + column_; }
  bool Answered(const SubForm& child);
  bool MoveByKeys();
  bool Share(const Master& master);
  bool AskForSpell();
  void DrawMasterBox(Graphics& g, int x, int y, bool focus, int slot);
  void DrawFooter(Graphics& g);

  int page_ = 0;
  int column_ = 0;
  int row_ = 0;
};

void MasterListForm::SetTouchValue(int type, int value) {
  // The upper bits tell the kind of touch and the lower 16 the box, packed by `Paint` as row * 100
  // + column: 102 is row 1, column 2. Other touches go to the base class.
  if ((type & ~0xFFFF) == GameView::VALUE_MASTER_EDIT_MAP) {
    const int cell = value & 0xFFFF;
    row_ = cell / 100;
    column_ = cell % 100;
    return;
  }
  SubForm::SetTouchValue(type, value);
}

bool MasterListForm::Process() {
  // A closed menu or question is answered before any key is read, so the cursor still stands on
  // the master it was about.
  if (const SubFormPtr child = TakeDialog()) return Answered(*child);
  frame_ = frame_ == INT32_MAX ? 0 : frame_ + 1;
  if (MoveByKeys()) return true;
  if (canvas().CheckKeyPulse(KEY_SELECT)) {
    if (!player().GetMaster(Slot())) return AskForSpell();
    // Places the menu by the box under the cursor; each column moves it 67 to the right and each
    // row 63 down.
    const Point at{column_ * BOX_PITCH_X + 10, WINDOW_OFFSET_Y + row_ * BOX_PITCH_Y + 92};
    return PushDialog(std::make_shared<MasterMenu>(mode_, at));
  }
  if (IsPushSoftLabel(SOFT_MODORU)) return Pop();
  return true;
}

// Handles both the menu and the question about parting. The master is looked up again by the
// cursor, and an empty slot ends the matter.
bool MasterListForm::Answered(const SubForm& child) {
  const Master* master = player().GetMaster(Slot());
  if (!master) return true;
  const String species = apdat().enemyList_[master->modelID].name_;
  // The type has to be tested first: 0 is "yes" in the question but `MASTER_MENU_IS_MASTER` in the
  // menu, so reading the result alone would mix up the two.
  if (child.type_ == TYPE_DIALOG) {
    if (child.result_ == 0) {
      // The message gets the name copied above, which stays valid after the master is removed.
      apdat().eventList_[data::EV_CAPTURE_NOT_FRIEND].ExeEvent(species);
      player().RemoveMaster(Slot());
    }
    return true;
  }
  switch (child.result_) {
    case MASTER_MENU_GOOD_BAY:
      // Nothing is removed yet. The question's answer comes through this method again, as a
      // `TYPE_DIALOG`.
      return PushDialog(MakeDialog(LT("<0>と\n本当に別れますか", species), "はい\tいいえ", 1));
    case MASTER_MENU_PASSWORD:
      return Share(*master);
    case MASTER_MENU_IS_MASTER:
      if (mode_ != MASTER_LIST_MODE_SELECT) return true;
      // The result is the slot, which `MasterHouseForm` passes to `GetMaster`.
      return Pop(Slot());
    default:
      return true;
  }
}

bool MasterListForm::MoveByKeys() {
  Canvas& keys = canvas();
  if (keys.CheckKeyRepeat(KEY_LEFT)) {
    // Going left from the first column lands in the last column of the page before. Adding PAGES -
    // 1 instead of subtracting 1 keeps the remainder from turning negative: with 4 pages, page 0
    // leads to 3.
    if (--column_ < 0) {
      column_ = COLUMNS - 1;
      page_ = (page_ + PAGES - 1) % PAGES;
    }
    return true;
  }
  if (keys.CheckKeyRepeat(KEY_RIGHT)) {
    column_ = (column_ + 1) % COLUMNS;
    // Column 0 after a step to the right means the row's end was passed, so the page turns as
    // well, from the last back to the first.
    if (column_ == 0) page_ = (page_ + 1) % PAGES;
    return true;
  }
  if (keys.CheckKeyRepeat(KEY_UP) || keys.CheckKeyRepeat(KEY_DOWN)) {
    // With two rows, up and down both lead to the other one. More rows would need the two keys
    // handled apart.
    row_ = (row_ + 1) % ROWS;
    return true;
  }
  return false;
}

bool MasterListForm::Share(const Master& master) {
  // The soft keys are blank during the share. A failure is caught and logged, so the lines after
  // it still bring back the keys and redraw the screen.
  SetSoftLabel(SOFT_NONE, SOFT_NONE);
  try {
    CallTwitter("秘密の呪文だよ", MasterSpellMail(master));
  } catch (const std::exception& e) {
    Log::Info("sharing a secret spell", e);
  }
  SetSoftlabel();
  RefreshTopBar();
  formMan().DrawAllForms();
  return true;
}

bool MasterListForm::AskForSpell() {
  auto panel = std::make_shared<MainPanel>("秘密の呪文", "", SPELL_MAX_LENGTH, FepPanel::MODE_TEXT, "秘密の呪文");
  // A spell is Base64, whose "/" no name may hold.
  panel->AcceptAnyCharacter();
  // The answer arrives later through a callback. A weak pointer keeps the panel from holding the
  // form alive, and the callback stops if the form has gone by then.
  std::weak_ptr<MasterListForm> self = std::static_pointer_cast<MasterListForm>(shared_from_this());
  // Fixed now, so the spell goes to the box that was chosen even if the cursor has moved when the
  // answer comes.
  const int slot = Slot();
  panel->Show(canvas(), [self, slot](std::optional<String> text) {
    const auto form = self.lock();
    if (!form) return;
    form->SetSoftlabel();
    // No text means that the player cancelled: the soft keys are back and nothing else changes.
    if (!text) return;
    // On success the master is already in its slot when this returns, so the redraw below shows
    // it. On failure the message opens instead.
    if (!ReadMasterSpell(*text, slot)) form->Push(MakeDialog("秘密の呪文がちがいます"));
    form->SetSoftlabel();
    RefreshTopBar();
    FormManager::GetInstance().DrawAllForms();
  });
  return true;
}

// ---- Drawing.

void MasterListForm::Paint(Graphics& g) {
  DrawWindow(g, WINDOW_W, WINDOW_H, WINDOW_OFFSET_Y, "師匠一覧", page_, PAGES, true);
  DrawBox(g, 9, 23, 204, 131);
  for (int r = 0; r < ROWS; ++r) {
    for (int c = 0; c < COLUMNS; ++c) {
      const int x = 14 + BOX_PITCH_X * c;
      const int y = 29 + BOX_PITCH_Y * r;
      // The touch area is as large as the pitch of the boxes, not the box drawn in it, so there
      // are no dead gaps between neighbours.
      AddTouch(g, {x, y, 67, 63}, Drug(GameView::VALUE_MASTER_EDIT_MAP + r * 100 + c));
      DrawMasterBox(g, x, y, c == column_ && r == row_, page_ * PAGE_SLOTS + r * COLUMNS + c);
    }
  }
  DrawFooter(g);
}

void MasterListForm::DrawMasterBox(Graphics& g, int x, int y, bool focus, int slot) {
  const ResourceManager& com = *apdat().resCom_;
  g.SetColor(222, 222, 222);
  g.DrawRect(x, y, 59, 57);
  g.SetColor(255, 183, 133);
  g.FillRect(x + 1, y + 1, 58, 9);
  g.SetColor(202, 202, 202);
  g.DrawRect(x + 1, y + 10, 57, 46);
  g.SetColor(222, 222, 222);
  g.DrawLine(x + 1, y + 10, x + 58, y + 10);
  com.DrawSeb(g, x + 2, y + 2, RESCOM_SEB_NUM_MINI, LV_GLYPH);
  if (const Master* master = player().GetMaster(slot)) {
    if (master->HasHome()) {
      g.SetColor(COLOR_FONT_BLUE);
      g.DrawString("道場", x + 27, y - 1);
    }
    DrawNumImage(g, RESCOM_SEB_NUM_MINI, master->lv, x + 12, y + 2);
    Enemy& species = apdat().enemyList_[master->modelID];
    // Holds a large creature inside its picture frame. The clip lasts to the end of this branch,
    // so the cursor below is drawn without it.
    const auto clip = g.ScopedClip(x + 1, y + 10, 57, 46);
    // The creature under the cursor walks, following the current frame of the shared sprite; the
    // others stand still at frame 0.
    const int frame = focus ? apdat().resEnemy_->seb[RESENEMY_SEB_WALK_RIGHT]->GetCurFrame() : 0;
    species.Draw(g, x + 30, y + 54, 0, RESENEMY_SEB_WALK_RIGHT, frame);
  } else {
    g.SetColor(222, 222, 222);
    g.FillRect(x + 2, y + 11, 56, 45);
    com.DrawSeb(g, x + 12, y + 2, RESCOM_SEB_NUM_MINI, DASH_GLYPH);
    com.DrawSeb(g, x + 18, y + 2, RESCOM_SEB_NUM_MINI, DASH_GLYPH);
    com.DrawSeb(g, x + 20 - 24, y + 27, RESCOM_SEB_FUKIDASHI, EMPTY_BALLOON_FRAME);
  }
  // The cursor's frames and finger come last, so that they lie over the creature.
  if (!focus) return;
  g.SetColor(255, 148, 124);
  g.DrawRect(x + 3, y + 12, 53, 42);
  g.DrawRect(x + 5, y + 14, 49, 38);
  g.SetColor(255, 198, 73);
  g.DrawRect(x + 4, y + 13, 51, 40);
  com.DrawSeb(g, x - 4, y + 36, RESCOM_SEB_FINGER_R);
}

void MasterListForm::DrawFooter(Graphics& g) {
  const Master* master = player().GetMaster(Slot());
  if (!master) {
    g.SetColor(COLOR_FONT_BLACK);
    g.DrawString("タッチで秘密の呪文の入力", 111, 157, Graphics::ANCHOR_CENTER);
    return;
  }
  // `place` is the leftmost start of a piece, `gap` the room kept after it, and `x` the position
  // that the two passes below work out.
  struct Piece {
    String text;
    int place, gap, color;
    int x = 0;
  };
  std::array<Piece, 5> line = {{{apdat().enemyList_[master->modelID].name_, 14, 4, COLOR_FONT_BLUE},
                                {"性格", 80, 4, COLOR_GREY},
                                {Enemy::personalityStr[master->personality], 110, 6, COLOR_FONT_BLUE},
                                {"賢さ", 164, 4, COLOR_GREY},
                                {String::ValueOf(master->wise), 194, 0, COLOR_FONT_BLUE}}};
  // Each piece starts at its place, or after the one before it when a longer wording reaches that far; a line that
  // would then run into the content box's corner closes up its gaps from the right, as far as it needs.
  int x = 0;
  for (Piece& piece : line) {
    // A name 70 wide that starts at 14 ends, with its gap of 4, at 88, so the next piece starts
    // there and not at its place of 80.
    piece.x = std::max(piece.place, x);
    x = piece.x + g.StringWidth(LT(piece.text)) + piece.gap;
  }
  int limit = FOOTER_RIGHT;
  for (auto piece = line.rbegin(); piece != line.rend(); ++piece) {
    // Moves a piece left just as far as its right edge passes the limit. With the limit at 206, a
    // last piece 12 wide that was pushed to 200 goes back to 194, and the piece before it must
    // then end by 190.
    piece->x = std::min(piece->x, limit - g.StringWidth(LT(piece->text)));
    // The first piece has none before it, so there is no gap to read and no further limit.
    if (std::next(piece) != line.rend()) limit = piece->x - std::next(piece)->gap;
  }
  for (const Piece& piece : line) {
    g.SetColor(piece.color);
    // If the whole line is too long even when closed up, no piece starts left of the first one's
    // place at 14.
    g.DrawString(piece.text, std::max(piece.x, line[0].place), 157);
  }
}

}  // namespace

SubFormPtr CreateMasterList(int mode) { return std::make_shared<MasterListForm>(mode); }

}  // namespace orvanta
