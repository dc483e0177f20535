// The switch under which `Graphics` hands plain strings that contain "<" to the rich-text layout.

#include <atomic>
#include <vector>

#include "framework/draw/graphics.h"

namespace vomel {
namespace {

std::atomic<bool> autoTextLayout = false;
thread_local std::vector<bool> autoTextLayoutStack;

}  // namespace

void Graphics::SetAutoTextLayout(bool enable) { autoTextLayout = enable; }

bool Graphics::IsAutoTextLayout() { return autoTextLayout; }

void Graphics::PushAutoTextLayout(bool enable) { autoTextLayoutStack.push_back(enable); }

bool Graphics::PopAutoTextLayout() {
  const bool popped = PeekAutoTextLayout();
  if (!autoTextLayoutStack.empty()) autoTextLayoutStack.pop_back();
  return popped;
}

bool Graphics::PeekAutoTextLayout() {
  return autoTextLayoutStack.empty() ? IsAutoTextLayout() : autoTextLayoutStack.back();
}

void Graphics::ResetAutoTextLayout() { autoTextLayoutStack.clear(); }

}  // namespace vomel
