#include "game/screens/main/popups.h"

#include "framework/draw/graphics.h"
#include "framework/draw/resource_manager.h"
#include "framework/draw/text_layout.h"
#include "framework/render/graph.h"
#include "game/gamedata/character.h"
#include "game/gameutil/sounds.h"
#include "game/screens/main/game_form.h"
#include "game/state/app_data.h"
#include "generated/res_com.h"
#include "generated/res_sound.h"

namespace orvanta {
namespace {

constexpr int TEXT_COLOR = Graphics::GetColorOfRGB(82, 82, 82);
constexpr int SHOWN_X = 214;
constexpr int GONE_X = 245;
constexpr int SLIDE_IN = 12;
constexpr int READ_TIME = 31;
constexpr int SLIDE_OUT = 20;
/// The frames of the plate: plain, and with a face; each while sliding and while its text shows.
constexpr int WITH_FACE = 2;
constexpr int FACE_WINDOW_LINE = 0;
constexpr int TEXT_LINE = 3;
constexpr int FACE_POSE = 2;
/// The plate reaches this far left of its origin, and ends closed a little inside the screen's edge; a face takes the
/// part right of the origin.
constexpr int PLATE_LEFT = 194;
constexpr int PLATE_WIDTH = 216;
constexpr int PLATE_HEIGHT = 22;

Popups& popups() { return apdat().frmGame_->popups_; }

}  // namespace

void AddPopup(const String& txt, int charID) {
  Popups& queue = popups();
  for (const Popup& popup : queue) {
    if (popup.text->GetText() == txt) return;
  }
  auto text = std::make_shared<TextLayout>();
  text->SetColor(TEXT_COLOR);
  text->SetText(txt);
  queue.Add({.text = std::move(text), .charID = charID});
}

void RemoveAllPopup() { popups().Clear(); }

void UpdataPopup() {
  Popups& queue = popups();
  if (queue.IsEmpty()) return;
  Popup& head = queue[0];
  switch (head.step) {
    case Popup::Step::SlideIn:
      if (head.frame == 0) PlaySe(RESSND_SE_01);
      if (++head.frame > SLIDE_IN) {
        head.x = SHOWN_X;
        head.frame = 0;
        head.step = Popup::Step::Show;
      } else {
        // Easing from where it is now, so that it slows down faster than a plain easing.
        head.x = Graph::Easing(head.x, SHOWN_X, SLIDE_IN, head.frame, 80);
      }
      return;
    case Popup::Step::Show:
      head.text->Frame();
      if (!head.text->IsEnd()) return;
      if (++head.frame >= READ_TIME) {
        head.frame = 0;
        head.step = Popup::Step::SlideOut;
      }
      return;
    case Popup::Step::SlideOut:
      if (++head.frame > SLIDE_OUT) {
        queue.RemoveElementAt(0);
        return;
      }
      head.x = Graph::Easing(head.x, GONE_X, SLIDE_OUT, head.frame, 80);
      return;
  }
}

void DrawPopup(Graphics& g, int ofx, int ofy) {
  const Popups& queue = popups();
  if (queue.IsEmpty()) return;
  const Popup& head = queue[0];
  const ResourceManager& com = *apdat().resCom_;
  const int showing = head.step == Popup::Step::Show ? 1 : 0;
  const int x = ofx + head.x;
  if (head.charID == Popup::NO_CHARACTER) {
    com.DrawSeb(g, x, ofy, RESCOM_SEB_POPUP, showing);
  } else {
    com.DrawSeb(g, x, ofy, RESCOM_SEB_POPUP, showing + WITH_FACE);
    const Sprite window = com.seb[RESCOM_SEB_POPUP]->GetSprite(WITH_FACE, FACE_WINDOW_LINE);
    const int left = x + window.transX;
    const int top = ofy + window.transY;
    if (const data::Character* face = apdat().charList_.Find(head.charID)) {
      const auto clip = g.ScopedImageClip(left, top, window.w, window.h);
      face->Draw(g, left + window.w / 2, top + window.h + 2, FACE_POSE, 0);
    }
  }
  // Only the open plate is a box for words: while sliding, a small end or the face crosses the view's edge.
  if (head.step == Popup::Step::Show) {
    // The words stand left of the face, where there is one.
    g.NoteBox(x - PLATE_LEFT, ofy, head.charID == Popup::NO_CHARACTER ? PLATE_WIDTH : PLATE_LEFT, PLATE_HEIGHT);
    const Sprite place = com.seb[RESCOM_SEB_POPUP]->GetSprite(1, TEXT_LINE);
    head.text->Draw(g, static_cast<float>(x + place.transX), static_cast<float>(ofy + place.transY));
  }
}

}  // namespace orvanta
