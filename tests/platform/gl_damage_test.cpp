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
  Frame& Draw(uint64_t texture = 0, uint64_t generation = 0, DepthMode depth = DepthMode::Off) {
    ops.push_back({.state = {.pipeline = {.depth = depth}},
                   .texture_id = texture,
                   .texture_generation = generation,
                   .first_vertex = static_cast<uint32_t>(vertices.size()),
                   .first_index = static_cast<uint32_t>(indices.size())});
    return *this;
  }

  /// Adds a rectangle to the last draw, counted from the top left, its texture coordinates spanning all of it.
  /// `depth` is that of its first corner; `slope` is added to it for each corner after.
  Frame& Rect(float x, float y, float width, float height, const Color& color = WHITE, float depth = 0,
              float slope = 0) {
    RecordedOp& op = ops.back();
    const float top = HEIGHT - y;
    const float bottom = HEIGHT - y - height;
    const auto first = static_cast<uint32_t>(op.vertex_count);
    for (const Vertex& corner :
         {Vertex{{x, top, depth}, 0, 1, color}, Vertex{{x + width, top, depth + slope}, 1, 1, color},
          Vertex{{x + width, bottom, depth + 2 * slope}, 1, 0, color},
          Vertex{{x, bottom, depth + 3 * slope}, 0, 0, color}}) {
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

  // A draw that comes between two others, while the last one differs too, is passed over: the draws after it are
  // compared with their own.
  const auto sheets = [](bool extra, float last_x) {
    Frame frame;
    frame.Clear().Draw(7).Rect(0, 0, 100, 80).Draw(8).Rect(60, 60, 10, 10);
    if (extra) frame.Draw(9).Rect(20, 20, 5, 5);
    frame.Draw(8, 1).Rect(40, 60, 4, 4).Draw(10).Rect(last_x, 10, 4, 4);
    return frame;
  };
  EXPECT_EQ(Describe(FindDamage(sheets(false, 10).List(), sheets(true, 11).List(), WIDTH, HEIGHT, {})),
            "9,9 17x17 in 2");
  EXPECT_EQ(Describe(FindDamage(sheets(true, 10).List(), sheets(false, 11).List(), WIDTH, HEIGHT, {})),
            "9,9 17x17 in 2");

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

// As the batcher gives depths, each primitive a step nearer than the one before it, one primitive more or fewer moves
// every later one in depth. Where that keeps their order, they count as the same; where it does not, or where the
// depth buffer could not tell their depths apart, they are damage.
TEST(DamageTest, PrimitivesThatOnlyMoveInDepthAreTheSameWhileTheyKeepTheirOrder) {
  constexpr float NEAR_FAR = 1498976;
  constexpr float STEP = 0.125F;
  struct Options {
    bool extra = false;
    bool swapped = false;
    float first_depth = NEAR_FAR;
    DepthMode mode = DepthMode::TestAndWrite;
    float slope = 0;
  };
  // Ten sprites in a row within one draw, each overlapping the next; an extra sprite before them all, and a sloping
  // one, at a depth of its own, before that.
  const auto scene = [](const Options& options) {
    Frame frame;
    frame.Clear().Draw(7, 0, options.mode);
    if (options.slope != 0) frame.Rect(40, 60, 6, 6, WHITE, NEAR_FAR + 1, options.slope);
    float depth = options.first_depth;
    const auto sprite = [&](float x, float y) {
      frame.Rect(x, y, 8, 6, WHITE, depth);
      depth -= STEP;
    };
    if (options.extra) sprite(80, 70);
    for (int i = 0; i < 10; ++i) {
      const int at = options.swapped && (i == 3 || i == 4) ? 7 - i : i;
      sprite(static_cast<float>(at * 6), static_cast<float>(10 + at % 2 * 3));
    }
    return frame;
  };
  struct Case {
    std::string what;
    Options before;
    Options now;
    std::string damage;
  };
  const std::vector<Case> cases{
      {"a sprite more before them: only its own place", {}, {.extra = true}, "79,69 10x8 in 1"},
      {"a sprite fewer", {.extra = true}, {}, "79,69 10x8 in 1"},
      {"all a step farther, as the far depth stays", {}, {.first_depth = NEAR_FAR + STEP}, "0,0 0x0 in 0"},
      {"two that overlap swap their order: one of them", {}, {.swapped = true}, "23,9 10x8 in 1"},
      {"deep down, where steps would round together: all but the first",
       {.first_depth = 1000},
       {.extra = true, .first_depth = 1000},
       "5,9 84x68 in 2"},
      {"a sloping sprite among them: compared exactly",
       {.slope = STEP},
       {.extra = true, .slope = STEP},
       "0,9 89x68 in 2"},
      {"with no depth test, depth changes nothing",
       {.mode = DepthMode::Off},
       {.extra = true, .mode = DepthMode::Off},
       "79,69 10x8 in 1"},
  };
  DepthPairs depths;
  for (const Case& each : cases) {
    const Frame before = scene(each.before);
    const Frame now = scene(each.now);
    EXPECT_EQ(Describe(FindDamage(before.List(), now.List(), WIDTH, HEIGHT, {}, &depths)), each.damage) << each.what;
  }
  // Compared exactly, every sprite after the extra one differs.
  EXPECT_EQ(Describe(FindDamage(scene({}).List(), scene({.extra = true}).List(), WIDTH, HEIGHT, {})), "0,9 89x68 in 2");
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
