// Packed rows: cells read back as written, however rows are added and rewritten.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/core/packed_rows.h"
#include "records/core/kifu_store.h"

namespace {

// A plain model of the same table, to compare against.
using Table = std::vector<std::vector<std::string>>;

void ExpectSame(const PackedRows& rows, const Table& model) {
  ASSERT_EQ(rows.size(), model.size());
  for (std::size_t r = 0; r < model.size(); ++r) {
    for (int c = 0; c < rows.columns(); ++c) {
      ASSERT_EQ(rows.cell(r, c), model[r][static_cast<std::size_t>(c)]) << "row " << r << " column " << c;
    }
  }
}

TEST(PackedRows, RewritesOfAnyRowKeepEveryOtherCell) {
  PackedRows rows(3);
  Table model;
  // Enough rows to fill several chunks, with a few rows larger than a chunk.
  for (int r = 0; r < 30000; ++r) {
    std::string big = (r % 9973 == 5) ? std::string(3u << 20, 'x') : std::string(r % 300, 'a' + r % 26);
    rows.addRow({std::to_string(r), big});
    model.push_back({std::to_string(r), big, ""});
  }
  // Rewrite the tail row, earlier rows (which move), and a moved row again, growing and
  // shrinking cells.
  const std::pair<std::size_t, int> writes[] = {{29999, 2}, {0, 1}, {12345, 0}, {0, 2}, {29999, 1}, {7, 1}};
  for (const auto& [row, column] : writes) {
    std::string text = "rewritten " + std::to_string(row) + std::string(row % 500, 'z');
    rows.setCell(row, column, text);
    model[row][static_cast<std::size_t>(column)] = text;
  }
  rows.setCell(5, 1, "");
  model[5][1] = "";
  ExpectSame(rows, model);
}

TEST(PackedRows, BorrowedCellsPointIntoHeldBlocksAndRewritesKeepTheOtherCells) {
  auto block = std::make_shared<const std::string>("f5d6c3 e6f4");
  const std::string_view held(*block);
  std::weak_ptr<const std::string> alive = block;
  std::string elsewhere = "c4e3";

  PackedRows rows(3);
  rows.addRow({"before"});
  rows.hold(block, held);
  // A cell asked to borrow text outside every held block gets a copy.
  rows.addRow({"a", {held.substr(0, 6), true}, {elsewhere, true}});
  rows.addRow({"b", {held.substr(7), true}});
  block.reset();
  elsewhere = "gone";
  EXPECT_EQ(rows.cell(1, 1).data(), held.data());
  EXPECT_EQ(rows.cell(2, 1).data(), held.data() + 7);
  Table model{{"before", "", ""}, {"a", "f5d6c3", "c4e3"}, {"b", "e6f4", ""}};
  ExpectSame(rows, model);

  // Rows that borrow are rewritten like any other, the last one in place.
  rows.setCell(2, 2, std::string(100, 'x'));
  rows.setCell(1, 0, "rewritten");
  rows.setCell(0, 2, "b4");
  rows.addRow({"after"});
  model[2][2] = std::string(100, 'x');
  model[1][0] = "rewritten";
  model[0][2] = "b4";
  model.push_back({"after", "", ""});
  ExpectSame(rows, model);
  EXPECT_EQ(rows.cell(1, 1).data(), held.data());
  EXPECT_FALSE(alive.expired());
  rows.clear();
  EXPECT_TRUE(alive.expired());
}

TEST(PackedRows, OutsideTheTableReadsEmptyAndWritesNothing) {
  PackedRows rows(2);
  rows.addRow({"a", "b", "dropped"});
  rows.setCell(1, 0, "x");
  rows.setCell(0, 2, "x");
  rows.setCell(0, -1, "x");
  EXPECT_EQ(rows.cell(0, 0), "a");
  EXPECT_EQ(rows.cell(0, 1), "b");
  EXPECT_EQ(rows.cell(0, 2), "");
  EXPECT_EQ(rows.cell(1, 0), "");
  rows.clear();
  EXPECT_EQ(rows.size(), 0u);
  EXPECT_EQ(rows.cell(0, 0), "");
}

TEST(KifuStore, ARecordRowHoldsItsFieldsAndAnEmptyFifthColumn) {
  KifuStore store;
  EXPECT_EQ(store.Ubound(), -1);
  store.AddRecordRow("20080926", "00:26:05", "Black", "伊藤さくら", "d3c5");
  store.AddRow();
  store.SetCell(1, 3, "f5");
  ASSERT_EQ(store.Ubound(), 1);
  EXPECT_EQ(store.Cell(0, 0), "20080926 00:26:05");
  EXPECT_EQ(store.Cell(0, 2), "伊藤さくら");
  EXPECT_EQ(store.Cell(0, 3), "d3c5");
  EXPECT_EQ(store.Cell(0, 4), "");
  EXPECT_EQ(store.Cell(1, 0), "");
  EXPECT_EQ(store.Cell(1, 3), "f5");
  EXPECT_EQ(store.Cell(2, 0), "");
  store.Clear();
  EXPECT_EQ(store.Ubound(), -1);
}

}  // namespace
