#pragma once

#include <memory>
#include <utility>

#include "game/prelude.h"

namespace orvanta::data {

[[noreturn]] void ThrowNoSuchRow(int id);

/// A table of rows by id. Some ids may have no row; rows never move once the table is loaded.
///
///     for (Equip& equip : apdat.equipList_) equip.NewGame();
template <typename Row>
class Table {
 public:
  /// The largest id plus one.
  int Size() const { return rows_.Size(); }
  /// The row, or null for an id that has none.
  Row* Find(int id) const { return rows_.HasIndex(id) ? rows_[id].get() : nullptr; }
  bool Has(int id) const { return Find(id) != nullptr; }
  /// The row. An id that has none throws.
  Row& operator[](int id) const {
    Row* row = Find(id);
    if (row == nullptr) ThrowNoSuchRow(id);
    return *row;
  }

  /// Puts `row` at `id`, in place of any that is there.
  void Set(int id, std::shared_ptr<Row> row) {
    if (id >= Size()) rows_.Resize(id + 1);
    rows_[id] = std::move(row);
  }
  void Clear() { rows_.Clear(); }

  /// Visits the rows that exist, in order of id.
  class Iterator {
   public:
    Iterator(const Table& table, int id) : table_(&table), id_(id) { SkipGaps(); }
    Row& operator*() const { return (*table_)[id_]; }
    Iterator& operator++() {
      ++id_;
      SkipGaps();
      return *this;
    }
    bool operator==(const Iterator&) const = default;

   private:
    void SkipGaps() {
      while (id_ < table_->Size() && !table_->Has(id_)) ++id_;
    }

    const Table* table_;
    int id_;
  };
  Iterator begin() const { return {*this, 0}; }
  Iterator end() const { return {*this, Size()}; }

 private:
  // Shared pointers let a table be a member where its row class is only declared.
  Vector<std::shared_ptr<Row>> rows_;
};

}  // namespace orvanta::data
