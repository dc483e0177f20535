// Gear: putting what is in stock on the companions who fight, by their status pages.

#include <fmt/format.h>

#include <algorithm>
#include <numeric>

#include "drive/player/player_common.h"
#include "drive/player/test_player.h"
#include "game/gamedata/equip.h"

namespace orvanta {

using vomel::DriverError;

namespace {

/// What a piece adds, all its values together.
int Worth(const data::Equip& equip) { return std::accumulate(equip.param_.begin(), equip.param_.end(), 0); }

}  // namespace

bool TestPlayer::Equip() {
  if (options_.noTraining || player().state_ != Player::STATE_NORMAL) return false;
  // The best piece in stock that one of those who fight can put on besides what they wear.
  data::Enemy* wearer = nullptr;
  const data::Equip* piece = nullptr;
  for (const EnemyPtr& member : player().GetForce()) {
    if (member->GetForceID() > 2) continue;
    for (const data::Equip& equip : apdat().equipList_) {
      if (equip.num_ <= 0 || member->CheckEquip(equip, member->GetEquip().Size()) != data::Enemy::EQUIP_ERR_NO)
        continue;
      if (piece != nullptr && Worth(equip) <= Worth(*piece)) continue;
      piece = &equip;
      wearer = member.get();
    }
  }
  if (piece == nullptr || equipFailedAt_ == lastMonth_) return false;
  const int worn = wearer->GetEquip().Size();
  // What the page shows of the name: a name typed into the panel may hold a control character, which is not drawn.
  std::string name = wearer->name_.ToUtf8();
  std::erase_if(name, [](char c) { return static_cast<unsigned char>(c) < ' '; });

  if (!OpenMenu("Allies")) return false;
  driver_.Until([this] { return AnswerScreen() ? false : TopSubType() == TYPE_ENEMY_MENU; }, "the menu of allies");
  driver_.Frames(2);
  driver_.ClickText("Companions");
  driver_.Until([this] { return AnswerScreen() ? false : TopSubType() == TYPE_ENEMY_LIST; }, "the companions");
  driver_.Frames(3);
  driver_.Key("select");
  driver_.Until([this] { return AnswerScreen() ? false : TopSubType() == TYPE_ENEMY_STATE; }, "a companion's pages");
  driver_.Frames(3);
  // The list opens where it was left. Right steps to the next companion, whose name the page shows; down turns to the
  // page of gear.
  for (int presses = 0; !driver_.HasText(name); ++presses) {
    if (presses > 2 * player().enemyBox_.Size()) throw DriverError("the pages of companions do not show " + name);
    driver_.Key("right");
    // The page slides in before its name shows.
    Await([&] { return driver_.HasText(name); }, 20);
  }
  driver_.Key("down");
  driver_.Frames(3);
  // The cursor stands on the free place below what is worn.
  driver_.Key("select");
  driver_.Until([this] { return AnswerScreen() ? false : TopSubType() == TYPE_EQUIP_LIST; }, "the list of gear");
  driver_.Frames(3);
  const std::string explain = piece->GetExplain().ToUtf8();
  for (int presses = 0; !driver_.HasText(explain); ++presses) {
    if (presses > apdat().equipList_.Size())
      throw DriverError("the list of gear does not offer " + piece->name_.ToUtf8());
    driver_.Key("down");
    driver_.Frames(2);
  }
  driver_.Key("select");
  // The list shows what the piece changes, and select closes it.
  for (int tries = 0; TopSubType() == TYPE_EQUIP_LIST; ++tries) {
    if (tries > 100) throw DriverError("the list of gear does not close");
    driver_.Frames(5);
    driver_.Key("select");
  }
  ToMainScreen();
  // A screen that came up meanwhile, such as a report, may have taken a key: it is tried again next month.
  if (wearer->GetEquip().Size() <= worn) {
    log_ << fmt::format("{} did not put on {} on {}\n", name, piece->name_.ToUtf8(), Date());
    equipFailedAt_ = lastMonth_;
    return false;
  }
  log_ << fmt::format("{} put on {} on {}\n", name, piece->name_.ToUtf8(), Date());
  Note("first gear put on");
  return true;
}

}  // namespace orvanta
