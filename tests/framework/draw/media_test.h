#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "framework/core/config.h"
#include "framework/draw/font.h"
#include "framework/draw/graphics.h"
#include "framework/lang/language.h"
#include "framework/lang/language_state.h"
#include "platform/engine/clock.h"
#include "platform/engine/gpu.h"
#include "platform/engine/text.h"
#include "support/draw_stage.h"

namespace vomel {

/// A black screen of the real renderer, in virtual time, with no application around it.
class MediaTest : public testing::Test {
 protected:
  static constexpr uint32_t BLACK = Graphics::BLACK;
  static constexpr uint32_t WHITE = Graphics::WHITE;
  static constexpr uint32_t RED = Graphics::RED;
  static constexpr uint32_t GREEN = Graphics::LIME;
  static constexpr uint32_t BLUE = Graphics::BLUE;

  explicit MediaTest(int language = Config::LANGUAGE_JAPANESE) {
    Config::LANGUAGE = language;
    Config::PRINT = false;
    // The language is chosen once per process; an earlier test may have chosen another.
    Language::SetPriorityLanguage(language == Config::LANGUAGE_ENGLISH ? Language::ENGLISH : Language::JAPANESE);
    platform::Clock::UseVirtualTime();
  }
  ~MediaTest() override {
    Language::SetPriorityLanguage(std::nullopt);
    Font::SetScale(100);
    Config::LOCALIZE_FONT_SCALE = false;
  }

  /// Paints one frame and reads it back.
  platform::Bitmap Paint(const DrawStage::Scene& scene) {
    stage_.Paint(scene);
    return platform::gpu::ReadScreen();
  }

  /// The box around the pixels that `wanted` accepts; empty when there are none.
  template <typename Predicate>
  static Rectangle BoxOf(const platform::Bitmap& screen, const Predicate& wanted) {
    Rectangle box{screen.width(), screen.height(), 0, 0};
    for (int y = 0; y < screen.height(); ++y) {
      for (int x = 0; x < screen.width(); ++x) {
        if (!wanted(screen.At(x, y))) continue;
        box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1), std::max(box.bottom, y + 1)};
      }
    }
    return box.right == 0 ? Rectangle{} : box;
  }

  static Rectangle BoxOfColor(const platform::Bitmap& screen, uint32_t color) {
    return BoxOf(screen, [color](uint32_t pixel) { return pixel == color; });
  }

  /// The box around the pixels in which any of the colour's channels is lit.
  static Rectangle InkOf(const platform::Bitmap& screen, uint32_t color = WHITE) {
    return BoxOf(screen, [color](uint32_t pixel) { return (pixel & color & ~BLACK) != 0; });
  }

  static std::vector<std::string> DrawnStrings() {
    std::vector<std::string> strings;
    for (const auto& drawn : platform::DrawnTexts()) strings.push_back(drawn.text);
    return strings;
  }

 private:
  DrawStage stage_;
};

}  // namespace vomel
