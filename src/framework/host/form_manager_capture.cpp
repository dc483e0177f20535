// FormManagerBase: a series of screenshots at fixed sizes.

#include "framework/android/vomel_plugin.h"
#include "framework/core/caught_errors.h"
#include "framework/core/config.h"
#include "framework/core/exceptions.h"
#include "framework/core/jthread.h"
#include "framework/core/numbers.h"
#include "framework/core/string_util.h"
#include "framework/host/application.h"
#include "framework/host/canvas.h"
#include "framework/host/form_manager_base.h"
#include "framework/host/surface_base.h"
#include "framework/render/image.h"
#include "platform/engine/bitmap.h"
#include "platform/engine/loop.h"

namespace vomel {
namespace {

using platform::Bitmap;

// Frames that must pass after a step before the screen counts as settled.
constexpr int SETTLE_FRAMES = 10;
constexpr int POLL_MILLIS = 10;
/// A shot that is smaller than this both ways was taken while the screen was changing.
constexpr int MIN_SHOT_SIDE = 100;
constexpr uint32_t OPAQUE_BLACK = 0xFF000000;

struct CaptureEntry {
  bool HasSize() const { return width > 0 && height > 0; }

  int width = 0;
  int height = 0;
  String suffix;
};

Vector<String> StoreSizes() {
  if (Config::LANDSCAPE_GAME) return {"2208:1242,_2208_1242_55inch", "2732:2048,_2732_2048_129inch"};
  return {"1242:2208,_1242_2208_55inch", "2048:2732,_2048_2732_129inch"};
}

// "1242:2208,_a" gives the sides 1242 and 2208 and the suffix "_a". An empty first part leaves
// both sides at 0, so that HasSize is false.
CaptureEntry ParseEntry(const String& text) {
  CaptureEntry entry;
  const Vector<String> parts = StringUtil::Split(text.Trim(), ",");
  if (parts.HasIndex(1)) entry.suffix = parts[1].Trim();
  if (const String size = parts.IsEmpty() ? String() : parts[0].Trim(); !size.IsEmpty()) {
    const Vector<String> sides = StringUtil::Split(size, ":");
    entry.width = JInteger::ParseInt(sides[0]);
    entry.height = JInteger::ParseInt(sides[1]);
  }
  return entry;
}

Bitmap Resample(const Bitmap& source, const platform::PixelRect& area, int width, int height) {
  const auto image =
      Image::CreateImage(source.width(), source.height(), Image::Format::ARGB32, Image::Filter::Trilinear);
  image->SetNativePixels(0, 0, source);
  image->Resize(width, height, area.x, area.y, area.width, area.height);
  return image->GetNativePixels(0, 0, width, height);
}

// The scale is a percentage: at 200, a view of 720 by 1280 pixels becomes 360 by 639. The bottom
// row is left out of both the source area and the target. The 0.1 keeps a quotient just under a
// whole number from being cut to the one below.
Bitmap CropToView(const Bitmap& shot, const SurfaceBase& view, float scale) {
  const int width = static_cast<int>(static_cast<float>(view.GetWidth()) * 100 / scale + 0.1F);
  const int height = static_cast<int>(static_cast<float>(view.GetHeight()) * 100 / scale - 1 + 0.1F);
  return Resample(shot, {view.GetX(), view.GetY(), view.GetWidth(), view.GetHeight() - 1}, width, height);
}

// Keeps the shot's full width and works out the rows that give the target's proportions: 1080
// pixels wide for 1242 by 2208 needs 1080 * 2208 / 1242 = 1920. A taller shot loses rows at the
// bottom, a shorter one gets black rows there.
Bitmap FitToSize(const Bitmap& shot, int width, int height) {
  const int needed = static_cast<int>(
      static_cast<float>(shot.width()) * static_cast<float>(height) / static_cast<float>(width) + 0.1F);
  const platform::PixelRect area = {0, 0, shot.width(), needed};
  if (shot.height() >= needed) return Resample(shot, area, width, height);
  Bitmap padded(shot.width(), needed, OPAQUE_BLACK);
  padded.Paste(0, 0, shot);
  return Resample(padded, area, width, height);
}

/// Takes and stores the pictures. It runs on a worker, and does on the UI thread whatever touches the screen.
class Photographer {
 public:
  Photographer(IApplication& app, const SurfaceBase& view, bool saveToTmpDirectory)
      : app_(app), view_(view), saveToTmpDirectory_(saveToTmpDirectory), stopFrame_(app.GetTotalFrames()) {}

  Vector<String> TakeAll(const Vector<String>& table) {
    for (const String& text : table) {
      const CaptureEntry entry = ParseEntry(text);
      // Starts out empty, so that at least one shot is taken. One side of MIN_SHOT_SIDE or more is
      // enough to accept it.
      Bitmap shot;
      while (shot.width() < MIN_SHOT_SIDE && shot.height() < MIN_SHOT_SIDE) shot = Take(entry);
      app_.RunOnUiThread([&] { Store(shot, entry); });
      // Storing takes time, so the next wait counts its frames from here.
      stopFrame_ = app_.GetTotalFrames();
    }
    return savedFiles_;
  }

 private:
  // Frames that have passed since the last step count: with stopFrame_ at 500 the wait ends at
  // frame 510, or at once if that is already over.
  void LetScreenSettle() {
    app_.Wait([this] { return app_.GetTotalFrames() - stopFrame_ >= SETTLE_FRAMES; }, POLL_MILLIS, 0);
    stopFrame_ = app_.GetTotalFrames();
  }

  // Settles twice, before the aspect ratio changes and again after it, so that the shot shows the
  // new layout.
  Bitmap Take(const CaptureEntry& entry) {
    LetScreenSettle();
    if (entry.HasSize()) app_.RunOnUiThread([&] { Canvas::GetInstance().SetAspectRatio(entry.width, entry.height); });
    LetScreenSettle();

    // Shared with the callback, which may come after the request has returned, and even after this
    // method was left by an exception. It holds no value until the shot arrives.
    const auto shot = std::make_shared<std::optional<Bitmap>>();
    app_.RunOnUiThread([&] { platform::loop::RequestScreenshot([shot](Bitmap taken) { *shot = std::move(taken); }); });
    app_.Wait([&] { return app_.RunOnUiThread([&] { return shot->has_value(); }); }, POLL_MILLIS, 0);
    return std::move(*shot).value_or(Bitmap());
  }

  void Store(const Bitmap& shot, const CaptureEntry& entry) {
    // A picture that fails is reported and left out, and the rest of the table is still taken.
    try {
      const Bitmap picture =
          entry.HasSize() ? FitToSize(shot, entry.width, entry.height) : CropToView(shot, view_, app_.GetScaleRatio());
      const Bytes png(platform::EncodePng(picture));
      const String file = "{date}" + entry.suffix + ".png";
      const std::optional<String> stored =
          saveToTmpDirectory_ ? VomelPlugin::SaveToTmpCaptureDirectory(file, png) : VomelPlugin::SaveToSd(file, png);
      if (stored) savedFiles_.Add(*stored);
    } catch (const std::exception& e) {
      ReportCaught(e, "storing a screenshot");
    }
  }

  IApplication& app_;
  const SurfaceBase& view_;
  bool saveToTmpDirectory_;
  int stopFrame_;  ///< The frame of the last step.
  Vector<String> savedFiles_;
};

}  // namespace

// Pauses the updates and leaves the series to a worker. The worker keeps references to the view,
// the application and this manager, so all of them must outlive it.
void FormManagerBase::Capture(SurfaceBase& view, std::optional<Vector<String>> captureTables, OnCaptureCompleted method,
                              bool saveToTmpDirectory, bool fullscreen) {
  IApplication& app = *IApplication::GetCurrentApp();
  Canvas& canvas = Canvas::GetInstance();
  // Both states are read before anything changes, so that a game which was already paused stays
  // paused afterwards.
  const bool wasPaused = IsPause();
  const bool wasFullscreen = canvas.IsFullscreen();
  SetPause(true);
  // First, because the canvas refuses the switch during a capture.
  if (fullscreen) canvas.Fullscreen(true);
  capturing_ = true;

  const auto restore = [this, &canvas, wasPaused, wasFullscreen] {
    if (!wasPaused) SetPause(false);
    // Cleared before the call below, since the canvas would refuse to leave fullscreen while a
    // capture is on.
    capturing_ = false;
    canvas.Fullscreen(wasFullscreen);
    canvas.SetAspectRatio();
  };
  JThread([&app, restore, photographer = Photographer(app, view, saveToTmpDirectory),
           table = std::move(captureTables).value_or(StoreSizes()), method = std::move(method)]() mutable {
    // Covers the caller's callback too: what it throws is reported like a failed capture.
    try {
      const Vector<String> files = photographer.TakeAll(table);
      if (method) method(files);
    } catch (const std::exception& e) {
      ReportCaught(e, "Capture");
      VomelPlugin::ShowToast(ExceptionText(e));
    }
    // Also reached after a caught failure; without it the game would stay paused and count as
    // capturing.
    app.RunOnUiThread(restore);
  }).Start();
}

}  // namespace vomel
