/*
 * Collects the choices for a new game over four rows: island name, first companion, companion's
 * name and start. SetUp rebuilds the candidate list on opening, Process moves focus_, select_ and
 * hard_ by keys, and the touch areas laid down while painting change the same fields through
 * SetTouchValue. Confirming the start row stores the named creature in targetEnemy_ and closes
 * with result 1, after which GetChoice hands everything over.
 */
#include "game/screens/sub/common/new_game_form.h"

#include "framework/core/property.h"
#include "framework/core/stream_util.h"
#include "framework/core/streams.h"
#include "framework/draw/graphics.h"
#include "framework/draw/resource_manager.h"
#include "framework/host/canvas.h"
#include "framework/host/keys.h"
#include "framework/host/main_panel.h"
#include "framework/host/scope_exit.h"
#include "framework/host/touch_option.h"
#include "framework/lang/language.h"
#include "game/app/form_manager.h"
#include "game/gamedata/character.h"
#include "game/gamedata/enemy.h"
#include "game/gameutil/gauges.h"
#include "game/gameutil/shapes.h"
#include "game/gameutil/texts.h"
#include "game/gameutil/windows.h"
#include "game/screens/boot/title_form.h"
#include "game/screens/sub/companions/fitted_text.h"
#include "game/screens/sub/panels.h"
#include "game/state/app_data.h"
#include "game/state/save_slots.h"
#include "game/view/game_view.h"
#include "generated/res_body.h"
#include "generated/res_com.h"
#include "generated/res_enemy.h"
#include "generated/res_game.h"

namespace orvanta {
namespace {

constexpr int BALLOON_FIRST_FRIEND = 19;
constexpr int BOX_STEP = 57;
/// The room for the hint between the two figures beside it.
constexpr int HINT_WIDTH = 164;

}  // namespace

NewGameForm::NewGameForm() : SubForm(TYPE_NEWGAME) {}

// The values fill Choice by position, so their order must follow its fields; swapping the two
// flags would still compile. The creature is set when the start row is confirmed, and SetUp does
// not clear it, so read this after a result of 1.
NewGameForm::Choice NewGameForm::GetChoice() const { return {targetEnemy_, islandName_, takeData_, hard_ == 1}; }

// The block holds a count and then that many ids: 2, 5, 9 gives the party {5, 9}. A count of zero
// gives an empty list.
Vector<int> NewGameForm::CarriedOverParty() {
  const std::optional<Bytes>& block = apdat().sysSave_->bins[SYSSAVEB_MAIN_MEMBAR];
  if (!block || block->IsEmpty()) return {};
  try {
    ByteArrayInputStream in(*block);
    const int count = StreamUtil::ReadInt(in);
    Vector<int> ids;
    for (int i = 0; i < count; ++i) {
      const int id = StreamUtil::ReadInt(in);
      // One unknown id rejects the whole party, not just that member.
      if (!apdat().enemyList_.Has(id)) return {};
      ids.Add(id);
    }
    return ids;
  } catch (const std::exception&) {
    // A short block is no party.
    return {};
  }
}

void NewGameForm::SetUp() {
  candidates_.Clear();
  if (takeData_) {
    const Vector<int> party = CarriedOverParty();
    // From here on takeData_ also means that party members stand at the front of candidates_. It
    // has to be settled before the loop and before hard_ is looked at.
    takeData_ = !party.IsEmpty();
    for (int j = 0; j < VISIBLE_CANDIDATES && takeData_; ++j) {
      // The party fills exactly the three visible boxes. A shorter one repeats its last member, so
      // {5, 9} gives 5, 9, 9, and of a longer one the first three are taken.
      candidates_.Add(apdat().enemyList_[party[std::min(j, party.Size() - 1)]].GetInitEnemy(1));
    }
  }
  // A hard mode chosen in an earlier opening must not outlive the button that offered it.
  if (!takeData_) hard_ = 0;
  for (const data::Enemy& species : apdat().enemyList_) {
    if (species.IsFirstFriend()) candidates_.Add(species.GetInitEnemy(1));
  }
  // The second candidate starts out chosen, which is the middle box while the scroll is 0. With a
  // single candidate this gives 0, and with none -1, which is why later uses of select_ test the
  // index first.
  select_ = std::min(1, candidates_.Size() - 1);
  scrollValue_ = 0;
  islandName_ = Language::LT("とこなつ島");
  friendName_ = Language::LT("ペッタロウ");
  SetEvent(2);
}

bool NewGameForm::Process() {
  apdat().frmTitle_->PlayBGM();
  SetSoftLabel(SOFT_NONE, SOFT_MODORU);
  // ROW_END is 4, so adding 3 steps one row back and adding 5 steps one row on, and the sum never
  // goes negative: up from row 0 gives 3, down from row 3 gives 8 % 4 = 0.
  if (canvas().CheckKeyRepeat(KEY_UP)) focus_ = (focus_ + 3) % ROW_END;
  if (canvas().CheckKeyRepeat(KEY_DOWN)) focus_ = (focus_ + 5) % ROW_END;

  const int n = candidates_.Size();
  // An empty list must not reach the remainders below, which would divide by zero.
  if (focus_ == ROW_FRIEND && n > 0) {
    if (canvas().CheckKeyRepeat(KEY_LEFT)) select_ = (select_ + n - 1) % n;
    if (canvas().CheckKeyRepeat(KEY_RIGHT)) select_ = (select_ + 1) % n;
    ScrollUpdate(n, VISIBLE_CANDIDATES, select_);
  }
  // With two modes, left and right do the same thing: they flip hard_ between 0 and 1.
  if (takeData_ && focus_ == ROW_START && (canvas().CheckKeyRepeat(KEY_LEFT) || canvas().CheckKeyRepeat(KEY_RIGHT))) {
    hard_ = 1 - hard_;
  }

  if (!canvas().CheckKeyPulse(KEY_SELECT)) {
    if (IsPushSoftLabel(SOFT_MODORU)) Pop();
    return true;
  }
  switch (focus_) {
    case ROW_ISLAND:
    case ROW_NAME:
      EnterName(static_cast<Row>(focus_));
      break;
    case ROW_START:
      // With no candidate to take along, confirming does nothing and the screen stays open.
      if (!candidates_.HasIndex(select_)) break;
      targetEnemy_ = candidates_[select_];
      targetEnemy_->name_ = friendName_;
      return Pop(1);
    default:
      break;
  }
  return true;
}

// The new name arrives through the panel's callback, not as a return value. Both name rows share
// this code, and the island flag picks the title, the present text, the length limit and the field
// that is written.
void NewGameForm::EnterName(Row row) {
  SetSoftLabel("", "");
  canvas().UpdateSoftLabel();
  const ScopeExit restore([this] { SetSoftlabel(); });
  const bool island = row == ROW_ISLAND;
  auto panel = std::make_shared<MainPanel>(island ? "島の名前" : "仲間の名前", island ? islandName_ : friendName_,
                                           island ? ISLAND_NAME_MAX : FRIEND_NAME_MAX);
  // The callback may run after this form is gone. A weak pointer neither dangles then, as a
  // captured this would, nor keeps the form alive.
  std::weak_ptr<NewGameForm> self = std::static_pointer_cast<NewGameForm>(shared_from_this());
  panel->Show(canvas(), [self, island](std::optional<String> name) {
    const auto form = self.lock();
    // A callback without a name leaves the old name in place.
    if (!form || !name) return;
    (island ? form->islandName_ : form->friendName_) = *name;
    FormManager::GetInstance().DrawAllForms();
  });
}

void NewGameForm::SetTouchValue(int type, int value) {
  switch (touch_value::Type(type)) {
    case GameView::VALUE_1:
      focus_ = value;
      break;
    case GameView::VALUE_SELECT:
      // An index outside the list leaves the choice as it was, but the focus still moves to the
      // companion row.
      if (candidates_.HasIndex(value)) select_ = value;
      focus_ = ROW_FRIEND;
      break;
    case GameView::VALUE_HARD_SELECT:
      focus_ = ROW_START;
      hard_ = value;
      break;
    default:
      SubForm::SetTouchValue(type, value);
  }
}

void NewGameForm::Paint(Graphics& g) {
  // The settings screen shares the title.
  orvanta::DrawWindow(g, 223, 174, WINDOW_OFFSET_Y, LTAt("new_game", "設定"), true);
  DrawHint(g);
  orvanta::DrawBox(g, 9, 41, 204, 109);

  g.SetColor(COLOR_FONT_BLUE);
  g.DrawString("島の名前", 33, 49);
  const bool onIsland = focus_ == ROW_ISLAND;
  DrawCommand(g, islandName_, 105, 49,
              {.active = onIsland, .cursor = onIsland, .touch = Drug(Tv(GameView::VALUE_1, ROW_ISLAND))});

  if (resEvent_) resEvent_->DrawSeb(g, 22, 66, 0, 0);
  DrawCandidates(g);

  Lib::FillAlpha(g, Rgb(255, 255, 255), {22, 126, 180, 20}, 128, true);
  g.SetColor(COLOR_FONT_BLUE);
  g.DrawString("最初の仲間", 27, 129);
  const bool onName = focus_ == ROW_NAME;
  DrawCommand(g, friendName_, 147, 129,
              {.anchor = Graphics::ANCHOR_CENTER,
               .active = onName,
               .cursor = onName,
               .touch = Drug(Tv(GameView::VALUE_1, ROW_NAME))});
  DrawStart(g);
}

void NewGameForm::DrawHint(Graphics& g) const {
  {
    // The clip ends at y 40, above the origins of both figures at 43 and 51, so their lower parts
    // are cut off. Its scope closes before the hint is drawn.
    const auto clip = g.ScopedImageClip(9, 20, 204, 20);
    if (apdat().charList_.Has(0)) apdat().charList_[0].Draw(g, 17, 43, RESBODY_SEB_WALK_RIGHT, 0);
    apdat().resGame_->DrawSeb(g, 204, 51, RESGAME_SEB_OPERATOR, 0);
  }
  String hint = "タッチで名前の変更";
  if (focus_ == ROW_FRIEND && candidates_.HasIndex(select_)) {
    hint = apdat().enemyList_[candidates_[select_]->id_].explain_;
  } else if (focus_ == ROW_START) {
    hint = "タッチで冒険スタート!";
  }
  g.SetColor(COLOR_FONT_GRAY);
  DrawFittedString(g, hint, 111, 25, HINT_WIDTH, Graphics::ANCHOR_CENTER);
}

// Boxes and touch areas come in a first pass and creatures in a second, so that no neighbouring
// box is painted over a creature or its balloon.
void NewGameForm::DrawCandidates(Graphics& g) {
  const bool onFriend = focus_ == ROW_FRIEND;
  for (int k = 0; k < VISIBLE_CANDIDATES; ++k) {
    const int index = scrollValue_ + k;
    const int x = 27 + BOX_STEP * k;
    const bool chosen = index == select_;
    {
      // The chosen box is drawn plainly and the others at alpha 128; the empty scope changes
      // nothing.
      const auto alpha = chosen ? Graphics::Scope() : g.ScopedRenderMode(Graphics::OP_ADD, 128);
      DrawExBox(g, x, 70, 55, 54);
    }
    // A box without a candidate is still drawn, but gets no touch area.
    if (!candidates_.HasIndex(index)) continue;
    AddTouch(g, {x, 70, 55, 54}, Drug(Tv(GameView::VALUE_SELECT, index)));
    if (!chosen || !onFriend || takeData_) continue;
    FillRect(g, x + 2, 72, 51, 50, COLOR_COMMAND_BG);
    const ResourceManager& com = *apdat().resCom_;
    com.DrawSeb(g, x + 58, 98, RESCOM_SEB_FINGER_L);
    com.DrawSeb(g, x - 6, 109, RESCOM_SEB_SCROLL_ARROW, 0);
    com.DrawSeb(g, x + 60, 109, RESCOM_SEB_SCROLL_ARROW, 1);
    // The arrows also answer the mouse, which otherwise could not reach a candidate beyond the three shown. They lie
    // over the neighbouring boxes, and take the touch from them.
    Seb& arrow = *com.seb[RESCOM_SEB_SCROLL_ARROW];
    // The arrow sends a left key press, so it takes the same path through Process as the keyboard.
    GameView::AddTouch(g, GameView::ID_KEYCLICK, x - 6, 109, arrow, 0, KEYID_LEFT,
                       TouchOption::Create(TouchOption::FLAG_MAX_PRIORITY));
    GameView::AddTouch(g, GameView::ID_KEYCLICK, x + 60, 109, arrow, 1, KEYID_RIGHT,
                       TouchOption::Create(TouchOption::FLAG_MAX_PRIORITY));
  }
  if (takeData_ && onFriend) AddTouchLR(g, 14, 83, 193);

  for (int k = 0; k < VISIBLE_CANDIDATES; ++k) {
    const int index = scrollValue_ + k;
    if (!candidates_.HasIndex(index)) continue;
    data::Enemy& creature = *candidates_[index];
    const int x = 53 + BOX_STEP * k;
    const bool walking = index == select_ && onFriend;
    if (walking) {
      creature.SetSeb(RESENEMY_SEB_WALK_RIGHT);
      // The animation moves on once per paint, for the chosen creature while its row has the
      // focus. The others are drawn on the fixed frame 0.
      creature.Frame();
      creature.Draw(g, x, 115, 0);
      DrawBalloon(g, BALLOON_FIRST_FRIEND, x, 95);
    } else {
      creature.Draw(g, x, 115, 0, RESENEMY_SEB_WALK_RIGHT, 0);
    }
  }
}

void NewGameForm::DrawStart(Graphics& g) {
  const bool onStart = focus_ == ROW_START;
  if (!takeData_) {
    DrawCommand(g, "冒険スタート", 111, 155,
                {.anchor = Graphics::ANCHOR_CENTER,
                 .active = onStart,
                 .cursor = onStart,
                 .touch = Drug(Tv(GameView::VALUE_1, ROW_START))});
    return;
  }
  // The two commands stand 50 pixels either side of 111, where the single one would be. Their
  // touches set the focus and hard_ together, while the single one sets the focus alone.
  DrawCommand(g, "冒険スタート", 61, 155,
              {.anchor = Graphics::ANCHOR_CENTER,
               .active = onStart && hard_ == 0,
               .cursor = onStart && hard_ == 0,
               .touch = Drug(Tv(GameView::VALUE_HARD_SELECT, 0))});
  DrawCommand(g, "ハードモード", 161, 155,
              {.anchor = Graphics::ANCHOR_CENTER,
               .active = onStart && hard_ == 1,
               .cursor = onStart && hard_ == 1,
               .touch = Drug(Tv(GameView::VALUE_HARD_SELECT, 1))});
}

}  // namespace orvanta
