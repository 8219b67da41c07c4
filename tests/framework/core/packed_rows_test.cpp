// Packed rows: cells read back as added, however the rows fall into chunks.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/core/packed_rows.h"
#include "records/core/kifu_store.h"

namespace {

// A plain model of the same table, to compare against.
using Table = std::vector<std::vector<std::string>>;

// The ASSERT macros return from this helper alone, so the first mismatch ends the comparison but
// not the calling test. Model rows need a string for every column, since their index is unchecked.
void ExpectSame(const PackedRows& rows, const Table& model) {
  ASSERT_EQ(rows.size(), model.size());
  for (std::size_t r = 0; r < model.size(); ++r) {
    for (int c = 0; c < rows.columns(); ++c) {
      ASSERT_EQ(rows.cell(r, c), model[r][static_cast<std::size_t>(c)]) << "row " << r << " column " << c;
    }
  }
}

TEST(PackedRows, RowsAcrossManyChunksReadBackAsAdded) {
  PackedRows rows(3);
  Table model;
  // Enough rows to fill several chunks, with a few rows larger than a chunk.
  for (int r = 0; r < 30000; ++r) {
    // Rows 5, 9978, 19951 and 29924 get 3 MiB each; the others run from 0 to 299 bytes, so empty
    // cells occur too, at every 300th row.
    std::string big = (r % 9973 == 5) ? std::string(3u << 20, 'x') : std::string(r % 300, 'a' + r % 26);
    rows.addRow({std::to_string(r), big});
    // Two cells were given for three columns; the missing one must read as empty.
    model.push_back({std::to_string(r), big, ""});
  }
  ExpectSame(rows, model);
}

TEST(PackedRows, BorrowedCellsPointIntoHeldBlocksUntilCleared) {
  auto block = std::make_shared<const std::string>("f5d6c3 e6f4");
  const std::string_view held(*block);
  std::weak_ptr<const std::string> alive = block;
  std::string elsewhere = "c4e3";

  PackedRows rows(3);
  rows.addRow({"before"});
  // The block is held before any row borrows from it, because a borrowed cell is recognised by
  // lying inside a held block.
  rows.hold(block, held);
  // A cell asked to borrow text outside every held block gets a copy.
  rows.addRow({"a", {held.substr(0, 6), true}, {elsewhere, true}});
  rows.addRow({"b", {held.substr(7), true}});
  // From here only the table's share keeps the block alive, and `held` stays usable only as long
  // as that share does.
  block.reset();
  // A cell that still pointed at this string would now read differently from the model's "c4e3".
  elsewhere = "gone";
  // Comparing addresses, not text, shows that the cells are views into the block: "e6f4" starts 7
  // bytes in.
  EXPECT_EQ(rows.cell(1, 1).data(), held.data());
  EXPECT_EQ(rows.cell(2, 1).data(), held.data() + 7);
  Table model{{"before", "", ""}, {"a", "f5d6c3", "c4e3"}, {"b", "e6f4", ""}};
  ExpectSame(rows, model);
  EXPECT_FALSE(alive.expired());
  rows.clear();
  EXPECT_TRUE(alive.expired());
}

TEST(PackedRows, OutsideTheTableReadsEmpty) {
  PackedRows rows(2);
  rows.addRow({"a", "b", "dropped"});
  EXPECT_EQ(rows.cell(0, 0), "a");
  EXPECT_EQ(rows.cell(0, 1), "b");
  EXPECT_EQ(rows.cell(0, 2), "");
  EXPECT_EQ(rows.cell(0, -1), "");
  EXPECT_EQ(rows.cell(1, 0), "");
  rows.clear();
  EXPECT_EQ(rows.size(), 0u);
  EXPECT_EQ(rows.cell(0, 0), "");
}

TEST(KifuStore, ARecordRowHoldsItsFieldsAndAnEmptyFifthColumn) {
  KifuStore store;
  EXPECT_EQ(store.Ubound(), -1);
  store.AddRecordRow("20080926", "00:26:05", "Black", "伊藤さくら", "d3c5");
  // Date and time are joined with a space, so two empty fields still give " " in column 0, while a
  // row past the end gives "".
  store.AddRecordRow("", "", "", "", "f5");
  ASSERT_EQ(store.Ubound(), 1);
  EXPECT_EQ(store.Cell(0, 0), "20080926 00:26:05");
  EXPECT_EQ(store.Cell(0, 2), "伊藤さくら");
  EXPECT_EQ(store.Cell(0, 3), "d3c5");
  EXPECT_EQ(store.Cell(0, 4), "");
  EXPECT_EQ(store.Cell(1, 0), " ");
  EXPECT_EQ(store.Cell(1, 3), "f5");
  EXPECT_EQ(store.Cell(2, 0), "");
  store.Clear();
  EXPECT_EQ(store.Ubound(), -1);
}

}  // namespace
