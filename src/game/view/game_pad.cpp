// The pad's single controls, its clock and its battery.

#include "game/view/game_pad.h"

#include <algorithm>

#include "framework/core/calendar.h"
#include "framework/core/config.h"
#include "framework/core/jsystem.h"
#include "framework/lang/language.h"
#include "game/state/app_data.h"
#include "game/view/game_view.h"
#include "game/view/pad_textures.h"
#include "game/view/surface_manager.h"
#include "game/view/view_context.h"

namespace orvanta {

using namespace view;
using namespace pad_textures;

namespace {

constexpr int PAD_WIDTH = 320;
constexpr int CENTRED = Graphics::ANCHOR_CENTER | Graphics::ANCHOR_MIDDLE;

/// The middle of a button drawn at `at`, shrunk by `ratio`.
PointF CaptionCentre(PointF at, const SheetPart& button, float ratio) {
  // A part's w and h act as its right and bottom edges, measured from the paint point: x 4 and w
  // 60 at ratio 1 give (4 + 60) * 0.5 - 1 = 31.
  return {at.x + ratio * (button.x + button.w) * 0.5F - 1, at.y + ratio * (button.y + button.h) * 0.5F - 1};
}

/// Draws the maker's blinking mark before a caption, and moves the caption aside.
void DrawBrandMark(Graphics& g, PointF& centre, float ratio) {
  // Each picture shows for 400 ms of an 800 ms cycle taken from the clock, so no blink state is
  // kept.
  const Texture mark = JSystem::CurrentTimeMillis() % 800 < 400 ? TEX_VOMEL1 : TEX_VOMEL2;
  DrawSoftLabelImage(g, centre.x - 27 * ratio, centre.y - 10 * ratio, mark, ratio);
  centre.x += 12 * ratio;
}

// An absent label compares unequal, so it is not a back label.
bool IsBackLabel(const std::optional<String>& label) { return label == AppData::softLabels_[SOFT_MODORU]; }

}  // namespace

GamePad::GamePad() { SetScaleRatio(GetAutoScaleRatio()); }

namespace {
Discardable<GamePad> instance;
}  // namespace

GamePad& GamePad::GetInstance() { return instance.Get(); }

void GamePad::Discard() { instance.Discard(); }

void GamePad::Load(JarInflater& jar) { pad_textures::Load(jar); }

float GamePad::GetAutoScaleRatio() { return App().GetScaleRatio(true) * GAME_SIDE / PAD_WIDTH; }

// Compares the width left between two full-size key columns with GAME_SIDE. A result of 0.8 is
// used as it is; 0.95, or a layout without overlap, gives 0, which means that the keys are not
// shrunk.
float GamePad::GetSideViewRatio() const {
  const float ratio = static_cast<float>(GameView::GetInstance().GetGameWidth() - 2 * SOFT_W) / GAME_SIDE;
  return IsOverlap() && ratio < 0.9F ? ratio : 0;
}

int GamePad::GetSideSize() const { return IsSmallSideView() ? static_cast<int>(GetSideViewRatio() * SOFT_W) : SOFT_W; }

// Splits the span into `max` columns with padding between them. From 0 to 100 with padding 5 and
// three columns, each is 30 wide, and index 1 runs from 35 to 65 with its middle at 50. An index
// past the end gives the last column.
GamePad::Division GamePad::GetDivisionArea(float left, float right, float padding, int index, int max) {
  float start = left;
  float end = right;
  if (max > 1) {
    const float width = (right - left - (max - 1) * padding) / max;
    const float offset = std::min(index, max - 1) * (width + padding);
    // The 0.1 keeps a whole number that floating point left slightly low from being cut to the one
    // below.
    start = left + static_cast<int>(offset + 0.1F);
    end = left + static_cast<int>(width + offset + 0.1F);
  }
  return {start, end, start + (end - start) * 0.5F};
}

void GamePad::SetLayoutMode(int mode) {
  // Other modes are ignored. Going back to 0 also returns the application to its automatic scale.
  if (mode != 0 && mode != 1) return;
  SurfaceManager::GetInstance().SetLayoutMode(mode == 1);
  if (mode == 0) App().SetScaleRatio(IApplication::AUTOMATIC_SCALE);
}

void GamePad::AddTouch(Graphics& g, float x, float y, Control id, int value, bool enable) {
  // The origin is added to the position and then set to zero for the drawing, so that the pictures
  // and the touch area share absolute coordinates and the origin is not counted twice.
  x += g.GetOriginX();
  y += g.GetOriginY();
  const auto absolute = g.ScopedOrigin(0, 0, false);
  // True means that the shrunken key was handled completely, including its touch area if enabled.
  if (DrawSoftLabel(g, x, y, id, value, enable)) return;
  if (!enable) return DrawDisabled(g, x, y, id);

  const Component component = pad_textures::GetComponent(id);
  // For these controls only the pressed picture is drawn here. The test relies on their ids being
  // consecutive.
  const bool inBackground = id >= ID_UP && id <= ID_SELECT;
  if (!inBackground) {
    DrawImage(g, x, y, component.normal);
    NoteKey(g, x, y, component.normal, 1);
  }
  if (CheckFirstTouch(id)) DrawImage(g, x, y, component.pressed);
  DrawCaption(g, x, y, id);
  Register(x, y, id, value);
}

void GamePad::NoteKey(Graphics& g, float x, float y, int texture, float ratio) {
  const SheetPart part = GetPart(texture);
  g.NoteBox(x + static_cast<float>(part.x), y + static_cast<float>(part.y),
            static_cast<float>(static_cast<int>(ratio * static_cast<float>(part.w))),
            static_cast<float>(static_cast<int>(ratio * static_cast<float>(part.h))));
}

void GamePad::DrawDisabled(Graphics& g, float x, float y, Control id) const {
  const Texture disabled = pad_textures::GetComponent(id).disabled;
  const bool optionalKey = id == ID_SOFT3 || id == ID_SOFT4 || id == ID_SOFTM;
  // Nothing is drawn without a disabled picture, for an optional key that has no label, or for
  // ID_SOFTM in full mode.
  if (disabled == TEX_NONE || (optionalKey && !GetCaption(id)) || (id == ID_SOFTM && mode_ == MODE_FULL)) return;
  DrawImage(g, x, y, disabled);
}

void GamePad::DrawCaption(Graphics& g, float x, float y, Control id) const {
  if (id == ID_PAD_ON || id == ID_PAD_OFF) {
    return DrawImage(g, x + (Config::DEBUG ? 10 : 28), y + 4, id == ID_PAD_ON ? TEX_PAD_ON : TEX_PAD_OFF);
  }
  const std::optional<String> caption = GetCaption(id);
  if (!caption) return;

  const Texture button = pad_textures::GetComponent(id).normal;
  PointF centre = CaptionCentre({x, y}, GetPart(button), 1);
  if (id == ID_WEB) DrawBrandMark(g, centre, 1);
  // The font scope must last until the text is drawn. The 60-wide box below starts 30 to the left,
  // which centres the caption.
  const auto font = button == TEX_SBUTTON ? g.ScopedFont(8) : Graphics::Scope();
  g.SetColor(Graphics::WHITE);
  g.DrawText(Language::TranslateSoftLabel(*caption), centre.x - 30, centre.y, 60, CENTRED);
}

// An empty result means no caption. DrawDisabled and DrawSoftLabel also take it as a sign that a
// soft key is not in use.
std::optional<String> GamePad::GetCaption(Control id) const {
  const Canvas& canvas = Canvas::GetInstance();
  switch (id) {
    case ID_SOFT1:
    case ID_WEB:
      return canvas.GetSoftLabelL();
    case ID_SOFT2:
      return canvas.GetSoftLabelR();
    case ID_SOFT3:
      return canvas.GetSoftLabel(SOFT_KEY_3);
    case ID_SOFT4:
      return canvas.GetSoftLabel(SOFT_KEY_4);
    case ID_SOFTM:
      // The merged key takes the third label if there is one, and otherwise the fourth, which may
      // be absent too.
      return canvas.GetSoftLabel(canvas.GetSoftLabel(SOFT_KEY_3) ? SOFT_KEY_3 : SOFT_KEY_4);
    case ID_DEBUG:
      return "debug";
    case ID_SKIP:
      return "skip";
    case ID_DIALOG:
      return "dialog";
    case ID_HITTEST:
      return "hittest";
    case ID_SLOW:
      return "slow";
    case ID_OPTION:
      // Starting from a String makes each + append text. The page counts from 0, so page 0 reads
      // as 1.
      return String() + (optionPage_ + 1) + " / " + OPTION_PAGE_MAX;
    case ID_LAYOUT:
      return "layout";
    case ID_PAUSE:
      return Forms().IsPause() ? "play" : "pause";
    case ID_CAPTCHA:
      return "captcha";
    case ID_HIDE:
      return "hide";
    default:
      return std::nullopt;
  }
}

void GamePad::Register(float x, float y, Control id, int value) {
  const Component component = pad_textures::GetComponent(id);
  const SheetPart on = GetPart(component.pressed);
  TouchMargin margin = component.margin;
  // The back key reaches 10 further left and 30 further up on two forms when the pad overlaps the
  // game, and 30 less to the left on the debug form.
  if (id == ID_SOFT2 && IsBackLabel(GetCaption(id))) {
    const int form = TopFormId();
    if (IsOverlap() && (form == FORMID_SUB || form == FORMID_RANK)) {
      margin.left += 10;
      margin.top += 30;
    }
    if (form == FORMID_DEBUG) margin.left -= 30;
  }

  // Both flags can apply at once: an arrow key gets the two together when the pad does not overlap
  // the game.
  const bool through = (id >= ID_UP && id <= ID_RIGHT) || id == ID_DIALOG || (id == ID_SKIP && mode_ == MODE_FULL);
  const int flags = (through ? TouchOption::FLAG_THROUGH : 0) | (IsOverlap() ? 0 : TouchOption::FLAG_MIN_PRIORITY);
  // The area is the pressed picture widened by the margins. At x 100, with on.x 2, on.w 60 and
  // side margins of 5, it starts at 97 and is 68 wide, ending at 165.
  AddArea({x - margin.left + on.x, y - margin.top + on.y, static_cast<float>(on.w + margin.left + margin.right - on.x),
           static_cast<float>(on.h + margin.top + margin.bottom - on.y)},
          {x, y}, id, value, TouchOption::Create(flags));
}

void GamePad::AddArea(const BoxF& area, PointF paint, Control id, int value, TouchOption* option) {
  const auto whole = [](float length) { return static_cast<int>(length); };
  TouchComponent* c =
      AddTouchComponent(id, whole(area.x), whole(area.y), whole(area.width), whole(area.height), value, option);
  // The paint point is where the key is drawn, which differs from the corner of its touch area. It
  // is set only if a component came back.
  if (c != nullptr) c->SetPaint(whole(paint.x), whole(paint.y));
}

// Gives false, with nothing drawn, when keys are not shrunk, the control is no soft key or it has
// no label; AddTouch then goes on at full size.
bool GamePad::DrawSoftLabel(Graphics& g, float x, float y, Control id, int value, bool enable) {
  const float ratio = GetSideViewRatio();
  if (ratio <= 0 || !IsSoftLabelID(id)) return false;
  const std::optional<String> label = GetCaption(id);
  if (!label) return false;

  // A key shrinks towards its corner of the screen.
  const auto shrunk = [&, onRight = x >= GameView::GetInstance().GetGameWidth()](const SheetPart& part) -> PointF {
    // The size lost is added to the position: a part 40 wide at ratio 0.75 moves 10 to the right
    // on the right-hand side. The bottom edge stays in place on both sides.
    return {onRight ? x + part.w - static_cast<int>(ratio * part.w) : x, y + part.h - static_cast<int>(ratio * part.h)};
  };
  const auto draw = [&](PointF at, Texture texture) { DrawSoftLabelImage(g, at.x, at.y, texture, ratio); };
  const auto [margin, normal, pressed, disabled] = pad_textures::GetComponent(id);
  const SheetPart on = GetPart(pressed);
  const PointF at = shrunk(GetPart(normal));

  // The frame is drawn first so that the key lies over it.
  if (id == ID_SOFT1 || id == ID_WEB) {
    draw({at.x - 2, at.y - 3}, TEX_SOFT1_FRAME);
    NoteKey(g, at.x - 2, at.y - 3, TEX_SOFT1_FRAME, ratio);
  } else if (id == ID_SOFT2) {
    draw({at.x - 6, at.y - 3}, TEX_SOFT2_FRAME);
    NoteKey(g, at.x - 6, at.y - 3, TEX_SOFT2_FRAME, ratio);
  } else {
    NoteKey(g, at.x, at.y, enable ? normal : disabled, ratio);
  }
  draw(at, enable ? normal : disabled);
  if (!enable) return true;
  if (CheckFirstTouch(id)) draw(shrunk(on), pressed);

  PointF centre = CaptionCentre(at, GetPart(normal), ratio);
  if (id == ID_WEB) DrawBrandMark(g, centre, ratio);
  const auto font = g.ScopedFont(static_cast<int>(ratio * g.GetFont().GetSize()));
  g.SetColor(Graphics::BLACK);
  g.DrawString(Language::TranslateSoftLabel(*label), centre.x, centre.y, CENTRED);

  // The touch area narrows with the key but keeps its full height. At ratio 0.8 and on.h 40 its
  // top rises by 4 and its height grows by 4, so the lift leaves the bottom edge where it was.
  const float lift = (1 - ratio) * on.h * 0.5F;
  AddArea({at.x - margin.left + on.x, at.y - margin.top + on.y - lift,
           ratio * (on.w + margin.left + margin.right - on.x), on.h + margin.top + margin.bottom - on.y + lift},
          at, id, value, nullptr);
  return true;
}

void GamePad::DrawWatch(Graphics& g, float x, float y) {
  constexpr int MINUTE_MS = 60'000;
  const int64_t now = JSystem::CurrentTimeMillis();
  // The calendar is read again only when the stored minute is over, or when the clock was set back
  // to before it.
  if (!watchBegin_ || now < *watchBegin_ || now >= *watchBegin_ + MINUTE_MS) {
    const JCalendar calendar = JCalendar::GetInstance();
    watchHour_ = calendar.Get(JCalendar::HOUR_OF_DAY);
    watchMinute_ = calendar.Get(JCalendar::MINUTE);
    // Goes back to the start of the minute: at 12:34:56.789 it takes off 56,000 and 789 ms.
    watchBegin_ =
        calendar.GetTimeInMillis() - calendar.Get(JCalendar::SECOND) * 1000 - calendar.Get(JCalendar::MILLISECOND);
  }

  // An hour below 10 has no leading zero, but a minute does, as in 9:05. The digit pictures must
  // follow TEX_0 in order.
  if (watchHour_ >= 10) DrawImage(g, x - 70, y, TEX_0 + watchHour_ / 10);
  DrawImage(g, x - 61, y, TEX_0 + watchHour_ % 10);
  DrawImage(g, x - 52, y, TEX_COLON);
  DrawImage(g, x - 47, y, TEX_0 + watchMinute_ / 10);
  DrawImage(g, x - 38, y, TEX_0 + watchMinute_ % 10);
}

void GamePad::DrawBattery(Graphics& g, float x, float y) {
  // A full battery shows the charging picture too.
  const int percent = App().IsBatteryCharging() ? 100 : std::clamp(App().GetBattery(), 0, 100);
  // Integer division rounds down, so only 100 reaches the last picture. Were the two textures 5
  // apart, 59 percent would give 295 / 100, the picture 2 after the first.
  DrawImage(g, x, y, TEX_BATTERY0 + percent * (TEX_BATTERY_CHARGE - TEX_BATTERY0) / 100);
}

}  // namespace orvanta
