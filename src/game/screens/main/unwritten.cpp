// Parts of the main screen that are not written yet.
#include "game/unwritten.h"

#include "game/screens/main/game_form.h"
#include "game/screens/main/island_music.h"
#include "game/screens/main/map_camera.h"
#include "game/screens/main/map_effects.h"
#include "game/screens/main/map_layers.h"
#include "game/screens/main/popups.h"
#include "game/screens/sub/items/shop_goods.h"
#include "game/screens/sub/sub_forms.h"

namespace orvanta {

GameForm::GameForm() : MyFormBase(FORMID_GAME) {}
GameForm::~GameForm() = default;
bool GameForm::Init() { Unwritten("GameForm::Init"); }
bool GameForm::Update() { Unwritten("GameForm::Update"); }
void GameForm::Draw(Graphics&) { Unwritten("GameForm::Draw"); }
bool GameForm::Finish() { Unwritten("GameForm::Finish"); }
void GameForm::SetTouchValue(int, int) { Unwritten("GameForm::SetTouchValue"); }
bool GameForm::OnTouchEvent(TouchEvent&) { Unwritten("GameForm::OnTouchEvent"); }
String GameForm::ToString() const { return "GameForm"; }
bool ShopHasNewGoods() { Unwritten("ShopHasNewGoods"); }
void GameForm::InitOffscreen() { Unwritten("GameForm::InitOffscreen"); }
int MapCamera::GetScale() const { Unwritten("MapCamera::GetScale"); }
void IslandMusic::PlayBGM(bool) { Unwritten("IslandMusic::PlayBGM"); }
void DrawEffect(Graphics&, int, int, int, int, bool) { Unwritten("DrawEffect"); }
SubFormPtr CreateFindArea(data::Area&) { Unwritten("CreateFindArea"); }
SubFormPtr CreateRescueEvent(int, int) { Unwritten("CreateRescueEvent"); }
SubFormPtr CreateOpenRoadEvent(int, int, const String&) { Unwritten("CreateOpenRoadEvent"); }
SubFormPtr CreateFindGuest(int, int) { Unwritten("CreateFindGuest"); }
SubFormPtr CreateGetEvent(int, int, int, int) { Unwritten("CreateGetEvent"); }
SubFormPtr CreateMoneyGetEvent(int, int) { Unwritten("CreateMoneyGetEvent"); }
SubFormPtr CreateVehicleLvup(int, int, const String&) { Unwritten("CreateVehicleLvup"); }
SubFormPtr CreateFindIsland(WorldChip&) { Unwritten("CreateFindIsland"); }
SubFormPtr CreateOpenRoad(int, int, int) { Unwritten("CreateOpenRoad"); }
void AddPopup(const String&, int) { Unwritten("AddPopup"); }
SubFormPtr CreateFindChip(int, int) { Unwritten("CreateFindChip"); }
SubFormPtr CreateMoveCamera(int, int, int) { Unwritten("CreateMoveCamera"); }
SubFormPtr CreateReturnHome(bool) { Unwritten("CreateReturnHome"); }
SubFormPtr CreateResearchEnd(data::Research&) { Unwritten("CreateResearchEnd"); }

}  // namespace orvanta
