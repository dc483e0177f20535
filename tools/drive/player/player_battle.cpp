// Steering a battle through its menus.

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "drive/player/player_common.h"
#include "drive/player/test_player.h"

namespace orvanta {

using vomel::DriverError;

bool TestPlayer::PlayBattle() {
  if (!driver_.IsTopForm("BattleForm") || driver_.IsDialogOpen()) return false;
  WatchBattle();
  const BattleForm& battle = *apdat().frmBattle_;
  if (options_.trace) {
    for (const platform::DrawnText& text : driver_.Texts()) {
      if (text.rect.y > 400 && text.text != lastTelop_) log_ << "  battle says " << (lastTelop_ = text.text) << '\n';
    }
  }
  if (ChooseBattleCommand(battle)) {
    menuWaits_ = 0;
    return true;
  }
  // Outside the input of commands, its messages wait for select; a message can also stand where the menu will come.
  if (battle.state_ == BattleForm::STATE_MAIN_INPUT && ++menuWaits_ < 20) {
    driver_.Frames(4);
    return true;
  }
  menuWaits_ = 0;
  driver_.Frames(2);
  driver_.Key("select");
  return true;
}

bool TestPlayer::ChooseBattleCommand(const BattleForm& battle) {
  const auto standing = [](const Vector<Fighter*>& side) {
    Vector<const Fighter*> alive;
    for (const Fighter* f : side) {
      if (!f->IsDead()) alive.Add(f);
    }
    return alive;
  };
  const Vector<const Fighter*> party = standing(battle.force_[0]);
  const Vector<const Fighter*> enemies = standing(battle.force_[1]);
  if (party.IsEmpty() || enemies.IsEmpty()) return false;
  const bool event = battle.group_ != nullptr && battle.group_->IsEventBattle();
  // What the battle said of the foes: the newcomer goes by it, where the strong player reads their hit points.
  for (const platform::DrawnText& text : driver_.Texts()) {
    constexpr std::string_view WEAKENING = " is weakening";
    if (text.text.ends_with(WEAKENING)) saidWeakening_.insert(text.text.substr(0, text.text.size() - WEAKENING.size()));
  }
  const auto saidWeak = [this](const Fighter* f) { return saidWeakening_.contains(ShownName(f->GetName())); };
  // Outnumbered, or losing: a lost battle costs the whole party's strength and counts as a wipe-out, fleeing only
  // the trip.
  const auto health = [](const Vector<const Fighter*>& side, const Vector<Fighter*>& all) {
    int64_t now = 0;
    int64_t most = 0;
    for (const Fighter* f : side) now += f->GetNowParam(Fighter::PARAM_HP);
    for (const Fighter* f : all) most += f->GetMaxParam(Fighter::PARAM_HP);
    return most == 0 ? 0 : static_cast<int>(now * 100 / most);
  };
  const int partyHealth = health(party, battle.force_[0]);
  // A lone companion, as the first one is, has no one to stand in for it: it goes sooner.
  const bool alone = battle.force_[0].Size() == 1;
  // The newcomer sees only its own party's hit points, and how the battle says that the foes fare.
  const bool foesLookStronger =
      options_.newcomer ? std::ranges::none_of(enemies, saidWeak) : health(enemies, battle.force_[1]) > partyHealth;
  // A guardian that training no longer helps against is fought to the end.
  const bool losing =
      partyHealth < (alone ? 50 : 35) && foesLookStronger &&
      !(event && !options_.noTraining && tripsWithoutLevel_ >= STALE_TRIPS && guardianLevel_.contains(guardianCourse_));
  const auto inBag = [](int type) -> const data::Consumables* {
    for (const data::Consumables& item : apdat().consList_) {
      if (item.type_ == type && item.GetNum() > 0 && item.limit_ != data::Consumables::USE_LIMIT_MAIN) return &item;
    }
    return nullptr;
  };
  const data::Consumables* bait = inBag(data::Consumables::TYPE_CAPTURE);
  // One who is badly hurt gets a salve, a few times a battle: the one that heals most, of those in the bag, and more
  // of them against a guardian. The untrained player gives the first.
  const data::Consumables* salve = inBag(data::Consumables::TYPE_HP_HEAL);
  if (!options_.noTraining) {
    for (const data::Consumables& item : apdat().consList_) {
      if (item.type_ == data::Consumables::TYPE_HP_HEAL && item.GetNum() > 0 &&
          item.limit_ != data::Consumables::USE_LIMIT_MAIN && salve != nullptr &&
          item.effectNum_.max > salve->effectNum_.max) {
        salve = &item;
      }
    }
  }
  const Fighter* hurt = nullptr;
  for (const Fighter* f : party) {
    if (f->GetNowParam(Fighter::PARAM_HP) * 100 < f->GetMaxParam(Fighter::PARAM_HP) * 35 &&
        (hurt == nullptr || f->GetNowParam(Fighter::PARAM_HP) < hurt->GetNowParam(Fighter::PARAM_HP))) {
      hurt = f;
    }
  }
  const int salves = event && !options_.noTraining ? 2 * SALVES_A_BATTLE : SALVES_A_BATTLE;
  const bool canHeal = salve != nullptr && hurt != nullptr && salvesUsed_ < salves;
  const Fighter* weakest = enemies[0];
  for (const Fighter* f : enemies) {
    if (options_.newcomer ? saidWeak(f) && !saidWeak(weakest)
                          : f->GetNowParam(Fighter::PARAM_HP) < weakest->GetNowParam(Fighter::PARAM_HP)) {
      weakest = f;
    }
  }
  // The last one is weak: a bait may win it over. Keen for a first catch, the player throws as soon as it has lost a
  // quarter of its strength, a few times while it stands, keeping the rest for the next, and one badly hurt takes a
  // salve rather than run from it. Later, a catch is worth its bait while the bench is short, where it could fight
  // in front, or where it is of a kind not yet befriended, for the book; and a wary one that keeps refusing is fought
  // down after a few.
  const bool keen = player().enemyBox_.Size() < 2;
  const bool wanted = keen || options_.noTraining || player().enemyBox_.Size() < BENCH ||
                      weakest->Model().Lv_ + CATCH_LEVELS >= TeamLevel() ||
                      !apdat().enemyList_[weakest->Model().id_].IsCaptured();
  // The newcomer throws as the guide's tip says: once the battle has said that the foe is weakening.
  const bool weakEnough = options_.newcomer ? saidWeak(weakest)
                                            : weakest->GetNowParam(Fighter::PARAM_HP) * 100 <=
                                                  weakest->GetMaxParam(Fighter::PARAM_HP) * (keen ? 75 : 60);
  const bool weakened =
      !event && bait != nullptr && enemies.Size() == 1 && wanted && baitsThrown_ < BAITS_A_BATTLE && weakEnough;
  // Outnumbered, the party flees only when it is hurt too. A guardian is fled only when it is winning: the party goes
  // home, and trains for it.
  const bool outnumbered = !event && enemies.Size() > party.Size() && (options_.noTraining || partyHealth < 60);
  const bool flee = (outnumbered || losing) && battle.loopFrame_ != fledAt_ && !(keen && weakened && canHeal);
  const bool heal = !flee && canHeal;
  // Bait is thrown while the thrower can take the blows that come meanwhile.
  const bool lure = weakened && partyHealth >= (alone ? 50 : keen ? 35 : 40);
  // The member whose turn it is to choose, and the first attacking skill that its mana pays for.
  for (const platform::DrawnText& text : driver_.Texts()) {
    if (text.text.starts_with("What will ") && text.text.ends_with(" do?")) {
      const std::string name = text.text.substr(10, text.text.size() - 14);
      if (name != chooserName_) plainAttack_ = false;
      chooserName_ = name;
    }
  }
  const Fighter* chooser = party[0];
  for (const Fighter* member : party) {
    if (ShownName(member->GetName()) == chooserName_) chooser = member;
  }
  // One whose skills are not known to the player after all attacks plainly.
  if (driver_.HasText("It knows no skills")) {
    plainAttack_ = true;
    driver_.Frames(5);
    return true;
  }
  if (driver_.HasText("Not enough MP")) {
    // The message goes with select, and Back leaves the skills for a plain attack.
    plainAttack_ = true;
    driver_.Key("select");
    driver_.Frames(3);
    if (driver_.HasText("Back")) driver_.ClickText("Back");
    driver_.Frames(3);
    return true;
  }
  // What hits hardest on the mean, of a plain attack and the attacks that its mana pays for: a creature of an element
  // takes half from its own and twice from the one it is weak to, and one of no element a fifth more; an attack on
  // all of them counts each. So the battle ends in fewer rounds. The untrained player takes the first skill.
  const data::Enemy& self = chooser->Model();
  const auto factor = [](const Fighter& target, int attribute) {
    switch (target.Model().CheckAttribute(attribute)) {
      case data::Enemy::COMBI_PLAIN_TARGET:
        return 12;
      case data::Enemy::COMBI_BAD:
        return 5;
      case data::Enemy::COMBI_GOOD:
        return 20;
      default:
        return 10;
    }
  };
  const auto expected = [&](int base, int attribute, const Fighter& target) {
    return std::max(base * factor(target, attribute) / 10 - target.GetNowParam(Fighter::PARAM_DEF) / 2, 1);
  };
  // Keen for a first catch, the player weakens a lone foe that it means to bait, rather than knock it out: the
  // hardest blow that leaves it standing, a little luck allowed for, or else the lightest.
  // The newcomer, who does not see the foe's hit points, simply hits hard.
  const bool spare = !options_.newcomer && keen && wanted && !event && bait != nullptr && enemies.Size() == 1;
  const int left = weakest->GetNowParam(Fighter::PARAM_HP);
  const auto spares = [&](int hits) { return hits * 12 / 10 < left; };
  const data::Skill* skill = nullptr;
  int power = expected(chooser->GetNowParam(Fighter::PARAM_ATK), self.GetAttackAttribute(), *weakest);
  for (const data::Enemy::KnownSkill& known : self.GetSkillIndex()) {
    const data::Skill& s = apdat().skillList_[known.id];
    if (plainAttack_ || s.type_ != data::Skill::TYPE_ATTACK || s.useMP_ > chooser->GetNowParam(Fighter::PARAM_MP)) {
      continue;
    }
    const int p = (s.effectNum_.min + s.effectNum_.max) / 2 + self.GetParam(data::Enemy::PARAM_WISE, true);
    const int base = p + self.Lv_ * p / 100;
    int hits = 0;
    if (s.range_ == data::Skill::RANGE_ALL) {
      for (const Fighter* f : enemies) hits += expected(base, s.attribute_, *f);
    } else {
      hits = expected(base, s.attribute_, *weakest);
    }
    if (spare) {
      const bool better = spares(hits) ? !spares(power) || hits > power : !spares(power) && hits < power;
      if (!better) continue;
    } else if (options_.noTraining) {
      if (skill == nullptr) skill = &s;
      continue;
    } else if (hits <= power) {
      continue;
    }
    skill = &s;
    power = hits;
  }
  const std::string target = healing_ != nullptr ? healTarget_ : ShownName(weakest->GetName());

  if (driver_.HasText("Fight") && driver_.HasText("Flee")) {
    healing_ = nullptr;
    if (flee) {
      fledAt_ = battle.loopFrame_;
      driver_.ClickText("Flee");
      driver_.Until([this] { return driver_.HasText("Yes"); }, "the question of fleeing");
      driver_.ClickText("Yes");
    } else if (heal) {
      healing_ = salve;
      healChosen_ = false;
      healTarget_ = ShownName(hurt->GetName());
      ++salvesUsed_;
      driver_.ClickText("Items");
    } else if (lure) {
      driver_.ClickText("Items");
    } else {
      driver_.ClickText("Fight");
    }
    driver_.Frames(3);
    return true;
  }
  // A salve is chosen once; its target follows.
  const data::Consumables* used = healing_ != nullptr ? (healChosen_ ? nullptr : healing_) : bait;
  if (used != nullptr && driver_.HasText(used->name_.ToUtf8()) && driver_.HasText("Back") &&
      !driver_.HasText("What will")) {
    healChosen_ = healing_ != nullptr;
    if (used == bait) ++baitsThrown_;
    // The bag: a click points at the item, select takes it; then its target.
    driver_.ClickText(used->name_.ToUtf8());
    driver_.Frames(2);
    if (driver_.HasText(used->explain_.ToUtf8())) driver_.Key("select");
    driver_.Frames(3);
    log_ << (used == bait ? "threw " : "used ") << used->name_.ToUtf8() << " on " << Date() << '\n';
    return true;
  }
  // The list of skills: a click points at the skill, whose explanation then shows, and select takes it.
  if (skill != nullptr && driver_.HasText(skill->name_.ToUtf8()) && driver_.HasText("Back") &&
      !driver_.HasText("What will")) {
    driver_.ClickText(skill->name_.ToUtf8());
    driver_.Frames(2);
    if (driver_.HasText(skill->explain_.ToUtf8())) {
      driver_.Key("select");
    } else {
      // The click did not take: a plain attack, this turn.
      plainAttack_ = true;
      driver_.ClickText("Back");
    }
    driver_.Frames(3);
    return true;
  }
  if (driver_.HasText("What will") && driver_.HasText("Attack")) {
    if ((flee || heal || lure) && driver_.HasText("Back")) {
      driver_.ClickText("Back");
    } else if (skill != nullptr) {
      driver_.ClickText("Skill");
    } else {
      driver_.ClickText("Attack");
    }
    driver_.Frames(3);
    return true;
  }
  // Choosing the target, of an attack, a skill or an item.
  if (driver_.HasText("Back") && driver_.HasText(target)) {
    healing_ = nullptr;
    driver_.ClickText(target);
    driver_.Frames(2);
    // A click on a row acts at once; a click that only marked it leaves the list open for select.
    if (driver_.HasText("Back") && driver_.HasText(target)) driver_.Key("select");
    driver_.Frames(3);
    return true;
  }
  return false;
}

}  // namespace orvanta
