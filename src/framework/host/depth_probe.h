#pragma once

namespace vomel {

/// Sets the DepthBits of Offscreen and Graphics: 24 when the device can really tell apart draws that lie as close as
/// that depth allows, else 16. It renders a small picture to find out, so it must run outside any paint.
void ProbeDepthBits();

}  // namespace vomel
