/*
 * Raises the error that ends a Table lookup when an id has no row.
 */
#include "game/gamedata/data_table.h"

#include "framework/core/exceptions.h"

namespace orvanta::data {

void ThrowNoSuchRow(int id) { throw IndexOutOfRangeException(String("no table row with id ") + id); }

}  // namespace orvanta::data
