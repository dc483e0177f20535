#pragma once

#include <cstdint>

/// The real time in milliseconds since 1970: the machine's until the server has told it, and from then on the server's,
/// whatever is done to the machine's clock. Any thread.
namespace vomel::ClockTime {

int64_t GetTime();
/// `precision` is the step, in milliseconds, in which the time counts on.
void SetTime(int64_t time, int precision);
/// After a pause, in which our own count falls behind: asks the server again in the background until it answers.
void UpdateServerTime();
void Destroy();

}  // namespace vomel::ClockTime
