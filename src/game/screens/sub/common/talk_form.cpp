/*
 * Shows a conversation window with the speaker's portrait and name. The MakeTalkForm overloads all
 * end in the first one, which puts the replacement into the text, and the constructor splits the
 * result into pages. Process types a page out and turns to the next, while Paint lets DrawSpeaker
 * choose the portrait by talkType_ and draws the name it returns.
 */
#include "framework/core/string_util.h"
#include "framework/draw/graphics.h"
#include "framework/draw/resource_manager.h"
#include "framework/draw/text_layout.h"
#include "game/gamedata/character.h"
#include "game/gamedata/client.h"
#include "game/gamedata/enemy.h"
#include "game/gamedata/talk.h"
#include "game/gameutil/numbers.h"
#include "game/gameutil/shapes.h"
#include "game/gameutil/strings.h"
#include "game/gameutil/windows.h"
#include "game/island/human.h"
#include "game/screens/sub/panels.h"
#include "game/screens/sub/sub_form.h"
#include "game/screens/sub/sub_forms.h"
#include "game/state/app_data.h"
#include "game/state/player.h"
#include "generated/res_body.h"
#include "generated/res_com.h"
#include "generated/res_enemy.h"
#include "generated/res_game.h"
#include "generated/res_mokiran.h"

namespace orvanta {
namespace {

using data::Talk;

constexpr int TEXT_COLOR = Rgb(7, 7, 7);
constexpr Point PORTRAIT = {182, 182};

/// Moves an animation on, and gives its new frame.
int Advance(const ResourceManager& res, int seb) {
  // The animation belongs to the shared resource, not to the form, so a second call for it in the
  // same paint would make it run faster.
  res.seb[seb]->Frame();
  return res.seb[seb]->GetCurFrame();
}

// Both draw a portrait, and give the name that goes with it.

String DrawPerson(Graphics& g, const data::Character& person) {
  person.Draw(g, PORTRAIT.x, PORTRAIT.y, RESBODY_SEB_TALK_WAIT, Advance(*apdat().resBody_, RESBODY_SEB_TALK_WAIT));
  return person.name_;
}

String DrawCreature(Graphics& g, data::Enemy& species) {
  const int frame = Advance(*apdat().resEnemy_, RESENEMY_SEB_WALK_DOWN);
  species.Draw(g, PORTRAIT.x, PORTRAIT.y, 0, RESENEMY_SEB_WALK_DOWN, frame, species.workFlash_ > 0, true, false);
  return species.name_;
}

/// Someone speaks: a portrait and a name under pages that type themselves out.
class TalkForm final : public SubForm {
 public:
  TalkForm(const String& text, int talkType, int talkChar, String name)
      : SubForm(TYPE_TALK), pages_(StringUtil::Split(text, "\t", true)), name_(std::move(name)) {
    talkType_ = talkType;
    humanCharaIndex_ = talkChar;
    // Without pages the layout starts on an empty string, so that Process and Paint still have a
    // layout to work with.
    layout_ = CreateTextLayout(172, 60, 3000, TEXT_COLOR, 4, pages_.IsEmpty() ? String() : pages_[0]);
  }

 private:
  bool Process() override {
    layout_->Frame();
    if (!IsOk()) return true;
    // The first press completes a page that is still being typed, and the next one turns it. With
    // two pages, page_ goes to 1 and shows the second, then to 2, which is no index, and the form
    // closes.
    if (!layout_->IsEnd()) {
      layout_->Flush();
    } else if (pages_.HasIndex(++page_)) {
      layout_->SetText(pages_[page_]);
    } else {
      Pop();
    }
    return true;
  }

  void Paint(Graphics& g) override {
    const ResourceManager& res = *apdat().resCom_;
    orvanta::DrawWindow(g, 204, 132, 0, "会話ウィンドウ", false);
    Lib::SetCenterOrigin(g);
    DrawBoxOrignal(g, 26, 81, 213, 158);
    res.DrawSeb(g, 166, 154, RESCOM_SEB_TALK_PLATE);
    layout_->Draw(g, 36, 90);
    if (layout_->IsEnd()) DrawComMark(g, 201, 151, RESCOM_SEB_PUSH_BLINK, Advance(res, RESCOM_SEB_PUSH_BLINK));

    const String name = DrawSpeaker(g);
    // The colour is set after the portrait, whose drawing may have left another one behind.
    g.SetColor(TEXT_COLOR);
    g.DrawString(name, 104, 166, Graphics::ANCHOR_CENTER);
    AddScreenTouch(g);
  }

  /// Gives the speaker's name.
  String DrawSpeaker(Graphics& g) const {
    AppData& app = apdat();
    switch (talkType_) {
      case Talk::TYPE_OPERATOR:
        app.resGame_->DrawSeb(g, PORTRAIT.x, PORTRAIT.y + 2, RESGAME_SEB_OPERATOR,
                              Advance(*app.resGame_, RESGAME_SEB_OPERATOR));
        return "zuvevi";
      case Talk::TYPE_HERO:
        return DrawPerson(g, app.charList_[player().human_->characterIndex_]);
      case Talk::TYPE_MOKIRAN:
        app.resMokiran_->DrawSeb(g, PORTRAIT.x, PORTRAIT.y, RESMOKIRAN_SEB_STAND);
        return "ﾓｷﾗﾝ少年";
      case Talk::TYPE_CLIENT:
        app.clientList_[humanCharaIndex_].Draw(g, PORTRAIT.x, PORTRAIT.y);
        return app.clientList_[humanCharaIndex_].name_;
      case Talk::TYPE_ENEMY: {
        const String species = DrawCreature(g, app.enemyList_[humanCharaIndex_]);
        return name_.IsEmpty() ? species : name_;
      }
      case Talk::TYPE_RESIDENT_ENEMY:
        return DrawIslandCreature(g);
      default:
        // A talk without a speaker (index -1) shows no portrait.
        return app.charList_.Has(humanCharaIndex_) ? DrawPerson(g, app.charList_[humanCharaIndex_]) : String();
    }
  }

  // Here the index counts the creatures living on the island, not the species. If it no longer
  // fits, there is neither portrait nor name.
  String DrawIslandCreature(Graphics& g) const {
    const Vector<HumanPtr>& creatures = apdat().humans_[HUMAN_ENEMY];
    if (!creatures.HasIndex(humanCharaIndex_)) return {};
    const data::Enemy& model = *creatures[humanCharaIndex_]->enemyModel_;
    // The picture comes from the species, but the name returned below is the creature's own.
    DrawCreature(g, apdat().enemyList_[model.id_]);
    return model.name_;
  }

  const Vector<String> pages_;
  const String name_;  ///< In place of a species' name, unless it is empty.
  std::shared_ptr<TextLayout> layout_;
  int page_ = 0;
};

}  // namespace

SubFormPtr MakeTalkForm(const String& txt, const String& rep, int talkType, int talkChar, const String& name) {
  return std::make_shared<TalkForm>(Replace(txt, rep), talkType, talkChar, name);
}

// The index -1 stands for nobody, so this suits speakers that need no index, such as the hero or
// the operator, and text without a speaker.
SubFormPtr MakeTalkForm(int talkType, const String& txt, const String& rep) {
  return MakeTalkForm(txt, rep, talkType, -1, {});
}

SubFormPtr MakeTalkForm(int msgID, int charType, int talkChar, const String& rep, const std::optional<String>& name) {
  const Talk& talk = apdat().talkList_[msgID];
  // The talk's own speaker counts only when the caller asks for it; any other charType is kept. An
  // entry of {3, 7} gives type 3 with index 7, and {3} alone gives index 0.
  if (charType == SPEAKER_OF_TALK && !talk.charIndex_.IsEmpty()) {
    charType = talk.charIndex_[0];
    talkChar = talk.charIndex_.HasIndex(1) ? talk.charIndex_[1] : 0;
  }
  return MakeTalkForm(talk.txt_, rep, charType, talkChar, name.value_or(String()));
}

}  // namespace orvanta
