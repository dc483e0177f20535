/*
 * Turns the drawing state of a context and a request into a set of bits, and those bits into a
 * shader. Init gathers the state, GetNameId packs it, and ShaderManager::Get looks the number up,
 * letting ToShader build the name, pipeline and queue on first use. The building functions read
 * nothing but the bits, so a state that should change the drawing needs a bit of its own, or two
 * different draws would share one cached shader.
 */
#include "framework/render/shader.h"

#include <algorithm>

#include "framework/core/log.h"
#include "framework/draw/graphics.h"
#include "framework/render/image.h"

namespace vomel {
namespace {

using platform::AlphaTest;
using platform::Blend;
using platform::DepthMode;
using platform::Shading;
using platform::StencilMode;
using SB = ShaderBuilder;

// Source and destination ratios run up to 255, while a request's alpha runs from 0 to 1. The two
// limits below leave room for rounding near its ends.
constexpr int FULL_RATIO = 255;
constexpr float INVISIBLE_BELOW = 0.01F;
constexpr float OPAQUE_ABOVE = 0.99F;

constexpr int BitIf(bool on, int bit) { return on ? bit : 0; }
// True when at least one wanted bit is set, so `wanted` may be a mask of several.
constexpr bool Has(int bits, int wanted) { return (bits & wanted) != 0; }

bool IsWhite(const platform::Color& color) { return color.r >= 1 && color.g >= 1 && color.b >= 1; }

// The order of the checks matters: an operator or a partial alpha makes the draw transparent
// before the image's own type is looked at. A draw without an image stays unknown, which sets none
// of the alpha type bits.
int ChooseAlphaType(const ShaderRequest& request, int renderOperator) {
  if (renderOperator != Graphics::OP_REPL) return Image::ALPHATYPE_TRANSPARENT;
  if (request.alpha >= INVISIBLE_BELOW && request.alpha <= OPAQUE_ABOVE) return Image::ALPHATYPE_TRANSPARENT;
  if (request.opaTransOrder == ShaderRequest::TRANSLUCENT_HALF) return Image::ALPHATYPE_TRANSPARENT;
  if (request.opaTransOrder == ShaderRequest::OPAQUE_HALF) return Image::ALPHATYPE_ALPHATEST;
  const int own = request.image != nullptr ? request.image->GetAlphaType() : Image::ALPHATYPE_UNKNOWN;
  // An opaque image would replace the target's pixels even at alpha 0.005, so it is alpha-tested
  // instead.
  return request.alpha < INVISIBLE_BELOW && own == Image::ALPHATYPE_OPAQUE ? Image::ALPHATYPE_ALPHATEST : own;
}

// Adding and subtracting fall into three cases. Ratios that sum to 255, such as 155 and 100, blend
// in a single step (INDEX0). Adding with 255 and 128 must first darken the target (INDEX2), while
// 100 and 255 leaves it at full strength and only adds (INDEX1).
int GetOperatorBits(const ShaderBuilder& builder) {
  const bool add = builder.renderOperator == Graphics::OP_ADD;
  if (!add && builder.renderOperator != Graphics::OP_SUB) {
    return BitIf(builder.alphaType == Image::ALPHATYPE_OPAQUE, SB::NAMEBIT_OPAQUE);
  }
  const int op = add ? SB::NAMEBIT_ADD : SB::NAMEBIT_SUB;
  if (builder.renderSrcAlpha + builder.renderDstAlpha == FULL_RATIO) return op | SB::NAMEBIT_INDEX0;
  const bool dims = add ? builder.renderDstAlpha != FULL_RATIO : builder.renderSrcAlpha < 1;
  return op | (dims ? SB::NAMEBIT_INDEX2 : SB::NAMEBIT_INDEX1);
}

struct NamePart {
  int bit;
  const char* text;
};

// The text follows the order of the list, not that of the bits.
String JoinParts(int bits, std::initializer_list<NamePart> parts) {
  String name;
  for (const NamePart& part : parts) {
    if (Has(bits, part.bit)) name += part.text;
  }
  return name;
}

platform::PipelineState GetClearPipeline(int bits) {
  return {.blend = Has(bits, SB::NAMEBIT_CLEAR_COLOR) ? Blend::Replace : Blend::Keep,
          .depth = Has(bits, SB::NAMEBIT_CLEAR_DEPTH) ? DepthMode::Write : DepthMode::Off,
          .stencil = Has(bits, SB::NAMEBIT_CLEAR_STENCIL) ? StencilMode::Unset : StencilMode::Off};
}

// Clip figures leave the colour alone and change only the stencil. The alpha test keeps invisible
// texels of an image out of the clip.
platform::PipelineState GetClipPipeline(int bits) {
  return {.blend = Blend::Keep,
          .alpha_test = AlphaTest::Visible,
          .stencil = Has(bits, SB::NAMEBIT_MASKMODE) ? StencilMode::Unset : StencilMode::Set,
          .shading = Shading::Texel};
}

Blend GetBlend(int bits) {
  // Checked first, because the dimming pass is the same for adding and subtracting.
  if (Has(bits, SB::NAMEBIT_INDEX2)) return Blend::Dim;
  if (Has(bits, SB::NAMEBIT_SUB)) return Has(bits, SB::NAMEBIT_INDEX0) ? Blend::SubtractOver : Blend::Subtract;
  if (Has(bits, SB::NAMEBIT_ADD)) return Has(bits, SB::NAMEBIT_INDEX0) ? Blend::Alpha : Blend::Add;
  return Has(bits, SB::NAMEBIT_OPAQUE) ? Blend::Replace : Blend::Alpha;
}

AlphaTest GetAlphaTest(int bits) {
  // The halves come before the plain test, since ChooseAlphaType also marks an opaque half as
  // alpha-tested and it would otherwise end as Visible.
  if (Has(bits, SB::NAMEBIT_OPATRANS1)) return AlphaTest::Opaque;
  if (Has(bits, SB::NAMEBIT_OPATRANS2)) return AlphaTest::Translucent;
  return Has(bits, SB::NAMEBIT_ALPHATEST) ? AlphaTest::Visible : AlphaTest::Off;
}

DepthMode GetDepthMode(int bits) {
  // Immediate draws lie at the nearest depth and write none, so a test could never fail.
  if (Has(bits, SB::NAMEBIT_GUI)) return DepthMode::Off;
  // Translucent draws are hidden by what is nearer, but write no depth, so they do not hide what
  // is drawn after them.
  return Has(bits, SB::NAMEBIT_TRANSPARENT) ? DepthMode::Test : DepthMode::TestAndWrite;
}

// Texel skips the vertex colours, which Init permits only when they would change nothing. Without
// a texture there is only the vertex colour to use.
Shading GetShading(int bits) {
  if (!Has(bits, SB::NAMEBIT_TEXTURE)) return Shading::Modulate;
  if (Has(bits, SB::NAMEBIT_BLEND)) return Shading::Tint;
  return Has(bits, SB::NAMEBIT_UNTICOLOR) ? Shading::Texel : Shading::Modulate;
}

// Clears and clip figures carry few other bits, so they must be recognised before the general
// rules read a meaning into the missing ones.
platform::PipelineState GetPipeline(int bits) {
  if (Has(bits, SB::NAMEBIT_CLEAR)) return GetClearPipeline(bits);
  if (Has(bits, SB::NAMEBIT_SETCLIP)) return GetClipPipeline(bits);
  return {GetBlend(bits), GetAlphaTest(bits), GetDepthMode(bits),
          Has(bits, SB::NAMEBIT_USECLIP) ? StencilMode::Inside : StencilMode::Off, GetShading(bits)};
}

// A clip figure is queued as transparent even in GUI mode, because its check comes first. A
// transparent dimming pass gets QUEUE_TRANSPARENT - 1.
int GetQueue(int bits) {
  if (Has(bits, SB::NAMEBIT_SETCLIP)) return Shader::QUEUE_TRANSPARENT;
  if (Has(bits, SB::NAMEBIT_GUI)) return Shader::QUEUE_GEOMETRY;
  const int queue = Has(bits, SB::NAMEBIT_TRANSPARENT) ? Shader::QUEUE_TRANSPARENT
                    : Has(bits, SB::NAMEBIT_ALPHATEST) ? Shader::QUEUE_ALPHATEST
                                                       : Shader::QUEUE_GEOMETRY;
  // The pass that dims must come before the pass that adds.
  return Has(bits, SB::NAMEBIT_INDEX2) ? queue - 1 : queue;
}

}  // namespace

void ShaderBuilder::Init(const Graphics& g, const ShaderRequest& request) {
  useTexture = request.image != nullptr;
  isGUI = g.IsRenderGUIMode();
  renderOperator = g.GetRenderModeOperator();
  renderSrcAlpha = g.GetRenderModeSrcRatio();
  renderDstAlpha = g.GetRenderModeDstRatio();
  // Full source over no destination is plain replacement. Left as an addition it would count as
  // transparent, and an opaque image would lose its depth writes.
  if (renderOperator == Graphics::OP_ADD && renderSrcAlpha >= FULL_RATIO && renderDstAlpha == 0) {
    renderOperator = Graphics::OP_REPL;
  }

  setClip = request.clipRegion || g.IsSettingFigureClip();
  useClip = g.IsClipEnable();
  maskMode = false;  // Every clip figure of a context adds to the clip.
  useBlendColor = !setClip && g.GetBlendMode() == Graphics::BLEND_COLOR;
  // The texture may be drawn as it is only if nothing alters it: full alpha and ratio, no blend
  // mode, and white in every vertex colour. An empty colour list passes too.
  untiColor = !setClip && useTexture && renderOperator == Graphics::OP_REPL && request.alpha >= OPAQUE_ABOVE &&
              renderSrcAlpha >= FULL_RATIO && g.GetBlendMode() == Graphics::BLEND_NONE &&
              std::ranges::all_of(request.colors, IsWhite);

  clearDepth = request.clearDepth;
  clearColor = request.clearColor;
  clearStencil = request.clearStencil;
  opaTransOrder = request.opaTransOrder;
  // Must follow the rewriting of the operator above, which decides whether the image's own alpha
  // type counts.
  alphaType = ChooseAlphaType(request, renderOperator);
}

int ShaderBuilder::GetNameId() const {
  const int clear = BitIf(clearDepth, NAMEBIT_CLEAR_DEPTH) | BitIf(clearColor, NAMEBIT_CLEAR_COLOR) |
                    BitIf(clearStencil, NAMEBIT_CLEAR_STENCIL);
  // A clear ignores all other state, so equal clears share one shader whatever the context is set
  // to.
  if (clear != 0) return clear;

  int bits = BitIf(isGUI, NAMEBIT_GUI) | BitIf(useTexture, NAMEBIT_TEXTURE);
  // A clip figure drops operator, blend colour, alpha type and the current clip, as its pipeline
  // uses none of them.
  if (setClip) return bits | NAMEBIT_SETCLIP | BitIf(maskMode, NAMEBIT_MASKMODE);

  bits |= BitIf(useClip, NAMEBIT_USECLIP) | BitIf(useBlendColor, NAMEBIT_BLEND) | BitIf(untiColor, NAMEBIT_UNTICOLOR) |
          GetOperatorBits(*this);
  // GUI draws have a fixed queue and no depth, so the alpha type and the halves are left out,
  // which keeps the number of shaders down. The opaque bit from GetOperatorBits remains and still
  // selects the blend.
  if (isGUI) return bits;
  return bits | BitIf(alphaType == Image::ALPHATYPE_TRANSPARENT, NAMEBIT_TRANSPARENT) |
         BitIf(alphaType == Image::ALPHATYPE_ALPHATEST, NAMEBIT_ALPHATEST) |
         BitIf(opaTransOrder == ShaderRequest::OPAQUE_HALF, NAMEBIT_OPATRANS1) |
         BitIf(opaTransOrder == ShaderRequest::TRANSLUCENT_HALF, NAMEBIT_OPATRANS2);
}

// For example, the bits TEXTURE, BLEND, ADD, INDEX1 and TRANSPARENT give
// "Vomel/TextureBlend-Add1-Trans", and a clear of colour and depth gives "Vomel/Clear/ColorDepth".
String ShaderBuilder::GetName(int nameBits) {
  if (Has(nameBits, NAMEBIT_CLEAR)) {
    return "Vomel/Clear/" + JoinParts(nameBits, {{NAMEBIT_CLEAR_COLOR, "Color"},
                                                 {NAMEBIT_CLEAR_DEPTH, "Depth"},
                                                 {NAMEBIT_CLEAR_STENCIL, "Stencil"}});
  }
  return "Vomel/" +
         JoinParts(nameBits, {{NAMEBIT_GUI, "GUI/"},
                              {NAMEBIT_SETCLIP, Has(nameBits, NAMEBIT_MASKMODE) ? "Mask/" : "Clip/"},
                              {NAMEBIT_UNTICOLOR, "Unc/"},
                              {NAMEBIT_USECLIP, "Clipped"}}) +
         (Has(nameBits, NAMEBIT_TEXTURE) ? "Texture" : "Shape") +
         JoinParts(nameBits, {{NAMEBIT_BLEND, "Blend"},
                              {NAMEBIT_ADD, "-Add"},
                              {NAMEBIT_SUB, "-Sub"},
                              {NAMEBIT_INDEX0, "0"},
                              {NAMEBIT_INDEX1, "1"},
                              {NAMEBIT_INDEX2, "2"},
                              {NAMEBIT_OPAQUE, "-Opaque"},
                              {NAMEBIT_TRANSPARENT, "-Trans"},
                              {NAMEBIT_ALPHATEST, "-Alpha"},
                              {NAMEBIT_OPATRANS1, "OT1"},
                              {NAMEBIT_OPATRANS2, "OT2"}});
}

Shader ShaderBuilder::ToShader(int nameBits) {
  Shader shader{nameBits, GetName(nameBits), GetPipeline(nameBits), GetQueue(nameBits)};
  Log::Info("ｼｪｰﾀﾞｰのﾗﾝﾀｲﾑ生成:" + shader.name);
  return shader;
}

ShaderManager& ShaderManager::GetInstance() {
  static ShaderManager manager;
  return manager;
}

// The lookup comes first because ToShader builds strings and writes to the log, which should
// happen once per set of bits and not at every draw.
const Shader& ShaderManager::Get(int nameBits) {
  const auto found = shaders_.find(nameBits);
  if (found != shaders_.end()) return found->second;
  return shaders_.emplace(nameBits, ShaderBuilder::ToShader(nameBits)).first->second;
}

}  // namespace vomel
