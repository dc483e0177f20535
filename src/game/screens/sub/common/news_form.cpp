/*
 * Shows one article, split into pages of six lines. The constructor lays the text out once and
 * works out the page count, Process turns the pages, and Paint draws the same layout shifted up by
 * whole pages.
 */
#include <algorithm>

#include "framework/draw/graphics.h"
#include "framework/draw/resource_manager.h"
#include "framework/draw/text_layout.h"
#include "game/gamedata/news.h"
#include "game/gameutil/strings.h"
#include "game/gameutil/windows.h"
#include "game/screens/sub/sub_form.h"
#include "game/screens/sub/sub_forms.h"
#include "game/state/app_data.h"
#include "generated/res_com.h"

namespace orvanta {
namespace {

constexpr int NEWS_LINES = 6;
constexpr int LINE_SPACE = 6;
// This includes the gap of LINE_SPACE; the two have to change together.
constexpr int LINE_HEIGHT = 18;

/// The newspaper: a headline over an article in pages.
class NewsForm final : public SubForm {
 public:
  NewsForm(String headLine, const String& text) : SubForm(TYPE_NEWS), newsHeadLine_(std::move(headLine)) {
    layout_.SetSize(146, 106);
    layout_.SetColor(Rgb(37, 35, 54));
    layout_.SetLineSpace(LINE_SPACE);
    layout_.SetText(text);
    layout_.Flush();
    // The last line has no gap after it, so one is added before dividing: 7 lines measure 7 * 18 -
    // 6 = 120, and 126 / 18 gives 7 again, which rounds up to 2 pages.
    const int lines = (layout_.GetHeight() + LINE_SPACE) / LINE_HEIGHT;
    pagesNum_ = std::max(1, (lines + NEWS_LINES - 1) / NEWS_LINES);
  }

 private:
  bool Process() override {
    // Adding the page count keeps the sum from going negative: back from page 0 of 3 gives page 2.
    page_ = (page_ + HorizontalStep() + pagesNum_) % pagesNum_;
    if (IsOk()) {
      if (page_ + 1 == pagesNum_) return Pop();
      ++page_;
    } else if (IsPushSoftLabel(SOFT_MODORU)) {
      Pop();
    }
    return true;
  }

  void Paint(Graphics& g) override {
    DrawWindow(g, 182, 179, WINDOW_OFFSET_Y, "南国トロピカル新聞", page_, pagesNum_, true);
    apdat().resCom_->DrawSeb(g, 9, 23, RESCOM_SEB_NEWS_MASTHEAD);
    g.SetColor(COLOR_FONT_BLACK);
    g.DrawString(newsHeadLine_, 91, 32, Graphics::ANCHOR_CENTER);
    DrawBox(g, 9, 52, 164, 119);
    layout_.Draw(g, 19, 61, page_ * NEWS_LINES * LINE_HEIGHT);
  }

  const String newsHeadLine_;
  /// Never shrunk to fit: a long article runs on to further pages, which count on whole lines.
  TextLayout layout_{false, true};
  int page_ = 0;
  int pagesNum_ = 1;
};

}  // namespace

SubFormPtr MakeNews(int id, const String& arg) {
  const data::News& news = apdat().newsList_[id];
  return std::make_shared<NewsForm>(news.headLine_, Replace(news.text_, arg));
}

}  // namespace orvanta
