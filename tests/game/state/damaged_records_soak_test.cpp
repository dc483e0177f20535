#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <random>

#include "drive/driver.h"
#include "drive/monkey.h"
#include "framework/core/crc64.h"
#include "framework/core/encrypter.h"
#include "framework/core/property.h"
#include "framework/core/record_store.h"
#include "framework/core/storage.h"
#include "game/app/form_manager.h"
#include "game/screens/boot/boot_form.h"
#include "game/screens/boot/title_form.h"
#include "game/state/save_slots.h"
#include "support/game_test.h"
#include "support/save_mutations.h"

// Damaged copies of the system save and of a game save, changed before their checksum so that the readers meet the
// damage, are each written over the latest of their record, every other one with a good one before it. Each is read as
// the game reads it and then played with random input: none may crash, hang or catch an error. `make soak` runs 500
// copies of each for 3,000 frames, split over processes (ORVANTA_SOAK_SAVES copies from number ORVANTA_SOAK_FIRST on,
// for ORVANTA_SOAK_SAVE_FRAMES each; ORVANTA_SOAK_SEED picks other copies), the tests a few for a short while. Each
// copy is damaged and played from a seed of its own, so that a copy comes out the same however the run is split.

namespace orvanta {
namespace {

using Generation = RecordStore::Generation;

int FromEnvironment(const char* name, int fallback) {
  const char* value = std::getenv(name);
  return value != nullptr ? std::atoi(value) : fallback;
}

/// How the readers took the copies.
struct Outcomes {
  int loaded = 0;
  int fellBack = 0;
  int refused = 0;

  void Count(Generation generation) { ++(generation == Generation::Latest ? loaded : fellBack); }
};

std::ostream& operator<<(std::ostream& out, const Outcomes& outcomes) {
  return out << "loaded " << outcomes.loaded << ", fell back " << outcomes.fellBack << ", refused " << outcomes.refused;
}

/// The record's latest file becomes `payload` as a write would have left it, and the one before it `good`, or none.
void WriteOver(int record, const Bytes& good, const Bytes& payload, bool withPrevious) {
  const RecordStore store(RS_SYSTEM);
  store.WriteRecord(record, good);
  store.WriteRecord(record, good);
  const String name = RecordStore::GetFileName(RS_SYSTEM, record);
  if (!withPrevious)
    std::filesystem::remove(Storage::GetFolder(Storage::MEDIA_RECORDS).ToUtf8() + "/previous/" + name.ToUtf8());
  // What earlier copies left there would only make each write look through more files.
  std::filesystem::remove_all(Storage::GetFolder(Storage::MEDIA_RECORDS).ToUtf8() + "/damaged");
  Bytes file = CRC64::Prepend(payload, true);
  Encrypter::Encode(file);
  Storage::Write(Storage::MEDIA_RECORDS, name, file);
}

using Abuse = TitleTest;

TEST_F(Abuse, DamagedRecordsLoadFallBackOrAreRefusedAndThePlayGoesOn) {
  const int first = FromEnvironment("ORVANTA_SOAK_FIRST", 0);
  const int copies = FromEnvironment("ORVANTA_SOAK_SAVES", 4);
  const int seed = FromEnvironment("ORVANTA_SOAK_SEED", 27);
  const int frames = FromEnvironment("ORVANTA_SOAK_SAVE_FRAMES", 200);
  EnterFixture(driver, Stage::Middle);
  apdat().SaveGame(false);
  const Bytes game = RecordStore::ReadRecord(RS_SYSTEM, RSSYS_SAVE1);
  const Bytes system = RecordStore::ReadRecord(RS_SYSTEM, RSSYS_SYSSAVE);
  FormManager::GetInstance().ChangeCurrentForm(apdat().frmTitle_);
  driver.UntilForm("TitleForm");

  // Each copy's two plays have input of their own.
  const auto playOn = [&](const char* what, int copy, int play) {
    PlayAtRandom(driver, (static_cast<uint64_t>(seed) << 32) + copy * 2 + play, frames);
    ASSERT_TRUE(driver.IsRunning()) << what << " " << copy << ": the game ended under the monkey";
    EXPECT_EQ(driver.UnforgivenErrors(), 0) << what << " " << copy;
    for (int i = 0; driver.IsDialogOpen() && i < 10; ++i) driver.Key("escape");
    FormManager::GetInstance().ChangeCurrentForm(apdat().frmTitle_);
    driver.UntilForm("TitleForm");
  };

  Outcomes slots;
  Outcomes systems;
  for (int copy = first; copy < first + copies; ++copy) {
    std::seed_seq seeds{seed, copy};
    support::Random random(seeds);
    WriteOver(RSSYS_SAVE1, game, support::Mutated(game, random), copy % 2 == 0);
    try {
      slots.Count(apdat().LoadGame(0, false));
      EnterGame(driver, [] { apdat().LoadGame(0, false); });
    } catch (const std::exception&) {
      // The title says "Failed to load." and stays.
      apdat().save_.reset();
      ++slots.refused;
    }
    playOn("game save", copy, 0);
    if (HasFailure()) break;

    // The boot reads the system save again, as it does after a change of language, and asks where it cannot.
    FormManager::GetInstance().ChangeCurrentForm(apdat().frmBoot_);
    WriteOver(RSSYS_SYSSAVE, system, support::Mutated(system, random), copy % 2 == 0);
    driver.Frames(1);
    driver.Until([&] { return driver.HasText("could not be read") || !driver.IsTopForm("BootForm"); }, "the boot");
    if (driver.HasText("could not be read")) {
      ++systems.refused;
      driver.ClickText("Yes");
      BootToTitle(driver);
    } else {
      BootToTitle(driver);
      // Falling back leaves one line in the error log and nothing else to tell by.
      String& log = apdat().sysSave_->strs[SYSSAVES_ERROR];
      systems.Count(log.EndsWith("the one before it was read.\n") ? Generation::Previous : Generation::Latest);
      log = "";
    }
    playOn("system save", copy, 1);
    if (HasFailure()) break;
    if ((copy + 1 - first) % 25 == 0) {
      std::cout << copy + 1 - first << " copies: " << slots << "; " << systems << std::endl;
    }
  }
  std::cout << "game saves: " << slots << "\nsystem saves: " << systems << "\n";
  EXPECT_EQ(slots.loaded + slots.fellBack + slots.refused, copies);
  EXPECT_EQ(systems.loaded + systems.fellBack + systems.refused, copies);
}

}  // namespace
}  // namespace orvanta
