#pragma once

#include <functional>

namespace orvanta::RecordStoreResume {

/// Retries a write that failed for lack of memory: releases the game's resource set, then the common one, calling
/// `flush` after each until it no longer throws, and loads what it released again. False when the last try failed.
bool OnWriteRecordError(const std::function<void()>& flush);

}  // namespace orvanta::RecordStoreResume
