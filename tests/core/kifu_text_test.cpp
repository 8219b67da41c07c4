// Records read from a whole text: the same records, in order, wherever the text is cut into
// parts for reading on several threads; the moves stay in the text, kept alive by the store.

#include "records/core/kifu_text.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/core/parallel.h"
#include "framework/core/text_decoding.h"
#include "support/stored_records.h"

namespace {

// Every line end, empty lines, lines that are no record, a record without moves, a last line
// without an end, and "20" inside lines, where a line read from the middle would be a record.
constexpr std::string_view kText =
    "2008/1/1\t0:01\tA\t伊藤\tf5d6\r\n\r\n2009\t20:02\tC\tD\te6\r2010\t0:03\tE\tF\tc4\n\nno record\n"
    "2011\t0:04\t\t\t\r\n20\n\r\r2012\t0:05\t佐藤\tH20\td3c3";

std::vector<StoredRecord> ReadLineByLine(std::string_view text) {
  KifuStore store;
  std::size_t offset = 0;
  while (offset < text.size()) AddKifuLine(store, NextLine(text, offset));
  return StoredRecords(store);
}

TEST(KifuText, WhereTheTextIsCutNeverChangesTheRecordsStored) {
  const std::vector<StoredRecord> expected = ReadLineByLine(kText);
  ASSERT_EQ(expected.size(), 5u);
  for (std::size_t first = 0; first <= kText.size(); ++first) {
    for (std::size_t second = first; second <= kText.size(); ++second) {
      KifuStore store;
      const std::size_t cuts[] = {first, second};
      AddKifuLinesCutAt(store, kText, nullptr, cuts);
      ASSERT_EQ(StoredRecords(store), expected) << "cut at " << first << ", " << second;
    }
  }
}

TEST(KifuText, ALargeTextIsStoredWholeAndInOrderAfterTheRecordsBefore) {
  std::string text;
  std::vector<StoredRecord> expected{{"2000 0", "earlier", "", ""}};
  const char* ends[] = {"\n", "\r\n", "\r"};
  for (int i = 0; text.size() < (9u << 20); ++i) {
    const std::string time = std::to_string(i);
    text += "2008/9/26\t" + time + "\t伊藤\tW\tf5d6c3" + ends[i % 3];
    expected.push_back({"2008/9/26 " + time, "伊藤", "W", "f5d6c3"});
  }
  ASSERT_GT(ParallelParts(text.size()), 1u);
  KifuStore store;
  store.AddRecordRow("2000", "0", "earlier", "", "");
  AddKifuLines(store, text, nullptr);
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
  const SharedText moves = store.SharedCell(0, 3);
  EXPECT_EQ(moves.text, "f5d6");
  EXPECT_EQ(moves.text.data(), first + 11);
  ASSERT_NE(moves.owner, nullptr);
  EXPECT_EQ(store.SharedCell(1, 3).text, "");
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
