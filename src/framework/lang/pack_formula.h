#pragma once

#include "framework/lang/pack_format.h"

namespace vomel::Language {

/// Replaces the formulas among the records' translated lines by their results, in the order of the ids.
///
/// With record 12 translated as "Big Stone Axe":
///
///     =#12                        all the lines of record 12
///     =MID(#12,5,5)               Stone
///     =MID(#12,-3)                Axe
///     =MID(#12,1,-4)&' Club'      Big Stone Club
///
/// A reference to a record that does not exist stays as text. A bad call of MID throws FormatException.
void EvaluateFormulas(const LangPackRecords& records);

}  // namespace vomel::Language
