/*
 * Reads the table of people, saves whether each has been found, and draws them in their poses. A
 * pose is a stack of layers, and a layer's texture id tells DrawPose whether to use a shared prop,
 * one of the person's own images or a meal marker. The Draw overloads and DrawUnlit all end in
 * DrawPose and differ in who supplies the frame and what is left out. Images and lists come from
 * the app data, which must be loaded first.
 */
#include "game/gamedata/character.h"

#include "framework/core/caught_errors.h"
#include "framework/core/stream_util.h"
#include "framework/draw/graphics.h"
#include "framework/draw/resource_manager.h"
#include "game/gamedata/flip_scope.h"
#include "game/gamedata/row_fields.h"
#include "game/gamedata/survival.h"
#include "game/gameutil/lights.h"
#include "game/gameutil/time_of_day.h"
#include "game/state/app_data.h"
#include "generated/res_body.h"
#include "generated/res_com.h"

namespace orvanta::data {
namespace {

// What a line's texture id means. Lower ids, from 0, are an `ImageSlot`.
constexpr int FIRST_PROP = 100;
constexpr int OFF_CENTRE_PROP = 105;  ///< Its width is odd, so it moves a pixel when mirrored.
constexpr int FOOD_MARKER = -99;
constexpr int LIGHT_MARKER = -100;

bool IsMirrored(int seb) {
  switch (seb) {
    case RESBODY_SEB_HATCHET_RIGHT:
    case RESBODY_SEB_HARVEST_RIGHT:
    case RESBODY_SEB_HAMMER_RIGHT:
    case RESBODY_SEB_FISHING_RIGHT:
    case RESBODY_SEB_CASKET_OPEN_RIGHT:
    case RESBODY_SEB_EAT_RIGHT:
    case RESBODY_SEB_SHOVEL_RIGHT:
    case RESBODY_SEB_JOY_JUMP_RIGHT:
    case RESBODY_SEB_SICKLE_RIGHT:
    case RESBODY_SEB_WATER_RIGHT:
    case RESBODY_SEB_PLANE_EAT_RIGHT:
    case RESBODY_SEB_TALK_WAIT_RIGHT:
      return true;
    default:
      return false;
  }
}

bool IsMeal(int seb) {
  return seb == RESBODY_SEB_EAT || seb == RESBODY_SEB_EAT_RIGHT || seb == RESBODY_SEB_PLANE_EAT ||
         seb == RESBODY_SEB_PLANE_EAT_RIGHT;
}

void DrawPart(Graphics& g, Image& image, int x, int y, const Sprite& part) {
  g.DrawImage(image, x + part.transX, y + part.transY, part.u, part.v, part.w, part.h);
}

/// The food in the hand, and the glow of the camp fire.
void DrawMealMarker(Graphics& g, int x, int y, int frame, const Sprite& marker, bool lit) {
  if (marker.texId == FOOD_MARKER) {
    // The marker gives only the place and the source rectangle; the image is the one that the
    // research point icon's first sprite uses.
    const ResourceManager& common = *apdat().resCom_;
    DrawPart(g, common.GetImage(common.seb[RESCOM_SEB_RESEARCH_POINT_ICON]->GetSprite(0, 0).texId), x, y, marker);
  } else if (lit && marker.texId == LIGHT_MARKER && GetTimeZone() != TIME_ZONE_DAY_TIME) {
    // Switches every 8 frames: frames 0 to 7 give 0, 8 to 15 give 2, and 16 starts again at 0.
    const int flicker = frame / 8 % 2 * 2;
    DrawLight(g, x + 2 + marker.transX, y + 4 + marker.transY, marker.u / 2, flicker);
  }
}

}  // namespace

std::shared_ptr<Character> Character::UnPack(const String& dat) {
  StringArrayStream fields(dat);
  auto row = std::make_shared<Character>();
  row->id_ = fields.GetInt();
  row->name_ = fields.GetString();
  row->islandID_ = fields.GetInt();
  row->firstFind_ = fields.GetByte();
  row->occupationID_ = fields.GetInt();
  row->imgID_ = OrEmpty(fields.GetIntArray());
  row->workPowDef_ = fields.GetInt();
  row->workPowMax_ = fields.GetInt();
  row->workDef_ = fields.GetInt();
  row->workMax_ = fields.GetInt();
  return row;
}

void Character::NewGame() { find_ = firstFind_; }
void Character::Save(OutputStream& os) const { StreamUtil::WriteByte(os, find_); }
void Character::Load(InputStream& stream) { find_ = StreamUtil::ReadByte(stream); }

int Character::GetWorkPow() const {
  int strength = workDef_;
  for (const Survival& tool : apdat().survivalList_) strength += tool.GetHarvestSpeed();
  return strength;
}

Island* Character::GetIsland() const { return apdat().islandList_.Find(islandID_); }

void Character::DrawPose(Graphics& g, int x, int y, int seb, int frame, bool opt, bool lit) const {
  const bool mirrored = IsMirrored(seb);
  // Declared outside the try block, so it lives until the method ends, after a caught error too.
  const FlipScope flip(g, mirrored);
  if (seb == RESBODY_SEB_SLEEP) y += 7;
  try {
    const ResourceManager& bodies = *apdat().resBody_;
    const Seb& pose = *bodies.seb[seb];
    for (int line = 0; line < pose.GetLayersNum(); ++line) {
      const Sprite part = pose.GetSprite(frame, line);
      // Props come first because their ids name images directly and are not slots of imgID_. They
      // are drawn with or without opt.
      if (part.texId >= FIRST_PROP) {
        DrawPart(g, bodies.GetImage(part.texId), mirrored && part.texId == OFF_CENTRE_PROP ? x - 1 : x, y, part);
      } else if (!opt && part.HasImage() && imgID_[part.texId] >= 0) {
        // The head has its own image set, so the same number in imgID_ means a different image for
        // the head than for other slots.
        const ResourceManager& res = part.texId == IMG_HEAD ? *apdat().resHead_ : bodies;
        DrawPart(g, res.GetImage(imgID_[part.texId]), x, y, part);
      } else if (!opt && IsMeal(seb)) {
        // During a meal, a slot whose image is -1 also gets here, and draws nothing because its id
        // is neither marker.
        DrawMealMarker(g, x, y, frame, part, lit);
      }
    }
  } catch (const std::exception& error) {
    // An error skips the layers that remain; those already drawn stay on the screen.
    ReportCaught(error, "Character::Draw");
  }
}

void Character::Draw(Graphics& g, int x, int y, int seb) const {
  Seb& pose = *apdat().resBody_->seb[seb];
  // Two people drawn in one pose through this overload move its frame on twice. Callers that keep
  // their own count pass a frame instead.
  pose.Frame();
  Draw(g, x, y, seb, pose.GetCurFrame());
}

}  // namespace orvanta::data
