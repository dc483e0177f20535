/*
 * Adds draw calls to the log and shapes, strings and image areas to the totals in Config, testing
 * a switch before each.
 */
#include "framework/draw/draw_counters.h"

#include "framework/core/config.h"
#include "framework/core/log.h"
#include "framework/render/image.h"

namespace vomel::draw_counters {

void LogCall(const char* name) {
  if (Log::IsLoggingDrawCall) Log::AddLogDrawCall(name, 1);
}

void LogCall(const Image& image) {
  if (Log::IsLoggingDrawCall) Log::AddLogImageDrawCall(image.GetName(), 1);
}

void CountShape() {
  if (Config::COUNT_ENABLE) ++Config::drawShapeCount_;
}

void CountString() {
  if (Config::COUNT_ENABLE) ++Config::drawStringCount_;
}

void CountImage(const Image& image, int area) {
  if (!Config::COUNT_ENABLE) return;
  ++Config::drawImageCount_;
  Config::drawImageArea_ += area;
  // An image whose checkCount_ equals the current one adds nothing here, while drawImageArea_
  // above grows with every counted draw.
  if (image.checkCount_ != Config::checkCount_) Config::drawSourceImageArea_ += image.GetWidth() * image.GetHeight();
}

}  // namespace vomel::draw_counters
