// Records read from a whole text: every record line, in order, after the records stored
// before; the moves stay in the text, kept alive by the store.

#include "records/core/kifu_text.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/stored_records.h"

namespace {

// Every line end, empty lines, lines that are no record ("20" without a tab among them), a
// record without moves, and a last line without an end.
constexpr std::string_view kText =
    "2008/1/1\t0:01\tA\t伊藤\tf5d6\r\n\r\n2009\t20:02\tC\tD\te6\r2010\t0:03\tE\tF\tc4\n\nno record\n"
    "2011\t0:04\t\t\t\r\n20\n\r\r2012\t0:05\t佐藤\tH20\td3c3";

TEST(KifuText, EveryRecordLineIsStoredInOrderAfterTheRecordsBefore) {
  KifuStore store;
  store.AddRecordRow("2000", "0", "earlier", "", "");
  AddKifuLines(store, kText, nullptr);
  const std::vector<StoredRecord> expected{
      {"2000 0", "earlier", "", ""},     {"2008/1/1 0:01", "A", "伊藤", "f5d6"}, {"2009 20:02", "C", "D", "e6"},
      {"2010 0:03", "E", "F", "c4"},     {"2011 0:04", "", "", ""},              {"2012 0:05", "佐藤", "H20", "d3c3"},
  };
  EXPECT_EQ(StoredRecords(store), expected);
}

TEST(KifuText, RecordsKeepTheTextOfTheirMovesAliveUntilTheStoreIsCleared) {
  auto text = std::make_shared<const std::string>("2008\t1\tB\tW\tf5d6\n2009\t2\tB\tW\t\n");
  std::weak_ptr<const std::string> alive = text;
  KifuStore store;
  AddKifuLines(store, *text, text);
  const char* first = text->data();
  text.reset();
  ASSERT_FALSE(alive.expired());
  EXPECT_EQ(store.Cell(0, 3), "f5d6");
  EXPECT_EQ(store.Cell(0, 3).data(), first + 11);
  EXPECT_EQ(store.Cell(1, 3), "");
  store.Clear();
  EXPECT_TRUE(alive.expired());

  // A text that gave no record with moves is not kept.
  auto other = std::make_shared<const std::string>("no record\n2008\t1\tB\tW\n");
  alive = other;
  AddKifuLines(store, *other, other);
  other.reset();
  EXPECT_EQ(store.Ubound(), 0);
  EXPECT_TRUE(alive.expired());
}

}  // namespace
