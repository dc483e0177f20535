#pragma once

// Tests of the tables' rules bring their own rows, so that they hold whatever the campaign says.

#include "framework/core/streams.h"
#include "game/gamedata/data_table.h"
#include "support/game_test.h"

namespace orvanta::data {

/// A row from its fields, written with spaces for tabs.
template <typename Row>
std::shared_ptr<Row> MakeRow(const String& fields) {
  return Row::UnPack(fields.ReplaceAll(" ", "\t"));
}

/// The same, in place of the table's row of that id.
template <typename Row>
Row& PutRow(Table<Row>& table, const String& fields) {
  const std::shared_ptr<Row> row = MakeRow<Row>(fields);
  table.Set(row->id_, row);
  row->NewGame();
  return *row;
}

template <typename Row>
Bytes SavedBytes(const Row& row) {
  ByteArrayOutputStream os;
  row.Save(os);
  return os.ToByteArray();
}

/// Empty tables, and a player who has nothing.
class OwnRowsTest : public ApplicationTest {
 protected:
  OwnRowsTest() {
    app.InitSystemSaveData();
    app.player_ = std::make_shared<Player>(true);
  }

  AppData& app = apdat();
};

}  // namespace orvanta::data
