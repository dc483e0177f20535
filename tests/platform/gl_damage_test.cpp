#include "platform/engine/gl_damage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform::gl {
namespace {

constexpr int WIDTH = 100;
constexpr int HEIGHT = 80;

/// A frame's ops for one target, built up as the device records them.
struct Frame {
  std::vector<RecordedOp> ops;
  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;

  OpList List() const { return {ops, vertices, indices}; }

  Frame& Clear(const PixelRect& area = {0, 0, WIDTH, HEIGHT}) {
    ops.push_back({.kind = RecordedOp::Kind::Clear, .clear = {.color = BLACK, .depth = true}, .area = area});
    return *this;
  }

  /// Starts a draw of a texture at a generation.
  Frame& Draw(uint64_t texture = 0, uint64_t generation = 0) {
    ops.push_back({.texture_id = texture,
                   .texture_generation = generation,
                   .first_vertex = static_cast<uint32_t>(vertices.size()),
                   .first_index = static_cast<uint32_t>(indices.size())});
    return *this;
  }

  /// Adds a rectangle to the last draw, counted from the top left, its texture coordinates spanning all of it.
  Frame& Rect(float x, float y, float width, float height, const Color& color = WHITE) {
    RecordedOp& op = ops.back();
    const float top = HEIGHT - y;
    const float bottom = HEIGHT - y - height;
    const auto first = static_cast<uint32_t>(op.vertex_count);
    for (const Vertex& corner : {Vertex{{x, top}, 0, 1, color}, Vertex{{x + width, top}, 1, 1, color},
                                 Vertex{{x + width, bottom}, 1, 0, color}, Vertex{{x, bottom}, 0, 0, color}}) {
      vertices.push_back(corner);
    }
    for (const uint32_t index : {0U, 1U, 2U, 0U, 2U, 3U}) indices.push_back(first + index);
    op.vertex_count += 4;
    op.index_count += 6;
    return *this;
  }
};

/// The damage as one rectangle that holds it all, and the number of its parts.
std::string Describe(const Damage& damage) {
  PixelRect all{};
  for (const PixelRect& part : damage.rects()) all = Unite(all, part);
  return std::to_string(all.x) + "," + std::to_string(all.y) + " " + std::to_string(all.width) + "x" +
         std::to_string(all.height) + " in " + std::to_string(damage.rects().size());
}

TEST(DamageTest, IsWhereTheOpsOfTwoFramesDiffer) {
  const auto scene = [](float sprite_x, bool extra) {
    Frame frame;
    frame.Clear().Draw(7).Rect(0, 0, 100, 80).Rect(sprite_x, 10, 8, 8).Rect(60, 60, 10, 10);
    if (extra) frame.Draw().Rect(40, 40, 5, 5);
    return frame;
  };
  struct Case {
    std::string what;
    Frame before;
    Frame now;
    std::string damage;
  };
  // Each box has a pixel to spare all round.
  const std::vector<Case> cases{
      {"the same ops", scene(10, true), scene(10, true), "0,0 0x0 in 0"},
      {"a sprite that moved, old and new place", scene(10, false), scene(20, false), "9,9 20x10 in 2"},
      {"a draw that came", scene(10, false), scene(10, true), "39,39 7x7 in 1"},
      {"a draw that went", scene(10, true), scene(10, false), "39,39 7x7 in 1"},
      {"a moved sprite and a new draw apart", scene(10, false), scene(20, true), "9,9 37x37 in 3"},
  };
  for (const Case& each : cases) {
    EXPECT_EQ(Describe(FindDamage(each.before.List(), each.now.List(), WIDTH, HEIGHT, {})), each.damage) << each.what;
  }

  // A long run of sprites that all differ, within one draw, leaves the same sprites after it out: here those between
  // it and the last sprite, which differs too.
  const auto row = [](const Color& changed) {
    Frame frame;
    frame.Clear().Draw();
    for (int i = 0; i < 30; ++i) {
      frame.Rect(static_cast<float>(i * 3), 0, 2, 2, (i >= 5 && i < 15) || i == 29 ? changed : WHITE);
    }
    return frame;
  };
  EXPECT_EQ(Describe(FindDamage(row(WHITE).List(), row(BLACK).List(), WIDTH, HEIGHT, {})), "14,0 76x3 in 2");

  // Of a texture whose generation moved, where its changed texels show, when they are known.
  Frame before;
  before.Clear().Draw(7, 1).Rect(0, 0, 100, 80);
  Frame now;
  now.Clear().Draw(7, 2).Rect(0, 0, 100, 80);
  EXPECT_EQ(Describe(FindDamage(before.List(), now.List(), WIDTH, HEIGHT, {})), "0,0 100x80 in 1");
  const ChangedTexels lower_left = [](uint64_t texture, uint64_t from, uint64_t to) -> std::optional<TexelArea> {
    if (texture != 7 || from != 1 || to != 2) return std::nullopt;
    TexelArea area;
    area.Add({0.125F, 0.25F, 0.25F, 0.25F});
    return area;
  };
  EXPECT_EQ(Describe(FindDamage(before.List(), now.List(), WIDTH, HEIGHT, lower_left)), "11,39 28x22 in 1");
}

TEST(DamageTest, PartsNeverOverlapAndStayFew) {
  Damage damage;
  damage.Add({0, 0, 10, 10});
  damage.Add({20, 0, 10, 10});
  damage.Add({5, 5, 20, 2});  // bridges the two
  ASSERT_EQ(damage.rects().size(), 1U);
  EXPECT_EQ(damage.rects()[0], (PixelRect{0, 0, 30, 10}));
  damage.Add({});
  for (int i = 0; i < 20; ++i) damage.Add({i * 20, 50, 5, 5});
  EXPECT_LE(damage.rects().size(), Damage::MOST);
  int64_t area = 0;
  PixelRect all{};
  for (const PixelRect& part : damage.rects()) {
    area += AreaOf(part);
    all = Unite(all, part);
    for (const PixelRect& other : damage.rects()) {
      if (&other != &part) {
        EXPECT_TRUE(IsEmpty(Intersect(part, other)));
      }
    }
  }
  EXPECT_EQ(all, (PixelRect{0, 0, 385, 55}));
  EXPECT_LT(area, AreaOf(all) / 2);
}

TEST(DamageTest, OnlyAnOpaqueUprightRectangleOverTheWholeAreaPaintsOverIt) {
  const PixelRect area{10, 10, 50, 40};
  struct Case {
    std::string what;
    Frame frame;
    bool paints_over;
  };
  Frame blended;
  blended.Draw().Rect(10, 10, 50, 40, {1, 1, 1, 0.5F});
  Frame textured;
  textured.Draw(3).Rect(0, 0, 100, 80);
  Frame small;
  small.Draw().Rect(10, 10, 49, 40);
  Frame cut;
  cut.Draw().Rect(10, 10, 50, 40);
  cut.ops.back().state.pipeline.alpha_test = AlphaTest::Visible;
  for (const Case& each :
       {Case{"opaque, larger", Frame().Draw().Rect(0, 0, 100, 80), true},
        Case{"opaque, exactly", Frame().Draw().Rect(10, 10, 50, 40), true}, Case{"translucent", blended, false},
        Case{"textured", textured, false}, Case{"short of an edge", small, false}, Case{"alpha-tested", cut, false}}) {
    EXPECT_EQ(PaintsOver(each.frame.ops[0], each.frame.vertices, each.frame.indices, area, HEIGHT), each.paints_over)
        << each.what;
  }
}

}  // namespace
}  // namespace platform::gl
