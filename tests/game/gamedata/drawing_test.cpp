/*
 * Draws rows of game data onto a small pixel screen and compares the pixels, written as letters,
 * with the expected picture. The small tests put hand-made images and animations into the shared
 * application data, set up a row and pass its draw call to Paint, which clears a corner of the
 * screen, runs the scene and reads the corner back. The resources must be in place before Paint
 * runs, because the draw calls look them up there. The last test loads the shipped resources
 * instead and compares no pixels, only that the drawing goes through without an error.
 */
#include "framework/core/property.h"
#include "framework/core/record_store.h"
#include "framework/draw/resource_manager.h"
#include "game/gamedata/area.h"
#include "game/gamedata/character.h"
#include "game/gamedata/course.h"
#include "game/gamedata/enemy.h"
#include "game/gamedata/island.h"
#include "game/gamedata/search_event.h"
#include "game/gamedata/table_set.h"
#include "game/gamedata/trophy.h"
#include "game/gamedata/vehicle_model.h"
#include "game/state/save_slots.h"
#include "generated/res_com.h"
#include "generated/res_game.h"
#include "own_rows.h"
#include "support/draw_stage.h"
#include "support/resource_files.h"

namespace orvanta::data {
namespace {

class RowDrawing : public ApplicationTest {
 protected:
  RowDrawing() : ApplicationTest({.pixels = true}) {}
  // scaleDraw_ is static, so a test that sets it would otherwise leave later tests drawing at
  // double size.
  ~RowDrawing() override { Enemy::scaleDraw_ = false; }

  /// The top left corner of the screen after `scene`.
  PixelArt Paint(const DrawStage::Scene& scene, int width = 1, int height = 1) {
    platform::gpu::BeginFrame();
    Graphics g;
    g.Init();
    g.ResetRender();
    g.SetColor(Graphics::BLACK);
    // Pixels that the scene leaves alone stay black and read back as a dot. Only this 20 by 20
    // corner is cleared, so exact comparisons must stay within it.
    g.FillRect(0, 0, 20, 20);
    scene(g);
    // A draw method that mirrors must put the flip mode back, or what is drawn next comes out
    // mirrored too. ASSERT cannot be used here, since it cannot leave a function that returns a
    // value.
    EXPECT_EQ(g.GetFlipMode(), Graphics::FLIP_NONE);
    return DrawStage::Read(width, height);
  }

  static std::shared_ptr<ResourceManager> Shipped(int record) {
    auto res = std::make_shared<ResourceManager>();
    res->Load(RecordStore::ReadRecord(RS_RESOURCE, record));
    return res;
  }

  AppData& app = apdat();
};

TEST_F(RowDrawing, ACreatureWearsItsOwnImageAndIsMirroredInPlace) {
  PixelArt sheet(61, "  ");
  sheet[0] = "RG";
  sheet[60] = "BY";
  app.resEnemy_ = std::make_shared<ResourceManager>();
  // The sprites name texId 0, whose slot is null here, so the picture can come only from slot 1,
  // which imgID_ selects.
  app.resEnemy_->img = {nullptr, DrawStage::MakeImage(sheet)};
  std::vector<Sprite> rows;
  // Frames 2 and 3 point at v 120 and 180, beyond a sheet of 61 rows. They have to reuse the
  // pictures of frames 1 and 0, mirrored, which gives YB and GR in the last two expected lines.
  for (int row = 0; row < 4; ++row)
    rows.push_back({.frameNo = row, .texId = 0, .v = row * 60, .w = 2, .h = 1, .transY = -1});
  app.resEnemy_->seb.Add(std::make_shared<Seb>(support::SebFile(0, 4, {rows})));
  Enemy creature;
  creature.imgID_ = 1;

  // The flag is read when the scene runs, so the same lambda spaces the rows one pixel apart at
  // first and two apart once scaleDraw_ is set.
  const auto allRows = [&](Graphics& g) {
    for (int row = 0; row < 4; ++row) creature.Draw(g, 1, row * (Enemy::scaleDraw_ ? 2 : 1), 0, 0, row, false);
  };
  EXPECT_EQ(Paint(allRows, 4, 4), (PixelArt{".RG.", ".BY.", ".YB.", ".GR."}));
  Enemy::scaleDraw_ = true;
  const PixelArt doubled = Paint(allRows, 6, 8);
  EXPECT_EQ(doubled[0], ".RRGG.");
  EXPECT_EQ(doubled[7], ".GGRR.");
}

TEST_F(RowDrawing, ACreatureOnAnAreaStandsOnItsShadow) {
  // Image 0 is the shadow, image 1 the creature's body; animation 0 gives the shadows, animation 3 the pose.
  app.resEnemy_ = std::make_shared<ResourceManager>();
  app.resEnemy_->img = {DrawStage::MakeImage({"G"}), DrawStage::MakeImage({"R"})};
  const Sprite dot{.texId = 0, .w = 1, .h = 1, .transY = -1};
  std::vector<Sprite> shadows;
  for (int frame = 0; frame < 4; ++frame) shadows.push_back({.frameNo = frame, .texId = 0, .w = 1, .h = 1});
  const auto pose = std::make_shared<Seb>(support::SebFile(0, 1, {{dot}}));
  app.resEnemy_->seb = {std::make_shared<Seb>(support::SebFile(0, 4, {shadows})), pose, pose, pose};
  app.resGame_ = std::make_shared<ResourceManager>();
  const auto nothing = std::make_shared<Seb>(support::SebFile(0, 1, {{Sprite{.texId = -1}}}));
  // Each index up to the creature mark gets an animation without a picture, so a lookup succeeds
  // and paints nothing over the shadow.
  for (int seb = 0; seb <= RESGAME_SEB_CREATURE_MARK; ++seb) app.resGame_->seb.Add(nothing);
  auto species = std::make_shared<Enemy>();
  species->imgID_ = 1;
  app.enemyList_.Set(0, species);

  // The creature stands 3 right of and 2 below the area's centre; its shadow is 40 right of its box's left edge.
  const auto area = MakeRow<Area>("0 A 1 1 0 1 0 x -1 x -1 -1 1 4 3 3 2 0");
  const PixelArt drawn = Paint([&](Graphics& g) { area->DrawObject(g, 0, -40, 5, 0); }, 8, 8);
  EXPECT_EQ(drawn[7][3], 'G');
  EXPECT_EQ(drawn[2][3], '.');
}

TEST_F(RowDrawing, ATrophyShowsItsLockUntilItIsWon) {
  // A sheet of two cells a pixel wide: the lock, and the trophy's own icon.
  app.resCom_ = std::make_shared<ResourceManager>();
  app.resCom_->img = {DrawStage::MakeImage({"RG"})};
  const auto sheet = std::make_shared<Seb>(support::SebFile(0, 1, {{Sprite{.texId = 0, .w = 1, .h = 1}}}));
  for (int seb = 0; seb <= RESCOM_SEB_TROPHY; ++seb) app.resCom_->seb.Add(sheet);
  const auto trophy = MakeRow<Trophy>("0 T 1 0 2 0 1 x -1 0 0");
  const auto icon = [&](bool force) { return Paint([&](Graphics& g) { trophy->Draw(g, 0, 0, force); })[0][0]; };
  EXPECT_EQ(icon(false), 'R');
  EXPECT_EQ(icon(true), 'G');
  // This changes the row itself, so the reading of the lock has to come before it. From here on
  // the icon shows without force.
  trophy->SetClearTime(1, 2);
  EXPECT_EQ(icon(false), 'G');
}

TEST_F(RowDrawing, ACarHeadingRightOrLeftIsItsPictureForDownOrUpMirroredAboutItsMiddle) {
  // Frames 0 and 1 head up and away, 2 and 3 down and towards us; each is two pixels wide about the origin.
  app.resVehicle_ = std::make_shared<ResourceManager>();
  app.resVehicle_->img = {DrawStage::MakeImage({"BY", "RG"})};
  std::vector<Sprite> frames;
  // v is 0 for frames 0 and 1 and 1 for frames 2 and 3. transX -1 centres the two pixels on x, so
  // with x = 2 they fill columns 1 and 2.
  for (int frame = 0; frame < 4; ++frame)
    frames.push_back({.frameNo = frame, .texId = 0, .v = frame / 2, .w = 2, .h = 1, .transX = -1});
  app.resVehicle_->seb.Add(std::make_shared<Seb>(support::SebFile(0, 4, {frames})));
  const auto car = MakeRow<VehicleModel>("1 Bus 1 0 1 0");
  const auto heading = [&](int dir, bool chart) {
    return Paint([&](Graphics& g) { chart ? car->DrawMap(g, 2, 0, 0, 0, dir) : car->DrawMain(g, 2, 0, 0, 0, dir); },
                 4)[0];
  };
  for (const bool chart : {false, true}) {
    SCOPED_TRACE(chart ? "on the chart" : "on the island");
    EXPECT_EQ(heading(VehicleModel::ANGLE_UP, chart), ".BY.");
    // The pixels swap but stay in columns 1 and 2; a flip about an edge of the picture would move
    // it sideways.
    EXPECT_EQ(heading(VehicleModel::ANGLE_LEFT, chart), ".YB.");
    EXPECT_EQ(heading(VehicleModel::ANGLE_DOWN, chart), ".RG.");
    EXPECT_EQ(heading(VehicleModel::ANGLE_RIGHT, chart), ".GR.");
  }
}

// The fixture fails on any error that the drawing caught.
TEST_F(RowDrawing, EveryShippedPoseDraws) {
  LoadRulesOnly();
  app.resCom_ = Shipped(RSRES_COM);
  app.resGame_ = Shipped(RSRES_GAME);
  app.resBody_ = Shipped(RSRES_BODY);
  app.resHead_ = Shipped(RSRES_HEAD);
  app.resEnemy_ = Shipped(RSRES_ENEMY);
  app.resVehicle_ = Shipped(RSRES_VEHICLE);
  app.resMokiran_ = Shipped(RSRES_MOKIRAN);
  app.resEffect_ = Shipped(RSRES_EFFECT);
  app.save_ = std::make_shared<Property>(Property{.ints = Vector<int>(SAVEI_RESTORE_IOS_MEDAL + 1)});
  app.player_ = std::make_shared<Player>(true);

  const auto everyFrame = [](const ResourceManager& res, const auto& draw) {
    for (int seb = 0; seb < res.seb.Size(); ++seb) {
      // A slot may hold no animation; the null test in the loop condition passes over it before
      // GetMaxFrame is called.
      for (int frame = 0; res.seb[seb] && frame < res.seb[seb]->GetMaxFrame(); ++frame) draw(seb, frame);
    }
  };
  Paint([&](Graphics& g) {
    everyFrame(*app.resBody_, [&](int seb, int frame) { app.charList_[0].Draw(g, 50, 50, seb, frame); });
    everyFrame(*app.resEnemy_, [&](int seb, int frame) { app.enemyList_[0].Draw(g, 50, 70, 0, seb, frame); });
    for (const VehicleModel& vehicle : app.vehicleList_) {
      for (int dir = 0; dir < 4; ++dir) {
        vehicle.DrawMain(g, 50, 90, 10, dir, dir, 0);
        vehicle.DrawMap(g, 50, 90, 10, dir, dir, 1);
      }
    }
    // What stands on the courses and the areas, in each of its states, and the marks of progress.
    for (const SearchEvent& event : app.searchEventList_) {
      // The loop variable is a copy, so its flags can be changed without touching the list that
      // GetEventObj gave.
      for (SearchEvent::Object object : event.GetEventObj(50, 110)) {
        for (const bool state : {false, true}) {
          // Both flags change together: an object is drawn with neither set and with both, not
          // with just one.
          object.revealed = object.freed = state;
          SearchEvent::Draw(g, object, 0, 0, app.courseList_[0]);
        }
      }
    }
    for (const Area& area : app.areaList_) {
      for (int index = 0; index < area.eventObj_.Size(); ++index) area.DrawObject(g, index, 50, 130, index);
    }
    // Forced, so that each trophy's own icon is drawn rather than the lock.
    for (const Trophy& trophy : app.trophyList_) trophy.Draw(g, 50, 150, true);
    for (const Island& island : app.islandList_) island.DrawClearAreaRatio(g, 50, 170);
  });
}

}  // namespace
}  // namespace orvanta::data
