#pragma once

namespace vomel {
class Image;
}

/// The figures of the performance overlay. Each does nothing while its accounting is off.
namespace vomel::draw_counters {

/// One call to the engine, for the draw-call log.
void LogCall(const char* name);
void LogCall(const Image& image);

void CountShape();
void CountString();
/// `area` source pixels of the image were drawn. Call it before the image is marked as used.
void CountImage(const Image& image, int area);

}  // namespace vomel::draw_counters
