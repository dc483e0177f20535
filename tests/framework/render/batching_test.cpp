/*
 * Checks how draws are gathered into batches: which shader, material and queue a draw gets, in
 * what order the batches come out, and how long their memory and images are kept. The state of a
 * Graphics and a ShaderRequest together select a Material, each Material has a MeshBuilder that
 * collects quads by depth layer, and EndMesh leaves the sorted list that RenderMesh draws.
 * BeginMesh and EndMesh enclose a frame, and several tests run more than one because builders live
 * on from frame to frame.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "framework/render/material.h"
#include "framework/render/mesh_manager.h"
#include "support/draw_stage.h"
#include "support/test_application.h"

namespace vomel {
namespace {

using testing::ElementsAre;

// The corners may all be zero because the tests that use them look at counts, indices and
// capacities, not at positions.
constexpr std::array<platform::Vector3, 4> CORNERS{};

Material& GetMaterial(const Graphics& g, const ShaderRequest& request) {
  return MaterialManager::GetInstance().GetMaterial(g, request);
}

/// Has a batching context with the clip disabled.
class BatchingTest : public testing::Test {
 protected:
  BatchingTest() { g_.ResetRender(); }

  std::shared_ptr<Image> MakeImage(int alphaType) {
    auto image = Image::CreateImage(1, 1);
    image->SetAlphaType(alphaType);
    return image;
  }

  DrawStage stage_;
  Graphics g_{Image::CreateImage(8, 8)};
  // Must stay below g_: members are initialized in the order of their declaration, and this
  // reference is obtained from g_.
  MeshManager& batcher_ = g_.GetMeshManager();
};

TEST_F(BatchingTest, TheStateOfADrawNamesItsShaderAndQueue) {
  const auto opaque = MakeImage(Image::ALPHATYPE_OPAQUE);
  const auto cutOut = MakeImage(Image::ALPHATYPE_ALPHATEST);
  const auto mixed = MakeImage(Image::ALPHATYPE_OPATRANS);
  const platform::Color grey[] = {{0.5F, 0.5F, 0.5F, 1}};
  // Only the colour part matters here: white with half alpha still gets the uncoloured, opaque
  // shader, whereas grey needs the coloured one. Transparency for the whole draw comes through the
  // request's alpha.
  const platform::Color faintWhite[] = {{1, 1, 1, 0.5F}};
  constexpr int REPL = Graphics::OP_REPL;
  constexpr int ADD = Graphics::OP_ADD;
  constexpr int SUB = Graphics::OP_SUB;
  // For the blended shapes, factors that add up to 255, such as 128 and 127, give variant 0, and
  // other sums, such as 100 and 255, give variant 1. A source factor of 0 gives variant 2, one
  // queue earlier at 2999. Clip and clear requests ignore the render mode. An image that is partly
  // opaque is drawn in two passes, picked by opaTransOrder: alpha-tested at 2450, then transparent
  // at 3000.
  const struct {
    int op, src, dst;
    ShaderRequest request;
    const char* name;
    int queue;
  } cases[] = {
      {REPL, 255, 0, {.image = opaque.get()}, "Vomel/Unc/Texture-Opaque", 2000},
      {ADD, 255, 0, {.image = opaque.get(), .colors = faintWhite}, "Vomel/Unc/Texture-Opaque", 2000},
      {REPL, 255, 0, {.image = opaque.get(), .colors = grey}, "Vomel/Texture-Opaque", 2000},
      {REPL, 254, 0, {.image = cutOut.get()}, "Vomel/Texture-Alpha", 2450},
      {REPL, 255, 0, {.image = opaque.get(), .alpha = 0.5F}, "Vomel/Texture-Trans", 3000},
      {REPL, 255, 0, {.image = opaque.get(), .alpha = 0.005F}, "Vomel/Texture-Alpha", 2450},
      {REPL, 255, 0, {.image = mixed.get(), .opaTransOrder = 1}, "Vomel/Unc/Texture-AlphaOT1", 2450},
      {REPL, 255, 0, {.image = mixed.get(), .opaTransOrder = 2}, "Vomel/Unc/Texture-TransOT2", 3000},
      {REPL, 255, 0, {}, "Vomel/Shape", 2000},
      {ADD, 128, 127, {}, "Vomel/Shape-Add0-Trans", 3000},
      {ADD, 100, 255, {}, "Vomel/Shape-Add1-Trans", 3000},
      {ADD, 0, 100, {}, "Vomel/Shape-Add2-Trans", 2999},
      {SUB, 128, 127, {}, "Vomel/Shape-Sub0-Trans", 3000},
      {SUB, 100, 100, {}, "Vomel/Shape-Sub1-Trans", 3000},
      {SUB, 0, 100, {}, "Vomel/Shape-Sub2-Trans", 2999},
      {ADD, 9, 9, {.image = opaque.get(), .clipRegion = true}, "Vomel/Clip/Texture", 3000},
      {ADD, 9, 9, {.clearDepth = true, .clearStencil = true}, "Vomel/Clear/DepthStencil", 2000},
  };
  for (const auto& c : cases) {
    // The mode has to be set first, since GetMaterial reads it from the Graphics and not from the
    // request.
    g_.SetRenderMode(c.op, c.src, c.dst);
    const Material& material = GetMaterial(g_, c.request);
    EXPECT_EQ(material.GetKey(), c.name);
    EXPECT_EQ(material.GetRenderQueue(), c.queue) << c.name;
  }

  stage_.Paint([&](Graphics& screen) {
    screen.SetRenderMode(ADD, 255, 255);
    EXPECT_EQ(GetMaterial(screen, {}).GetKey(), "Vomel/GUI/ClippedShape-Add1");
  });
  // In mask mode the name shows neither of the two clip flags, and their combination ends in the
  // Unset stencil mode. The name id alone is enough to build the shader.
  const ShaderBuilder mask{.setClip = true, .useClip = true, .maskMode = true, .useTexture = true};
  EXPECT_EQ(ShaderBuilder::GetName(mask.GetNameId()), "Vomel/Mask/Texture");
  EXPECT_EQ(ShaderBuilder::ToShader(mask.GetNameId()).pipeline.stencil, platform::StencilMode::Unset);
}

TEST_F(BatchingTest, AMaterialIsSharedOnlyByEqualImageColourAndQueue) {
  const auto image = MakeImage(Image::ALPHATYPE_TRANSPARENT);
  const auto other = MakeImage(Image::ALPHATYPE_TRANSPARENT);
  const ShaderRequest request{.image = image.get()};
  // Kept as a pointer because identity is what counts: a material for another image has the same
  // key but is a different object, and after ResetRender the same request must lead back to this
  // one.
  const Material* plain = &GetMaterial(g_, request);
  EXPECT_NE(&GetMaterial(g_, {.image = other.get()}), plain);

  g_.SetRenderQueue(-3);
  EXPECT_EQ(GetMaterial(g_, request).GetKey(), "Vomel/Unc/Texture-Trans,q-3");
  g_.SetRenderQueue(10);
  g_.SetBlendMode(Graphics::BLEND_COLOR, Graphics::RED);
  const Material& red = GetMaterial(g_, request);
  EXPECT_EQ(red.GetKey(), "Vomel/TextureBlend-Trans:FFFF0000,q+10");
  // The offset is added to the queue of the shader, here 3000 + 10.
  EXPECT_EQ(red.GetRenderQueue(), 3010);
  EXPECT_EQ(GetMaterial(g_, {.clipRegion = true}).GetKey(), "Vomel/Clip/Shape,q+10");
  g_.SetBlendMode(Graphics::BLEND_COLOR, Graphics::BLUE);
  EXPECT_NE(&GetMaterial(g_, request), &red);
  // The blend colour belongs to the material, so red and blue differ there and still share one
  // shader.
  EXPECT_EQ(&GetMaterial(g_, request).GetShader(), &red.GetShader());

  g_.ResetRender();
  EXPECT_EQ(&GetMaterial(g_, request), plain);
}

TEST_F(BatchingTest, BatchesGoByQueueAndAmongEqualsNewestFirst) {
  const auto first = MakeImage(Image::ALPHATYPE_TRANSPARENT);
  const auto opaque = MakeImage(Image::ALPHATYPE_OPAQUE);
  const auto second = MakeImage(Image::ALPHATYPE_TRANSPARENT);
  const auto order = [&] {
    std::vector<Image*> images;
    for (const auto& mesh : batcher_.GetLayerMeshes()) images.push_back(mesh.Material->GetImage());
    return images;
  };
  batcher_.BeginMesh();
  for (const auto& image : {first, opaque, second, first}) g_.DrawImage(image, 0, 0);
  batcher_.EndMesh();
  // The opaque batch leads with queue 2000. The other two are equal at 3000, so the newer one,
  // second, comes before first. The last draw joined the existing batch of first and opened no new
  // one.
  EXPECT_THAT(order(), ElementsAre(opaque.get(), second.get(), first.get()));

  batcher_.BeginMesh();
  g_.DrawImage(first, 0, 0);
  batcher_.CurrentDepthLayer = 1;
  g_.DrawImage(opaque, 0, 0);
  batcher_.EndMesh();
  // The depth layer outranks the queue: the transparent image on layer 0 precedes the opaque one
  // on layer 1.
  EXPECT_THAT(order(), ElementsAre(first.get(), opaque.get()));
}

TEST_F(BatchingTest, TheLayerSortTakesEachBuildersLayersInTheOrderTheyWereMade) {
  const auto older = MakeImage(Image::ALPHATYPE_TRANSPARENT);
  const auto newer = MakeImage(Image::ALPHATYPE_TRANSPARENT);
  const auto drawInto = [&](int layer, std::initializer_list<std::shared_ptr<Image>> images) {
    batcher_.CurrentDepthLayer = layer;
    for (const auto& image : images) g_.DrawImage(image, 0, 0);
  };
  // This frame makes layer 2 before layer 1 in both builders. The next frame finds them in that
  // order, with layer 1 of the newer image left empty.
  batcher_.BeginMesh();
  drawInto(2, {older, newer});
  drawInto(1, {older, newer});
  batcher_.EndMesh();

  // The sort is not stable: what it is given decides the order of equal queues.
  batcher_.BeginMesh();
  drawInto(2, {older, newer});
  drawInto(1, {older});
  batcher_.EndMesh();
  std::vector<std::pair<Image*, int>> order;
  for (const auto& mesh : batcher_.GetLayerMeshes()) order.emplace_back(mesh.Material->GetImage(), mesh.Layer->layer);
  // On layer 2 the older image comes first, although equal queues went newest first in the test
  // above. Collecting the layers in another order, or sorting them with another algorithm, can
  // turn this around and change which image covers the other.
  EXPECT_THAT(order, ElementsAre(std::pair{older.get(), 1}, std::pair{older.get(), 2}, std::pair{newer.get(), 2}));
}

TEST_F(BatchingTest, FullGroupsOverflowAndAreUsedAgainInTheNextFrame) {
  MeshBuilder& builder = batcher_.GetMeshBuilder(GetMaterial(g_, {}));
  // Repeating the frame shows that Reset lets the second group be filled again; otherwise a third
  // would appear.
  for (int frame = 0; frame < 3; ++frame) {
    builder.Reset();
    for (int i = 0; i < 10000; ++i) builder.AddQuad(CORNERS, 0, 0, 1, 1);
    const auto& groups = builder.GetLayers().front()->groups;
    ASSERT_EQ(groups.size(), 2U);
    // 10000 quads need 60000 indices. The first group takes 9167 quads, or 55002 indices, and the
    // remaining 833 go to the second.
    EXPECT_EQ(groups[0].indicies.size(), 55002U);
    // Indices count from the start of their own group, so they begin at 0 again.
    EXPECT_THAT(std::vector(groups[1].indicies.begin(), groups[1].indicies.begin() + 7),
                ElementsAre(0, 1, 2, 0, 2, 3, 4));
    EXPECT_EQ(builder.GetTriangleCount(), 20000);
  }
}

TEST_F(BatchingTest, TheArraysGrowByHalfTheirCountBeyondWhatIsAddedAndKeepTheirRoom) {
  MeshBuilder& builder = batcher_.GetMeshBuilder(GetMaterial(g_, {}));
  builder.Reset();
  const MeshBuilder::Group& group = builder.GetLayers().front()->groups.front();
  // Vertices, then indices, after each quad.
  const std::vector<std::pair<size_t, size_t>> rooms = {{4, 12}, {10, 12}, {16, 30}, {16, 30}, {28, 30}, {28, 57}};
  // When the room runs out, the new capacity is the run plus the count and half of it, and for
  // indices 6 more. The third quad finds 8 vertices and gets 4 + 8 + 4 = 16; it finds 12 indices
  // and gets 6 + 12 + 6 + 6 = 30. The second quad's indices fit exactly into the 12, so nothing
  // grows.
  for (const auto& [vertices, indices] : rooms) {
    builder.AddQuad(CORNERS, 0, 0, 1, 1);
    EXPECT_EQ(group.verticies.capacity(), vertices) << group.verticies.size() << " vertices";
    EXPECT_EQ(group.indicies.capacity(), indices) << group.indicies.size() << " indices";
  }
  // A run of 24 past the room of 57, with 36 held: the run, the count and its half, and 6 beyond.
  builder.ReadyAddition();
  builder.AddIndicies(std::array<int, 24>{});
  EXPECT_EQ(group.indicies.capacity(), 24 + 36 + 18 + 6U);
  // Reset empties the arrays but keeps their memory for the next frame.
  builder.Reset();
  EXPECT_EQ(group.verticies.capacity(), 28U);
}

TEST_F(BatchingTest, ABatchHoldsItsImageUntilThatIsDisposed) {
  auto image = MakeImage(Image::ALPHATYPE_OPAQUE);
  const std::weak_ptr<Image> watch = image;
  batcher_.BeginMesh();
  g_.DrawImage(image, 0, 0);
  // Gives up the test's own reference while the frame is still open, so from here on only the
  // batch keeps the image alive.
  image.reset();
  batcher_.EndMesh();
  ASSERT_FALSE(watch.expired());
  EXPECT_FALSE(batcher_.CheckBrokenMesh());

  watch.lock()->Dispose();
  EXPECT_TRUE(batcher_.CheckBrokenMesh());
  // A batch whose image is disposed stays in the list but must be skipped when drawing. The next
  // BeginMesh then lets go of the image.
  stage_.Paint([&](Graphics&) { batcher_.RenderMesh(); });
  EXPECT_EQ(platform::gpu::GetStats().draw_calls, 0);
  batcher_.BeginMesh();
  EXPECT_TRUE(watch.expired());
}

TEST(IdleBatchTest, GoesAfterAHundredEmptyFramesButNotUnderAnOverlay) {
  struct Form : FormBase {
    using FormBase::FormBase;
    bool CheckMainWindow() override { return main; }
    bool main = true;
  };
  const auto form = std::make_shared<Form>(0);
  TestDriver driver([&] { return std::make_unique<TestApplication>(form); });
  driver.Frames(3);

  Graphics g(Image::CreateImage(8, 8));
  MeshManager& batcher = g.GetMeshManager();
  const auto run = [&](int frames, bool draw) {
    for (int i = 0; i < frames; ++i) {
      batcher.BeginMesh();
      if (draw) batcher.GetMeshBuilder(GetMaterial(g, {})).AddQuad(CORNERS, 0, 0, 1, 1);
      batcher.EndMesh();
    }
    return batcher.GetBuilderCount();
  };
  // The second round shows that a draw restarts the count. If it did not, the empty frames of both
  // rounds would add up to more than a hundred and the builder would be gone.
  for (int round = 0; round < 2; ++round) {
    run(1, true);
    EXPECT_EQ(run(99, false), 1);
  }
  form->main = false;
  // While the form is not the main window, even 200 empty frames remove nothing.
  EXPECT_EQ(run(200, false), 1);
  form->main = true;
  // The last round left 99 empty frames, so a single one with the form in front again is enough to
  // remove the builder.
  EXPECT_EQ(run(1, false), 0);
}

}  // namespace
}  // namespace vomel
