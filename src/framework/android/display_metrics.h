#pragma once

/// The display's size and density as of the last `Update`. Any thread may read them.
namespace vomel::DisplayMetrics {

/// Reads the values anew. The host calls it on the UI thread at creation and about once a second.
void Update();

/// 1.6, as a phone of 240 dots per inch would say; so are the text's density and the dots per inch.
float Density();
int DensityDPI();
int HeightPixels();
int WidthPixels();
float ScaledDensity();
float XDPI();
float YDPI();

}  // namespace vomel::DisplayMetrics
