#include <algorithm>
#include <random>
#include <vector>

#include "drive/driver.h"
#include "framework/core/property.h"
#include "game/app/form_manager.h"
#include "game/screens/boot/title_form.h"
#include "support/game_test.h"

// Saves changed in ways that a checksum would not catch, because they were changed before it was computed: a bit
// flipped, a number made extreme, bytes cut off or repeated. Each must either load or be refused with an error, as the
// title refuses it; none may crash the game or leave it unable to go on.

namespace orvanta {
namespace {

using Random = std::mt19937;

size_t Below(Random& random, size_t bound) { return std::uniform_int_distribution<size_t>(0, bound - 1)(random); }

/// One change somewhere in `stored`, which is never empty afterwards unless it was before.
void Mutate(Bytes& stored, Random& random) {
  if (stored.IsEmpty()) return;
  std::vector<uint8_t> bytes(stored.begin(), stored.end());
  const size_t at = Below(random, bytes.size());
  switch (Below(random, 5)) {
    case 0:
      bytes[at] ^= static_cast<uint8_t>(1u << Below(random, 8));
      break;
    case 1: {
      // The numbers that lengths, counts and indices least expect.
      static constexpr uint32_t EXTREMES[] = {0x7fffffff, 0x80000000, 0xffffffff, 0, 0x0000ffff, 0x00010000};
      const uint32_t value = EXTREMES[Below(random, std::size(EXTREMES))];
      for (size_t i = 0; i < 4 && at + i < bytes.size(); ++i) {
        bytes[at + i] = static_cast<uint8_t>(value >> (24 - 8 * i));
      }
      break;
    }
    case 2:
      bytes.resize(std::max<size_t>(at, 1));
      break;
    case 3: {
      // A run of bytes, stored twice.
      const size_t end = std::min(bytes.size(), at + 1 + Below(random, 16));
      std::vector<uint8_t> longer(bytes.begin(), bytes.begin() + static_cast<ptrdiff_t>(end));
      longer.insert(longer.end(), bytes.begin() + static_cast<ptrdiff_t>(at), bytes.end());
      bytes.swap(longer);
      break;
    }
    default:
      bytes[at] = static_cast<uint8_t>(Below(random, 256));
      break;
  }
  stored = Bytes(bytes.begin(), bytes.end());
}

/// A copy of `saved` with a change either in its framing or inside one of its blocks, so that every block's own
/// reader meets damage too.
Bytes Mutated(const Bytes& saved, Random& random) {
  if (Below(random, 4) == 0) {
    Bytes bytes = saved;
    Mutate(bytes, random);
    return bytes;
  }
  Property save;
  save.Load(saved);
  std::optional<Bytes>* block = nullptr;
  while (block == nullptr) {
    std::optional<Bytes>& candidate = save.bins[static_cast<int>(Below(random, static_cast<size_t>(save.bins.Size())))];
    if (candidate && !candidate->IsEmpty()) block = &candidate;
  }
  for (size_t changes = 1 + Below(random, 3); changes > 0; --changes) Mutate(**block, random);
  return save.ToByteArray();
}

/// Loads `bytes` as the title does; false when it was refused.
bool Load(const Bytes& bytes) {
  try {
    apdat().DeserializeGame(bytes);
    return true;
  } catch (const std::exception&) {
    apdat().save_.reset();
    return false;
  }
}

using MutatedSaveTest = StageTest<Stage::Late>;

TEST_F(MutatedSaveTest, AChangedSaveLoadsOrIsRefusedAndTheRealOneStillLoads) {
  const Bytes saved = apdat().SerializeGame();
  Random random(20261228);
  int loaded = 0;
  int refused = 0;
  for (int round = 0; round < 400; ++round) {
    if (Load(Mutated(saved, random))) {
      ++loaded;
      // What loaded can be saved again, and that save loads.
      EXPECT_TRUE(Load(apdat().SerializeGame())) << "round " << round;
    } else {
      ++refused;
    }
    ASSERT_TRUE(Load(saved)) << "round " << round;
  }
  // Both outcomes happen, or the changes reach no reader.
  EXPECT_GT(loaded, 0);
  EXPECT_GT(refused, 0);
}

using MutatedSaveInPlayTest = TitleTest;

// Each changed save that loads is entered on the main screen and played with random input for a while: what the
// loader lets through must never fault the game in play. Its name keeps it out of the sanitizer runs, where it is slow.
TEST_F(MutatedSaveInPlayTest, AChangedSaveThatLoadsCanBePlayedLong) {
  SetUpFixture(Stage::Late);
  const Bytes saved = apdat().SerializeGame();
  Random random(1);
  for (int played = 0; played < 90;) {
    const Bytes mutated = Mutated(saved, random);
    if (!Load(mutated)) continue;
    ++played;
    EnterGame(driver, [&] { apdat().DeserializeGame(mutated); });
    driver.Monkey(300);
    ASSERT_EQ(driver.UnforgivenErrors(), 0) << "game " << played;
    for (int i = 0; driver.IsDialogOpen() && i < 10; ++i) driver.Key("escape");
    FormManager::GetInstance().ChangeCurrentForm(apdat().frmTitle_);
    driver.UntilForm("TitleForm");
  }
}

}  // namespace
}  // namespace orvanta
