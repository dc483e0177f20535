#include "platform/device/overlay.h"

#include <SDL.h>

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

#include "platform/device/panel.h"
#include "platform/device/toasts.h"
#include "platform/engine/gpu.h"
#include "platform/engine/loop.h"
#include "platform/engine/text.h"
#include "platform/engine/texture.h"
#include "platform/engine/window.h"

namespace platform::overlay {
namespace {

/// Replaces the screen's colours by black and a picture of it, which keeps its shape if the window has been resized
/// since. The picture is fetched after the clear, so the kept frame is never drawn into itself.
template <typename Picture>
void ShowPicture(Picture picture_of_screen) {
  gpu::Clear({.color = BLACK});
  const RenderTexture* picture = picture_of_screen();
  if (picture == nullptr) return;
  const auto screenWidth = static_cast<float>(gpu::GetScreenWidth());
  const auto screenHeight = static_cast<float>(gpu::GetScreenHeight());
  const float scale = std::min(screenWidth / picture->width(), screenHeight / picture->height());
  const float width = picture->width() * scale;
  const float height = picture->height() * scale;
  gpu::DrawRect({.pipeline = {.blend = Blend::Replace}, .texture = picture},
                {(screenWidth - width) / 2, (screenHeight - height) / 2, width, height});
}

/// A copy of the screen.
class Snapshot {
 public:
  void Take() {
    const int width = gpu::GetScreenWidth();
    const int height = gpu::GetScreenHeight();
    if (!picture_ || picture_->width() != width || picture_->height() != height) {
      picture_.emplace(width, height, TextureFormat::ARGB32, TextureFilter::Point, RenderTexture::Buffers::ColourOnly);
    }
    gpu::CopyScreen(*picture_);
  }

  void Show() const {
    ShowPicture([this] { return picture_ ? &*picture_ : nullptr; });
  }

 private:
  std::optional<RenderTexture> picture_;
};

struct State {
  std::vector<std::shared_ptr<Panel>> panels;
  /// What went down while a panel was open and has not come up yet.
  std::set<SDL_Keycode> takenKeys;
  std::set<int> takenButtons;
  /// Unknown at first, since SDL starts with the input method on.
  std::optional<bool> textInputOn;
};

State& GetState() {
  static State state;
  return state;
}

Skin CurrentSkin() { return {window::Width(), window::Height()}; }

/// The topmost unanswered panel, laid out for the window.
Panel* Top() {
  auto& panels = GetState().panels;
  std::erase_if(panels, [](const auto& panel) { return panel->answer().has_value(); });
  if (panels.empty()) return nullptr;
  panels.back()->Fit(CurrentSkin());
  return panels.back().get();
}

/// The input method is on only for a text panel, or it would take the game's keys.
void SyncTextInput(const Panel* top) {
  const std::optional<PixelRect> area = top ? top->TextArea() : std::nullopt;
  if (std::exchange(GetState().textInputOn, area.has_value()) == area.has_value()) return;
  if (!area) return SDL_StopTextInput();
  const auto pointsX = [](int pixels) { return static_cast<int>(pixels / window::PixelsPerPointX()); };
  const auto pointsY = [](int pixels) { return static_cast<int>(pixels / window::PixelsPerPointY()); };
  const SDL_Rect candidates{pointsX(area->x), pointsY(area->y), pointsX(area->width), pointsY(area->height)};
  SDL_StartTextInput();
  SDL_SetTextInputRect(&candidates);
}

int PixelX(int x) { return static_cast<int>(x * window::PixelsPerPointX()); }
int PixelY(int y) { return static_cast<int>(y * window::PixelsPerPointY()); }

KeyPress ToKeyPress(const SDL_KeyboardEvent& event) {
  const SDL_Keysym& key = event.keysym;
  // Ctrl+V must paste on a Cyrillic or Greek layout too.
  const bool foreignLetter = key.scancode >= SDL_SCANCODE_A && key.scancode <= SDL_SCANCODE_Z && key.sym > SDLK_DELETE;
  return {.key = foreignLetter ? SDLK_a + (key.scancode - SDL_SCANCODE_A) : key.sym,
          .shift = (key.mod & KMOD_SHIFT) != 0,
          .control = (key.mod & KMOD_CTRL) != 0,
          .repeat = event.repeat != 0};
}

bool HandleKey(Panel* top, const SDL_KeyboardEvent& event) {
  auto& taken = GetState().takenKeys;
  const SDL_Keycode key = event.keysym.sym;
  if (event.type == SDL_KEYUP) return taken.erase(key) > 0;
  if (!event.repeat && top) taken.insert(key);
  if (!event.repeat && !top) taken.erase(key);
  if (top) top->OnKey(ToKeyPress(event));
  return top || taken.contains(key);
}

bool HandleButton(Panel* top, const SDL_MouseButtonEvent& event) {
  auto& taken = GetState().takenButtons;
  const bool down = event.type == SDL_MOUSEBUTTONDOWN;
  const bool wasTaken = taken.erase(event.button) > 0;
  if (top && down) taken.insert(event.button);
  if (top && event.button == SDL_BUTTON_LEFT) {
    if (down) top->OnMouseDown(PixelX(event.x), PixelY(event.y), event.clicks);
    if (!down) top->OnMouseUp(PixelX(event.x), PixelY(event.y));
  }
  return down ? top != nullptr : wasTaken;
}

}  // namespace

bool HandleEvent(const SDL_Event& event) {
  Panel* top = Top();
  if (event.type == SDL_KEYDOWN || event.type == SDL_KEYUP) return HandleKey(top, event.key);
  if (event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP) return HandleButton(top, event.button);
  if (!top) return false;
  switch (event.type) {
    case SDL_MOUSEMOTION:
      top->OnMouseMove(PixelX(event.motion.x), PixelY(event.motion.y));
      return true;
    case SDL_MOUSEWHEEL:
      top->OnWheel(event.wheel.y);
      return true;
    case SDL_TEXTINPUT:
      top->OnText(event.text.text);
      return true;
    case SDL_TEXTEDITING:
      top->OnComposition(event.edit.text);
      return true;
    case SDL_FINGERDOWN:  // Its echo as a mouse press works the panel.
      return true;
    default:
      return false;
  }
}

void Draw() {
  const gpu::TargetScope screen(nullptr);
  if (loop::IsModal()) {
    BeginTextFrame();
    ShowPicture(gpu::KeptFrame);
  } else {
    // The game's last finished frame, which a dialog is shown over: it may open at any moment, when the screen is
    // blank or half drawn. Kept without a copy unless something is drawn over it below.
    gpu::KeepFrame();
  }
  Panel* top = Top();
  SyncTextInput(top);
  if (top) top->Draw();
  Toasts::GetInstance().Draw(CurrentSkin());
}

bool IsOpen() { return Top() != nullptr; }

bool IsTextPanelOpen() {
  const Panel* top = Top();
  return top && top->TextArea();
}

void Open(const std::shared_ptr<Panel>& panel) {
  if (!gpu::IsReady()) return panel->Close();
  GetState().panels.push_back(panel);
}

void RunModal(const std::shared_ptr<Panel>& panel) {
  Open(panel);
  if (panel->answer()) return;

  const gpu::TargetScope screen(nullptr);
  Snapshot interrupted;
  interrupted.Take();
  {
    const loop::ModalScope modal;
    while (!panel->answer() && !modal.IsAborted()) {
      loop::PumpEvents();
      loop::EndFrame();
    }
  }
  if (!panel->answer()) panel->Close();
  interrupted.Show();
}

void CloseAll() {
  for (const auto& panel : std::exchange(GetState().panels, {})) {
    if (!panel->answer()) panel->Close();
  }
  Toasts::GetInstance().Clear();
}

}  // namespace platform::overlay
