#include <cstdlib>
#include <iostream>

#include "drive/driver.h"
#include "framework/core/crc64.h"
#include "framework/core/encrypter.h"
#include "framework/core/property.h"
#include "framework/core/record_store.h"
#include "framework/core/storage.h"
#include "game/app/form_manager.h"
#include "game/screens/boot/title_form.h"
#include "game/state/save_slots.h"
#include "support/game_test.h"
#include "support/save_mutations.h"

// Damaged copies of the system save and of a game save, changed before their checksum so that the readers meet the
// damage, are each written over the latest of their record, with a good one before it. Each is read as the game reads
// it and then played with random input: none may crash, hang or catch an error. `make soak` runs 500 copies of each
// for 3,000 frames (ORVANTA_SOAK_SAVES and ORVANTA_SOAK_SAVE_FRAMES), the tests a few for a short while.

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

/// The record's latest file becomes `payload` as a write would have left it, and the one before it `good`.
void WriteOver(int record, const Bytes& good, const Bytes& payload) {
  const RecordStore store(RS_SYSTEM);
  store.WriteRecord(record, good);
  store.WriteRecord(record, good);
  Bytes file = CRC64::Prepend(payload, true);
  Encrypter::Encode(file);
  Storage::Write(Storage::MEDIA_RECORDS, RecordStore::GetFileName(RS_SYSTEM, record), file);
}

using Abuse = TitleTest;

TEST_F(Abuse, DamagedRecordsLoadFallBackOrAreRefusedAndThePlayGoesOn) {
  const int copies = FromEnvironment("ORVANTA_SOAK_SAVES", 4);
  const int frames = FromEnvironment("ORVANTA_SOAK_SAVE_FRAMES", 200);
  EnterFixture(driver, Stage::Middle);
  apdat().SaveGame(false);
  const Bytes game = RecordStore::ReadRecord(RS_SYSTEM, RSSYS_SAVE1);
  const Bytes system = RecordStore::ReadRecord(RS_SYSTEM, RSSYS_SYSSAVE);
  FormManager::GetInstance().ChangeCurrentForm(apdat().frmTitle_);
  driver.UntilForm("TitleForm");

  const auto playOn = [&](const char* what, int copy) {
    driver.Monkey(frames);
    ASSERT_EQ(driver.UnforgivenErrors(), 0) << what << " " << copy;
    for (int i = 0; driver.IsDialogOpen() && i < 10; ++i) driver.Key("escape");
    FormManager::GetInstance().ChangeCurrentForm(apdat().frmTitle_);
    driver.UntilForm("TitleForm");
  };

  support::Random random(27);
  Outcomes slots;
  Outcomes systems;
  for (int copy = 0; copy < copies; ++copy) {
    WriteOver(RSSYS_SAVE1, game, support::Mutated(game, random));
    try {
      slots.Count(apdat().LoadGame(0, false));
      EnterGame(driver, [] { apdat().LoadGame(0, false); });
    } catch (const std::exception&) {
      // The title says "Failed to load." and stays.
      apdat().save_.reset();
      ++slots.refused;
    }
    playOn("game save", copy);

    WriteOver(RSSYS_SYSSAVE, system, support::Mutated(system, random));
    try {
      apdat().LoadSystem();
      // Falling back leaves one line in the error log and nothing else to tell by.
      String& log = apdat().sysSave_->strs[SYSSAVES_ERROR];
      systems.Count(log.EndsWith("the one before it was read.\n") ? Generation::Previous : Generation::Latest);
      log = "";
    } catch (const std::exception&) {
      // What the boot does where the player takes fresh settings and records.
      ++systems.refused;
      apdat().StartFreshSystem();
      apdat().SummariseSlots();
    }
    playOn("system save", copy);
  }
  std::cout << "game saves: " << slots << "\nsystem saves: " << systems << "\n";
  EXPECT_EQ(slots.loaded + slots.fellBack + slots.refused, copies);
  EXPECT_EQ(systems.loaded + systems.fellBack + systems.refused, copies);
}

}  // namespace
}  // namespace orvanta
