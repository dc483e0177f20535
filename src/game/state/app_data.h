#pragma once

#include <array>
#include <memory>

#include "game/gamedata/data_table.h"
#include "game/prelude.h"
#include "game/state/constants.h"

namespace orvanta {

/// The game's global state: the tables, the resources, the resident screens, the saves and the game being played.
/// What only computes or draws with it is in the topic headers of game/gameutil.
class AppData {
 public:
  /// The first call, on the UI thread, makes the instance and sets up storage, surfaces and the resident screens.
  static AppData& GetInstance();
  static bool CheckInstance();

  /// By `SoftLabel` and by `BalloonId`.
  static const Vector<String> softLabels_;
  static const Vector<String> BalloonTexts;

  /// Appends to the error log in the system save, and saves that. It never fails.
  void AddErrorLog(const String& log);

  // ---- The form stack.

  bool IsTopForm(const FormBase* form) const;
  /// Pushes `form` above the current form. All three always return true.
  bool Push(const std::shared_ptr<FormBase>& form);
  bool RemoveAllSubForms();
  bool RemoveAllMenuForms();

  // ---- The resident screens. A new or loaded game replaces frmGame_.

  std::shared_ptr<BootForm> frmBoot_;
  std::shared_ptr<TitleForm> frmTitle_;
  std::shared_ptr<GameForm> frmGame_;
  std::shared_ptr<BattleForm> frmBattle_;

  // ---- The saves; save_slots.h names their values. Null until loaded.

  std::shared_ptr<Property> sysSave_;
  std::shared_ptr<Property> save_;

  // ---- The game being played. A new or loaded game replaces all of it.

  std::shared_ptr<Player> player_;
  std::shared_ptr<WorldMap> worldMap_;
  std::array<Vector<HumanPtr>, HUMAN_END> humans_;

  // ---- The tables, read at boot. Seventeen of them also carry state of the game being played.

  data::Table<data::Area> areaList_;
  data::Table<data::Character> charList_;
  data::Table<data::ChipModel> chipModel_;
  data::Table<data::Client> clientList_;
  data::Table<data::Consumables> consList_;
  data::Table<data::Course> courseList_;
  data::Table<data::Enemy> enemyList_;
  data::Table<data::Equip> equipList_;
  data::Table<data::FixEvent> eventList_;
  data::Table<data::Group> groupList_;
  data::Table<data::Harvest> harvestList_;
  data::Table<data::Install> installList_;
  data::Table<data::Island> islandList_;
  data::Table<data::Lineup> lineupList_;
  data::Table<data::Motion> motionList_;
  data::Table<data::News> newsList_;
  data::Table<data::Rebuild> rebuildList_;
  data::Table<data::Research> researchList_;
  data::Table<data::SearchEvent> searchEventList_;
  data::Table<data::SkillEffect> skillEffectList_;
  data::Table<data::SkillGroup> skillGroup_;
  data::Table<data::Skill> skillList_;
  data::Table<data::Stage> stageList_;
  data::Table<data::Survival> survivalList_;
  data::Table<data::Talk> talkList_;
  data::Table<data::Trophy> trophyList_;
  data::Table<data::VehicleModel> vehicleList_;
  data::Table<data::WorldChipModel> worldChipModelList_;
  Vector<String> helpText_;
  Vector<String> occupationList_;
  Vector<String> notesList_;
  Vector<String> eventMsgs_;  ///< Each holds two numbers and the message, on three lines.

  // ---- The resource sets, loaded at boot; null until then.

  std::shared_ptr<ResourceManager> resBody_;
  std::shared_ptr<ResourceManager> resChip_;
  std::shared_ptr<ResourceManager> resCom_;
  std::shared_ptr<ResourceManager> resEffect_;
  std::shared_ptr<ResourceManager> resEnemy_;
  std::shared_ptr<ResourceManager> resGame_;
  std::shared_ptr<ResourceManager> resHead_;
  std::shared_ptr<ResourceManager> resInstallBonus_;
  std::shared_ptr<ResourceManager> resMokiran_;
  std::shared_ptr<ResourceManager> resSound_;
  std::shared_ptr<ResourceManager> resTitle_;
  std::shared_ptr<ResourceManager> resVehicle_;
  std::shared_ptr<ResourceManager> resWindowItem_;
  std::shared_ptr<ResourceManager> resWorldChip_;

 private:
  AppData();
  ~AppData();

  void Init();
};

inline AppData& apdat() { return AppData::GetInstance(); }

/// The player of the game in progress. Throws when there is no game.
Player& player();

}  // namespace orvanta
