/*
 * Frees memory for a failed write by disposing of resource sets one at a time and trying the write
 * again after each. Whatever was released is loaded back from the record store at the end, whether
 * or not the write succeeded.
 */
#include "game/app/record_store_resume.h"

#include "framework/core/caught_errors.h"
#include "framework/core/log.h"
#include "framework/core/record_store.h"
#include "framework/draw/resource_manager.h"
#include "game/state/app_data.h"

namespace orvanta::RecordStoreResume {
namespace {

struct Step {
  std::shared_ptr<ResourceManager> set;
  ResourceRecord record;
};

bool Attempt(const std::function<void()>& action) {
  try {
    action();
    return true;
  } catch (const std::exception& e) {
    ReportCaught(e, "RecordStoreResume");
    return false;
  }
}

}  // namespace

bool OnWriteRecordError(const std::function<void()>& flush) {
  const Vector<Step> steps = {{apdat().resGame_, RSRES_GAME}, {apdat().resCom_, RSRES_COM}};
  Vector<Step> released;
  bool succeeded = true;
  for (int i = 0; i < steps.Size(); ++i) {
    Log::Info(String("書き込み失敗:step-") + i);
    if (!steps[i].set) continue;
    steps[i].set->Dispose();
    // Noted before the flush, so that the set is loaded again even if the flush fails.
    released.Add(steps[i]);
    succeeded = Attempt(flush);
    if (succeeded) break;
  }
  // Each load has its own Attempt: one that throws is reported, does not stop the next and leaves
  // the result unchanged.
  for (const Step& step : released) Attempt([&] { step.set->Load(RecordStore::ReadRecord(RS_RESOURCE, step.record)); });
  return succeeded;
}

}  // namespace orvanta::RecordStoreResume
