#include <algorithm>
#include <array>

#include "framework/core/config.h"
#include "framework/core/numbers.h"
#include "framework/core/string_util.h"
#include "framework/draw/graphics.h"
#include "framework/draw/resource_manager.h"
#include "framework/draw/text_layout.h"
#include "framework/host/canvas.h"
#include "game/gameutil/numbers.h"
#include "game/gameutil/strings.h"
#include "game/gameutil/windows.h"
#include "game/screens/sub/sub_form.h"
#include "game/screens/sub/sub_forms.h"
#include "game/state/app_data.h"
#include "generated/res_com.h"
#include "generated/res_event.h"
#include "generated/res_sound.h"

namespace orvanta {
namespace {

constexpr int ROLL_FRAMES = 17;
/// The text's box, inside the frame; a long text wraps or shrinks to stay in it.
constexpr int TEXT_LEFT = 18;
constexpr int TEXT_TOP = 115;
constexpr int TEXT_WIDTH = 182;
constexpr int TEXT_HEIGHT = 53;
/// Every set of event pictures begins with its scene.
constexpr int SEB_SCENE = 0;

/// How far below its place a cheering figure is, `frame` frames after it began to hop.
int HopOffset(int frame) {
  static constexpr std::array HOP = {10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 0, 0, 0, 0, 0, 1, 2, 3, 4, 4, 3, 2, 1, 0};
  return HOP[std::clamp<int>(frame / 2, 0, HOP.size() - 1)];
}

/// A picture with a text that rolls open. `frame_` counts drawn frames, so it cannot be dismissed unseen.
class EventForm final : public SubForm {
 public:
  EventForm(int pictureSet, String text) : SubForm(TYPE_EVENT), eventType_(pictureSet), eventText_(std::move(text)) {}

 private:
  void SetUp() override {
    SetEvent(eventType_);
    if (eventType_ == EVENT_HAPPY) jingle_ = RESSND_SE_YOROKOBI;
  }

  bool Process() override {
    if (frame_ >= ROLL_FRAMES) return IsOk() ? Pop() : true;
    if (Config::DEBUG_CMD && canvas().CheckKeyState(KEY_6)) frame_ = ROLL_FRAMES;
    return true;
  }

  void Paint(Graphics& g) override {
    if (!IsTop()) return;
    orvanta::DrawWindow(g, 218, 179, WINDOW_OFFSET_Y, "イベント", true);
    DrawBox(g, 10, 26, 198, 144);
    DrawText(g);
    DrawPicture(g);
    if (++frame_ >= ROLL_FRAMES) {
      Seb& marker = *apdat().resCom_->seb[RESCOM_SEB_PUSH_BLINK];
      marker.Frame();
      DrawComMark(g, 196, 162, RESCOM_SEB_PUSH_BLINK, marker.GetCurFrame());
    }
    AddScreenTouch(g);
  }

  void DrawText(Graphics& g) const {
    const auto clip =
        g.ScopedClip(TEXT_LEFT, TEXT_TOP, TEXT_WIDTH, frame_ < ROLL_FRAMES ? 3 * frame_ + 3 : TEXT_HEIGHT);
    TextLayout::Draw(g, eventText_, TEXT_LEFT, TEXT_TOP, TEXT_WIDTH, TEXT_HEIGHT, Rgb(37, 35, 54), 4,
                     Graphics::ANCHOR_CENTER | Graphics::ANCHOR_MIDDLE);
  }

  void DrawPicture(Graphics& g) const {
    constexpr int FIGURES = 3;
    constexpr int HOP_DELAY = 5;
    const auto clip = g.ScopedClip(18, 33, 182, 82);
    resEvent_->DrawSeb(g, 19, 36, SEB_SCENE);
    if (eventType_ != EVENT_HAPPY) return;
    for (int i = 0; i < FIGURES; ++i) {
      resEvent_->DrawSeb(g, 63 + 46 * i, 114 + HopOffset(frame_ - HOP_DELAY * i), RESEVENT_HAPPY_FIGURES, i);
    }
  }

  const int eventType_;
  const String eventText_;
};

}  // namespace

SubFormPtr MakeEvent(int type, const String& text, const String& arg) {
  return std::make_shared<EventForm>(type, Replace(text, arg));
}

SubFormPtr MakeEvent(int eventID, const String& rep) {
  const Vector<String> fields = StringUtil::Split(apdat().eventMsgs_[eventID], "\n", true);
  return MakeEvent(JInteger::ParseInt(fields[1]), fields[2], rep);
}

}  // namespace orvanta
