/*
 * Paints a bare error screen straight onto the canvas and uploads pieces of a report over HTTP.
 * Draw itself sends nothing: a press of the select key moves `sendState_` from waiting to
 * connecting, and the caller has to see that and call Post.
 */
#include "game/app/error_report.h"

#include "framework/draw/graphics.h"
#include "framework/draw/text_layout.h"
#include "framework/host/canvas.h"
#include "framework/host/keys.h"
#include "framework/host/scope_exit.h"
#include "framework/server/http.h"
#include "game/app/my_config.h"
#include "game/screens/sub/sub_form.h"

namespace orvanta {
namespace {

constexpr int WHITE = Rgb(255, 255, 255);

void DrawCentred(Graphics& g, const String& text, int y, int color = WHITE) {
  g.SetColor(color);
  g.DrawString(text, 120, y, Graphics::ANCHOR_CENTER);
}

void DrawError(Graphics& g, const String& err, bool copy) {
  g.SetColor(WHITE);
  g.DrawRect(1, 1, 237, 147);
  g.DrawRect(1, 150, 237, 88);
  DrawCentred(g, "【エラー情報】", 5);
  TextLayout::Draw(g, err, 5, 20, 230, 100, WHITE, 2, Graphics::ANCHOR_DEFAULT);
  if (copy) DrawCentred(g, "[＊]キーでコピー出来ます", 133, Rgb(0, 255, 255));
}

}  // namespace

void ErrorReport::Draw(const std::optional<String>& err, bool copy) {
  Canvas& canvas = Canvas::GetInstance();
  Graphics* g = canvas.BeginPaint();
  // Leaves before `endPaint` exists, so EndPaint runs only for a BeginPaint that gave a Graphics.
  if (g == nullptr) return;
  const ScopeExit endPaint([&] { canvas.EndPaint(); });

  g->SetColor(Rgb(0, 0, 64));
  g->FillRect(0, 0, SubForm::SCREEN_WIDTH, SubForm::SCREEN_HEIGHT);
  if (err) DrawError(*g, *err, copy);

  // With an error the two lines stand at 186 and 202, inside the lower box; without one, at 106
  // and 122.
  const int statusY = err ? 186 : 106;
  if (sendState_ == SENDSTATE_CONNECTING) {
    DrawCentred(*g, "セーブデータの送信中...", statusY);
    DrawCentred(*g, "電源キーを押さないでください。", statusY + 16);
  } else {
    DrawCentred(*g, "決定キーを押すと送信を開始します。", statusY);
    if (canvas.CheckKeyPulse(KEY_SELECT)) sendState_ = SENDSTATE_CONNECTING;
  }
}

void ErrorReport::Post(const String& url, const String& file, int index, const String& date, const Bytes& data) {
  // `url` must already carry a query, because the first field is joined with "&" and not "?".
  Http::Connect(url + "&file=" + file + "&index=" + index + "&date=(" + date + ")&" + MyConfig::URL_NEW_HOST, data,
                true);
}

}  // namespace orvanta
