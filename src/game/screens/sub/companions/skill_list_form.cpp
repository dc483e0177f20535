// The book of discovered skills: one page each, with how many companions know it.

#include "framework/draw/graphics.h"
#include "game/app/form_manager.h"
#include "game/gamedata/enemy.h"
#include "game/gamedata/skill.h"
#include "game/gameutil/texts.h"
#include "game/gameutil/windows.h"
#include "game/screens/sub/companions/fitted_text.h"
#include "game/screens/sub/sub_form.h"
#include "game/screens/sub/sub_forms.h"
#include "game/state/app_data.h"
#include "game/state/player.h"

namespace orvanta {
namespace {

// Collects the found skills into pages_ once, on set-up, and then shows the page that select_
// points to. Process turns the pages and closes the form; Paint reads the same page. With nothing
// found, the form replaces itself with a message at its first Process.
constexpr int WINDOW_W = 223;
constexpr int WINDOW_H = 126;

class SkillListForm final : public SubForm {
 public:
  SkillListForm() : SubForm(TYPE_SKILL_LIST) {}

 private:
  struct Page {
    int skill;
    int knownBy;  ///< Companions in the box that know it.
  };

  void SetUp() override {
    pages_.Clear();
    for (int i = 0; i < apdat().skillList_.Size(); ++i) {
      data::Skill& skill = apdat().skillList_[i];
      if (!skill.IsFound()) continue;
      int knownBy = 0;
      // Counts over the whole box, not just the party. The number is fixed until the next SetUp.
      for (const EnemyPtr& e : player().enemyBox_) knownBy += e->CheckSkill(skill) ? 1 : 0;
      pages_.Add({i, knownBy});
    }
  }

  bool Process() override {
    if (pages_.IsEmpty()) {
      // Keeps this object alive until the method returns, even if Pop drops the last other
      // reference to it.
      const std::shared_ptr<FormBase> self = shared_from_this();
      // The form leaves before the message is pushed, so the message does not end up on top of an
      // empty book.
      Pop();
      formMan().Push(MakeDialog("発見された特技はありません"));
      return true;
    }
    SetSoftLabel(SOFT_NONE, SOFT_MODORU);
    // Wraps both ways: with 3 pages, a step of -1 from page 0 gives (0 - 1 + 3) % 3 = 2. The empty
    // case has returned above, so the remainder is never by zero.
    if (const int step = HorizontalStep(); step != 0) select_ = (select_ + step + pages_.Size()) % pages_.Size();
    if (IsOk() || IsPushSoftLabel(SOFT_MODORU)) return Pop();
    return true;
  }

  void Paint(Graphics& g) override {
    // Guards the index below for a paint that comes before Process has closed an empty book.
    if (pages_.IsEmpty()) return;
    DrawWindow(g, WINDOW_W, WINDOW_H, WINDOW_OFFSET_Y, "発見した特技図鑑", select_,
               pages_.Size() > 1 ? pages_.Size() : 0, true);
    const Page& page = pages_[select_];
    const data::Skill& skill = apdat().skillList_[page.skill];
    g.SetColor(COLOR_FONT_BLUE);
    g.DrawString(skill.name_, 111, 25, Graphics::ANCHOR_CENTER);
    g.SetColor(COLOR_FONT_GRAY);
    g.DrawString("消費", 159, 25);
    g.SetColor(COLOR_FONT_BLACK);
    g.DrawString(String::ValueOf(skill.useMP_), 197, 25, Graphics::ANCHOR_CENTER);
    DrawBox(g, 9, 41, 204, 61);
    g.SetColor(COLOR_FONT_BLACK);
    DrawFittedString(g, skill.explain_, 111, 66, 192, Graphics::ANCHOR_CENTER);
    g.DrawString(page.knownBy == 0 ? String("誰も覚えていません") : LT("<0>体が覚えています", page.knownBy), 111, 106,
                 Graphics::ANCHOR_CENTER);
  }

  Vector<Page> pages_;
};

}  // namespace

SubFormPtr CreateSkillList() { return std::make_shared<SkillListForm>(); }

}  // namespace orvanta
