// The four building states of the main screen, and what a finger does in them.

#include "game/screens/main/build_tool.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "framework/core/config.h"
#include "framework/core/log.h"
#include "framework/host/canvas.h"
#include "framework/host/touch_event.h"
#include "game/gamedata/area.h"
#include "game/gamedata/chip_model.h"
#include "game/gamedata/fix_event.h"
#include "game/gamedata/survival.h"
#include "game/gameutil/sounds.h"
#include "game/gameutil/texts.h"
#include "game/gameutil/windows.h"
#include "game/island/human.h"
#include "game/island/map.h"
#include "game/screens/main/game_form.h"
#include "game/screens/main/map_effects.h"
#include "game/screens/main/popups.h"
#include "game/screens/sub/sub_form.h"
#include "game/screens/sub/sub_forms.h"
#include "game/state/app_data.h"
#include "game/state/player.h"
#include "game/state/player_records.h"
#include "game/view/game_view.h"
#include "game/view/touch_effect.h"
#include "generated/events.h"
#include "generated/res_sound.h"

namespace orvanta {
namespace {

using data::ChipModel;

// The count that StartEffect loads into buildEffectWait_. While it is above zero, KeyDestruct
// ignores the select key.
constexpr int EFFECT_WAIT = 40;
constexpr int PARAM_EFFECT_GAP = 50;
constexpr int MOVE_CAMERA_WAIT = 20;

Canvas& canvas() { return Canvas::GetInstance(); }
Map& home() { return *player().GetHomeMap(); }
int Wood() { return player().GetResearchPoint(Player::POINT_WOOD); }

// Nothing here stops the stock from going below zero. The callers compare Wood() with the price
// before they pay, and a new caller must do the same.
void Pay(int wood) { player().AddResearchPoint(Player::RESEARCH_ADD_OTHER, Player::POINT_WOOD, -wood); }

void ShowShortage() { AddPopup(LT("<0>が足りません", Player::GetPointName(Player::POINT_WOOD))); }

// An id that the event list doesn't know is passed over. The result of ExeEvent is dropped, so the
// caller carries on whether or not the event ran; KeyBuildRoad needs that answer and asks the
// event itself.
void RunTutorial(int id) {
  if (data::FixEvent* event = apdat().eventList_.Find(id)) event->ExeEvent();
}

/// Those without a house move into the nearest free one of their kind.
void AssignHomes() {
  const std::pair<HumanKind, int> kinds[] = {{HUMAN_RESIDENT, ChipModel::TYPE_HOME},
                                             {HUMAN_ENEMY, ChipModel::TYPE_ENEMY_HOUSE}};
  for (const auto& [kind, houseType] : kinds) {
    for (const HumanPtr& human : apdat().humans_[kind]) {
      if (human->GetHouseChip() != nullptr) continue;
      // Fetched anew for each human, because the pass before may have written its human's id into
      // one of these houses.
      const ChipList houses = home().GetHouseChip(houseType);
      if (houses.IsEmpty()) continue;
      MapChip* house = Map::GetNearHouse(houses, static_cast<int>(human->x_), static_cast<int>(human->y_));
      if (house == nullptr) continue;
      human->homeX_ = static_cast<int16_t>(house->GetAX());
      human->homeY_ = static_cast<int16_t>(house->GetAY());
      // The link is kept on both sides: the human holds the house's cell and the building holds
      // the human's id. Change one only together with the other.
      house->building_->humanHouseID_ = human->id_;
    }
  }
}

/// The neighbours' gains and losses float up from each building, one after the other.
void ShowParamChanges() {
  RemoveSetChipEffect();
  const Vector<ParamChange> changes = home().ColParam(true);
  for (int i = changes.Size() - 1; i >= 0; --i) {
    const ParamChange& change = changes[i];
    // Counts only the values that changed, and starts again for each building. If a building's
    // first and third values change, they appear with delays 0 and 50, with no gap for the second.
    int shown = 0;
    for (int p = 0; p < Building::PARAM_COUNT; ++p) {
      if (change.change[p] == 0) continue;
      AddSetChipEffect(p, change.change[p], change.chip->GetDrawX() + 30, change.chip->GetDrawHeightY() + 15,
                       shown++ * PARAM_EFFECT_GAP);
    }
  }
}

/// With the recycling tool, demolishing gives back half of what the model cost.
void Refund(const MapChip& chip, const ChipModel& model) {
  // A cost of 1 would halve to 0, so it is left out along with free models. Odd costs round down:
  // 15 gives back 7.
  if (player().GetSurvival(data::Survival::TYPE_RECYCLE) == nullptr || model.buildCost_ <= 1) return;
  const int back = model.buildCost_ / 2;
  player().AddResearchPoint(Player::RESEARCH_ADD_OTHER, Player::POINT_WOOD, back);
  AddEffectAddPoint(Player::POINT_WOOD, back, chip.GetDrawX() + 19, chip.GetDrawHeightY() + 27);
}

Master* MasterAt(int x, int y) { return player().GetMaster(x, y); }

}  // namespace

// ---- Entering the states.

bool GameForm::BuildMode(int no) {
  // Clears what an earlier building session left behind, such as a begun road or the last built
  // cell, before ChangeState enters the new state. The model's type decides between the road
  // state, which takes a start and an end, and the state for single buildings.
  build_.buildNo_ = no;
  build_.ClearRoadStart();
  build_.builtCell_.reset();
  scene_.constructBlinkWait_ = 0;
  camera_.SetFocus(nullptr);
  camera_.trackingFocus_ = false;
  ChipModel& model = apdat().chipModel_[no];
  model.MarkSeen();
  ChangeState(model.CheckType(ChipModel::TYPE_ROAD) ? STATE_BUILD_ROAD : STATE_BUILD);
  return true;
}

// Here buildNo_ is not something to build but the model that takes the place of whatever is
// demolished; Demolish and DemolishRoad hand it to Destruct.
bool GameForm::DestructMode(int destructNo) {
  ChangeState(STATE_DESTRUCT);
  build_.buildNo_ = destructNo;
  camera_.SetFocus(nullptr);
  build_.ClearRoadStart();
  camera_.trackingFocus_ = false;
  return true;
}

void GameForm::ReplaceMode(int des) {
  ChangeState(STATE_REPLACE);
  camera_.SetFocus(nullptr);
  camera_.trackingFocus_ = false;
  build_.ClearRoadStart();
  build_.ClearPick();
  // The model left on the old cell when a building is moved onto the beach. A swap of two
  // buildings doesn't use it.
  build_.destructID_ = des;
}

// ---- Geometry and prices.

Point BuildTool::AddBuildCursor(int x, int y, int addX, int addY) {
  // Returns the step the cursor may take, not its new position. From inside the land, a step that
  // would end on or past the edge is dropped whole, on both axes. From outside, the wished step is
  // ignored and the way back to the edge is returned: with land from 0 to 100, x = 120 gives -20
  // and x = -5 gives 5.
  const Box land = player().GetCurrentMap()->bbox_;
  const auto inside = [&](int px, int py) {
    return px > land.x && px < land.x + land.width && py > land.y && py < land.y + land.height;
  };
  if (inside(x, y)) return inside(x + addX, y + addY) ? Point{addX, addY} : Point{0, 0};
  const auto back = [](int v, int low, int high) { return v > high ? high - v : v < low ? low - v : 0; };
  return {back(x, land.x, land.x + land.width), back(y, land.y, land.y + land.height)};
}

// Roads run straight, along the axis with the longer distance; a tie goes vertical. Cells are
// listed from the low to the high coordinate whichever end is the start: (5,2) to (2,3) gives
// (2,2), (3,2), (4,2), (5,2). Equal ends give one cell.
Vector<Point> GetRoadLine(Point start, Point end) {
  Vector<Point> line;
  if (std::abs(end.x - start.x) > std::abs(end.y - start.y)) {
    for (int x = std::min(start.x, end.x); x <= std::max(start.x, end.x); ++x) line.Add({x, start.y});
  } else {
    for (int y = std::min(start.y, end.y); y <= std::max(start.y, end.y); ++y) line.Add({start.x, y});
  }
  return line;
}

// The line from the road's start to the cell under the cursor, without cells off the map or in
// hidden areas, so it may have gaps. It is worked out anew at each call, and is empty once the
// start is cleared. What stands on the cells is not checked; callers do that.
Vector<Point> BuildTool::GetBuildRoadList() const {
  Vector<Point> cells;
  if (!HasRoadStart()) return cells;
  const Map& map = home();
  for (const Point cell : GetRoadLine({buildRoadStartX_, buildRoadStartY_}, form_.camera_.GetCurCellLocation())) {
    if (!map.CheckRange(cell.x, cell.y)) continue;
    const data::Area* area = map.At(cell.x, cell.y).GetArea();
    if (area != nullptr && area->IsHide()) continue;
    cells.Add(cell);
  }
  return cells;
}

int BuildTool::GetBuildRoadPrice() const {
  const ChipModel* road = apdat().chipModel_.Find(buildNo_);
  if (road == nullptr) return 0;
  int price = 0;
  for (const Point cell : GetBuildRoadList()) {
    const MapChip& chip = home().At(cell.x, cell.y);
    // Cells that already hold this road cost nothing. With a cost of 2 and five cells, one of them
    // already this road and the others buildable, the price is 8.
    if (chip.GetModelID() != road->id_ && chip.CheckBuild(road)) price += road->buildCost_;
  }
  return price;
}

int BuildTool::DestructRoadPrice() const {
  // While demolishing, buildNo_ names the filler and not a road, so the road is looked up by type.
  // The first road model found sets the price, and only cells with exactly that model count.
  const ChipModel* road = nullptr;
  for (const ChipModel& model : apdat().chipModel_) {
    if (model.CheckType(ChipModel::TYPE_ROAD)) {
      road = &model;
      break;
    }
  }
  if (road == nullptr) return 0;
  const Vector<Point> cells = GetBuildRoadList();
  const int count = static_cast<int>(std::count_if(
      cells.begin(), cells.end(), [&](Point cell) { return home().At(cell.x, cell.y).GetModelID() == road->id_; }));
  return road->buildCost_ * count;
}

// The end of the line away from the start, or the cursor's cell when no road is begun.
// GrabBuilding uses it as the place where a finger can take hold.
Point BuildTool::GetBuildRoadLastLocation() const {
  const Vector<Point> cells = GetBuildRoadList();
  if (cells.IsEmpty()) {
    const Point cell = form_.camera_.GetCurCellLocation();
    Log::Info(String("lcX=") + cell.x + " lcY=" + cell.y);
    return cell;
  }
  const Point last = cells.LastElement();
  // The list runs from low to high, so its last cell is the start itself when the road was drawn
  // left or up. From (5,2) to (2,2) the last cell is (5,2), and the far end is the first one,
  // (2,2).
  return last == Point{buildRoadStartX_, buildRoadStartY_} ? cells[0] : last;
}

MapChip* BuildTool::GetBuildRoadLast() const {
  const Point cell = GetBuildRoadLastLocation();
  return player().GetCurrentMap()->GetAryMapChip(cell.x, cell.y);
}

// ---- Keys.

MapChip* BuildTool::TakeSelectedCell() {
  form_.controls_.MoveCursor();
  MapChip* chip = form_.GetCursorChip();
  // The built cell is remembered only while the cursor stays on it.
  if (builtCell_ && (chip == nullptr || chip->GetCell() != *builtCell_)) builtCell_.reset();
  const ChipModel* model = apdat().chipModel_.Find(buildNo_);
  bool buildable = false;
  if (chip != nullptr && chip->CheckBuild(model)) {
    buildable = true;
    // Leaving the cell of the last effect ends the wait early, so the next cell can be worked on
    // at once.
    if (buildEffectWait_ > 0 && chip->GetCell() != buildEffectCell_) buildEffectWait_ = 0;
  } else {
    buildEffectWait_ = 0;
  }
  if (buildable && canvas().CheckKeyPulse(KEY_SELECT)) return chip;
  if (IsPushSoftLabel(SOFT_MODORU)) {
    form_.ChangeState(GameForm::STATE_MAIN);
  } else {
    form_.SetStateSoftLabel();
  }
  return nullptr;
}

void BuildTool::StartEffect(const MapChip& chip) {
  buildEffectCell_ = chip.GetCell();
  buildEffectWait_ = EFFECT_WAIT;
}

void BuildTool::StartRoad(const MapChip& chip) {
  buildRoadStartX_ = chip.GetAX();
  buildRoadStartY_ = chip.GetAY();
}

void BuildTool::KeyBuild() {
  MapChip* chip = TakeSelectedCell();
  if (chip == nullptr) return;
  Build(*chip);
  StartEffect(*chip);
  form_.SetStateSoftLabel();
}

// Both refusals come before the first change, so a failed build costs neither wood nor stock. The
// map info is refreshed once the building stands, and homes are assigned last, so that a new house
// can already take someone in.
void BuildTool::Build(MapChip& chip) {
  ChipModel& model = apdat().chipModel_[buildNo_];
  if (Wood() < model.buildCost_) {
    RemoveAllPopup();
    ShowShortage();
    return;
  }
  if (model.IsLimited() && model.num_ < 1) {
    RemoveAllPopup();
    AddPopup(LT("<0>を持っていません", model.name_));
    return;
  }
  PlaySe(RESSND_SE_SECCHI);
  chip.Build(buildNo_);
  builtCell_ = chip.GetCell();
  player().UpdataMapInfo();
  Pay(model.buildCost_);
  // The stock drops by one, and the model is marked only if some are left: 2 becomes 1 and marks
  // it, 1 becomes 0 and doesn't. For unlimited models the test stops early and num_ stays as it
  // was.
  if (model.IsLimited() && model.num_-- >= 2) model.MarkFound();
  AssignHomes();
}

// A road takes two presses: the first, on a road cell, sets the start, and the second clears the
// line up to the cursor, whatever lies under it. Other buildings go at the first press.
void BuildTool::KeyDestruct() {
  MapChip* chip = TakeSelectedCell();
  if (chip == nullptr || buildEffectWait_ > 0) return;
  if (HasRoadStart()) {
    DemolishRoad();
  } else if (chip->GetModel().CheckType(ChipModel::TYPE_ROAD)) {
    StartRoad(*chip);
  } else {
    Demolish(*chip);
  }
  form_.SetStateSoftLabel();
}

void BuildTool::DemolishRoad() {
  PlaySe(RESSND_SE_DESTRUCT);
  const int filler = apdat().chipModel_[buildNo_].id_;
  // The list is made once, before the loop. Since it needs the road's start, ClearRoadStart must
  // wait until after the loop.
  for (const Point cell : GetBuildRoadList()) {
    MapChip& chip = home().At(cell.x, cell.y);
    if (!chip.GetModel().CheckType(ChipModel::TYPE_ROAD)) continue;
    // Must come before Destruct, which puts the filler model on the chip; after that the road's
    // cost could no longer be read from it.
    Refund(chip, chip.GetModel());
    chip.Destruct(home(), filler, false);
    home().RebuildCheck(&chip);
  }
  ClearRoadStart();
  player().UpdataMapInfo();
}

// Everything that depends on the old building comes before Destruct: the tutorials, the master's
// release, the returned stock and the refund. The effects, the neighbours' changes and the rebuild
// check follow it.
void BuildTool::Demolish(MapChip& chip) {
  const ChipModel& old = chip.GetModel();
  if (chip.building_ && chip.building_->IsRebuild()) RunTutorial(data::EV_FIRST_DESTRUCT_CHIP);
  if (old.CheckType(ChipModel::TYPE_RESEARCH)) RunTutorial(data::EV_BREAK_RESEARCH_HOUSE);
  if (old.CheckType(ChipModel::TYPE_ITEM_SHOP)) RunTutorial(data::EV_DESTRUCT_ITEM_SHOP);
  if (old.CheckType(ChipModel::TYPE_GACHA_SHOP)) RunTutorial(data::EV_DESTRUCT_GACHA_SHOP);
  if (old.CheckType(ChipModel::TYPE_GOLD_SHOP)) RunTutorial(data::EV_DESTRUCT_GOLD_SHOP);
  if (old.CheckType(ChipModel::TYPE_DOJO)) {
    if (Master* master = MasterAt(chip.GetAX(), chip.GetAY())) {
      // A home of -1, -1 releases the master from this cell, so that no master stays tied to a
      // dojo that is gone.
      master->homeX = master->homeY = -1;
      if (Config::DEBUG) Log::Println("師匠解除");
    }
  }
  if (chip.building_) {
    // Stock and refund go to the model that the building names for its demolition, which need not
    // be the one on the chip.
    ChipModel& credited = chip.building_->GetDestructModel();
    // The mirror of the countdown in Build: a stock of 0 becomes 1 and marks the model as found. A
    // negative stock also rises by one, but without the mark.
    if (credited.IsLimited() && credited.num_++ >= 0) credited.MarkFound();
    Refund(chip, credited);
  }
  chip.Destruct(home(), buildNo_, false);
  AddEffect(EFF_TYPE_DESTRUCT, chip.GetDrawX() + 30, chip.GetDrawHeightY() + 14, 0);
  PlaySe(RESSND_SE_DESTRUCT);
  ShowParamChanges();
  home().RebuildCheck(&chip);
  player().UpdataMapInfo();
  StartEffect(chip);
}

void BuildTool::KeyBuildRoad() {
  // When the first-road hint runs, this pass ends here, so the key that was pressed doesn't also
  // set a start.
  if (data::FixEvent* hint = apdat().eventList_.Find(data::EV_FIRST_BUILD_ROAD); hint != nullptr && hint->ExeEvent()) {
    return;
  }
  form_.controls_.MoveCursor();
  MapChip* chip = form_.GetCursorChip();
  if (canvas().CheckKeyPulse(KEY_SELECT)) {
    if (HasRoadStart()) {
      BuildRoad();
    } else if (chip != nullptr) {
      StartRoad(*chip);
    }
    form_.SetStateSoftLabel();
    return;
  }
  if (IsPushSoftLabel(SOFT_MODORU)) {
    form_.ResetOffscreen();
    form_.ChangeState(GameForm::STATE_MAIN);
    return;
  }
  // Cancel drops only the begun road and stays in this state, while back leaves for the main
  // state.
  if (IsPushSoftLabel(SOFT_CANCEL)) {
    ClearRoadStart();
    form_.SetSoftLabel(SOFT_NONE, SOFT_MODORU);
  }
  form_.SetStateSoftLabel();
}

void BuildTool::BuildRoad() {
  // Priced before any cell changes, because cells that already hold the road are free. If the wood
  // is short, the start is kept and the line can be shortened and tried again.
  const int price = GetBuildRoadPrice();
  if (Wood() < price) return ShowShortage();
  PlaySe(RESSND_SE_SECCHI);
  Pay(price);
  const ChipModel& road = apdat().chipModel_[buildNo_];
  for (const Point cell : GetBuildRoadList()) {
    MapChip& chip = home().At(cell.x, cell.y);
    if (!chip.CheckBuild(&road)) continue;
    chip.Destruct(home(), road.id_, true);
    home().RebuildCheck(&chip);
  }
  ClearRoadStart();
  player().UpdataMapInfo();
}

void BuildTool::KeyReplace() {
  form_.controls_.MoveCursor();
  MapChip* chip = form_.GetCursorChip();
  // Back always leads out, also where nothing could be picked.
  const bool usable = chip != nullptr && chip->building_ && chip->IsSelectChip();
  if (usable && canvas().CheckKeyPulse(KEY_SELECT)) {
    PickOrMove(*chip);
  } else if (IsPushSoftLabel(SOFT_MODORU)) {
    form_.ChangeState(GameForm::STATE_MAIN);
    return;
  }
  form_.SetStateSoftLabel();
}

void BuildTool::PickOrMove(MapChip& chip) {
  // Checked at the pick as well as at the move, so nobody picks up a building they can't afford to
  // put down. The wood itself is paid only in Move.
  if (Wood() < ChipModel::REPLACE_COST) return ShowShortage();
  if (replaceModel_ == NONE) {
    if (!chip.GetModel().CheckBuildInfo(ChipModel::BUILD_INFO_REMOVE)) return;
    replaceX_ = chip.GetAX();
    replaceY_ = chip.GetAY();
    replaceModel_ = chip.GetModelID();
    return;
  }
  // A second press on the picked building changes nothing, and it stays picked. So does a press on
  // a cell that doesn't accept it.
  if (chip.GetCell() == Point{replaceX_, replaceY_}) return;
  if (!chip.CheckBuild(apdat().chipModel_.Find(replaceModel_))) return;
  Move(home().At(replaceX_, replaceY_), chip);
}

// Onto the beach this is a move, and the old cell gets destructID_. Onto anything else it is a
// swap: with a shop at A and a house at B, B gets the shop's model and A the house's. The old cell
// must have a building.
void BuildTool::Move(MapChip& from, MapChip& to) {
  // The target's model, type, history and goods are read before the first Build, which overwrites
  // the cell.
  const int target = to.GetModelID();
  const bool ontoBeach = to.GetModel().CheckType(ChipModel::TYPE_BEACH);
  Vector<int16_t> fromHistory = from.building_->buildHistory_;
  Vector<int16_t> fromGoods = from.building_->shopHarvest_;
  Vector<int16_t> toHistory = to.building_ ? to.building_->buildHistory_ : Vector<int16_t>();
  Vector<int16_t> toGoods = to.building_ ? to.building_->shopHarvest_ : Vector<int16_t>();

  to.Build(replaceModel_);
  if (to.GetModel().CheckType(ChipModel::TYPE_DOJO)) {
    // The master is found by his old home, so the lookup uses the old cell's coordinates even
    // though the dojo already stands on the new one.
    if (Master* master = MasterAt(from.GetAX(), from.GetAY())) {
      master->homeX = to.GetAX();
      master->homeY = to.GetAY();
    }
  }
  if (ontoBeach) {
    from.Destruct(home(), destructID_, false);
    AddEffect(EFF_TYPE_DESTRUCT, from.GetDrawX() + 30, from.GetDrawHeightY() + 14, 0);
    StartEffect(to);
  } else {
    from.Build(target);
  }
  // The history and the goods travel with the building.
  if (from.building_) {
    from.building_->buildHistory_ = std::move(toHistory);
    from.building_->shopHarvest_ = std::move(toGoods);
  }
  if (to.building_) {
    to.building_->buildHistory_ = std::move(fromHistory);
    to.building_->shopHarvest_ = std::move(fromGoods);
  }
  home().RebuildCheck(&to);
  home().RebuildCheck(&from);
  for (MapChip* chip : {&to, &from}) {
    if (chip->building_) chip->building_->build_ = YES;
  }
  AssignHomes();
  ShowParamChanges();
  player().UpdataMapInfo();
  Pay(ChipModel::REPLACE_COST);
  // Forgets the pick only now, as the steps above still read it. The next press then picks a new
  // building.
  ClearPick();
}

// ---- Touches.

void MapControls::GrabBuilding(Point at) {
  MapCamera& cam = camera();
  touchBuildDrag_ = false;
  const MapChip* touched = MapCamera::GetChipAt(at);
  const Point cell = touched != nullptr ? touched->GetCell() : GetCellLocation(at.x, at.y);
  cam.drugPos_.reset();
  // With a road begun, the finger takes hold of its far end; otherwise, of the cursor's cell. A
  // touch anywhere else returns before the drag flags change hands, so the building isn't dragged.
  const Point grip = form_.build_.GetBuildRoadLastLocation();
  if (cell != grip && !cam.CheckTouchCell(grip.x, grip.y, at.x, at.y)) return;
  touchDragCamera_ = false;
  touchBuildDrag_ = true;
  if (form_.state_ == GameForm::STATE_BUILD_ROAD && !form_.build_.HasRoadStart()) {
    lastDrag_ = Point{0, 0};
    // Sends the select key in the finger's place, so that KeyBuildRoad sets the start and the drag
    // then pulls out the line.
    canvas().KeyClick(KEY_SELECT);
  }
}

void MapControls::ClickBuilding(Point at) {
  // A tap on the held building acts as the select key and goes through the same checks as a key
  // press. A tap elsewhere builds nothing and only moves the camera to the chip that was touched,
  // if there is one.
  if (touchBuildDrag_) {
    canvas().KeyClick(KEY_SELECT);
    if (form_.state_ == GameForm::STATE_BUILD) {
      if (const MapChip* chip = form_.GetCursorChip()) {
        TouchEffectManager::GetInstance().AddEffect(
            GameView::GetInstance(), TouchEffect::ID_MAPCHIP, 0, 0, nullptr,
            TouchEffect::Placement{chip->GetAX(), chip->GetAY(), form_.build_.buildNo_});
      }
    }
    return;
  }
  if (const MapChip* chip = MapCamera::GetChipAt(at)) {
    form_.Push(CreateMoveCamera(chip->GetDrawX() + 30, chip->GetDrawHeightY() + 15, MOVE_CAMERA_WAIT));
  }
}

}  // namespace orvanta
