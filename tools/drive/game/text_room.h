#pragma once

// The room that the game's texts must keep to in the window, for the check that every text is drawn whole.

#include <string>
#include <vector>

namespace vomel {
class Driver;
}

namespace orvanta {

using vomel::Driver;

/// What is wrong with the last frame's texts and boxes, as `vomel::MisplacedTexts` tells it, with the game's view as it
/// stands and a game pixel of slack; empty when every text is whole in its box.
std::vector<std::string> MisplacedTexts(const Driver& driver);

}  // namespace orvanta
