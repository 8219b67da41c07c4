// Intake of record lines: the line format, the store and the list built from it, record
// files in their encodings through the open dialog, dropped files and dropped text.

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <optional>
#include <string>
#include <vector>

#include "framework/editfield.h"
#include "framework/listbox.h"
#include "records/records_fixture.h"
#include "support/fake_platform.h"
#include "support/helpers.h"
#include "support/stored_records.h"

namespace {


class RecordReaderTest : public RecordsTest {
 protected:
  std::vector<StoredRecord> store() {
    const KifuStore& kifu = window().p_Kifu;
    for (Integer r = 0; r <= kifu.Ubound(); ++r) EXPECT_EQ(kifu.Cell(r, 4), "") << "column 4 of row " << r;
    std::vector<StoredRecord> rows = StoredRecords(kifu);
    return rows;
  }
  // Every list row shows its store row: the list text and, unseen, the moves.
  void expectListShowsStore() {
    const KifuStore& kifu = window().p_Kifu;
    ASSERT_EQ(list().ListCount(), kifu.Ubound() + 1);
    for (Integer r = 0; r <= kifu.Ubound(); ++r) {
      const std::string text = std::string(kifu.Cell(r, 0)) + " " + std::string(kifu.Cell(r, 1)) + "\t/\t" +
                               std::string(kifu.Cell(r, 2));
      EXPECT_EQ(list().Cell(r, 0), text) << "row " << r;
      EXPECT_EQ(list().Cell(r, 1), kifu.Cell(r, 3)) << "row " << r;
    }
  }
  void openInDialog(std::optional<std::string> path) {
    fake::QueueOpenDialogResult(std::move(path));
    push("PushButton9");
  }
};

struct LineCase {
  const char* name;
  std::string line;
  std::optional<StoredRecord> stored;  // nullopt: the line is skipped
};

// The cases that are stored begin with "20" and hold a tab; the others are skipped. Date and time
// are joined by a blank even when the time is empty, so "2008" and a tab gives "2008 ". An empty
// field keeps its place, which is why two tabs in a row don't move the black name into the time.
TEST_F(RecordReaderTest, LinesAreStoredByTheirTabFields) {
  const LineCase cases[] = {
      {"a full record", "2008/09/26\t00:26:05\tBlack\t伊藤\tf5d6",
       StoredRecord{"2008/09/26 00:26:05", "Black", "伊藤", "f5d6"}},
      {"\"20\" alone", "20", std::nullopt},
      {"no tab anywhere", "20080926 00:26:05 Black White f5d6", std::nullopt},
      {"2008 and a tab", "2008\t", StoredRecord{"2008 ", "", "", ""}},
      {"a leading blank", " 2008\t1:00\tB\tW\tf5", std::nullopt},
      {"a leading tab", "\t2008\t1:00\tB\tW\tf5", std::nullopt},
      {"the 1900s", "1999\t1:00\tB\tW\tf5", std::nullopt},
      {"two tabs in a row", "2008\t\tB\tW\tf5", StoredRecord{"2008 ", "B", "W", "f5"}},
      {"a sixth field", "2008\t1:00\tB\tW\tf5d6\tnote\tmore", StoredRecord{"2008 1:00", "B", "W", "f5d6"}},
      {"trailing spaces", "2008\t1:00\tB\tW\tf5d6  ", StoredRecord{"2008 1:00", "B", "W", "f5d6  "}},
      {"fewer fields", "2008\t1:00\tB", StoredRecord{"2008 1:00", "B", "", ""}},
  };
  for (const LineCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Reading adds to the store, so it is emptied first; otherwise the rows of earlier cases would
    // be compared too.
    push("PushButton8");
    readLines({c.line});
    std::vector<StoredRecord> expected;
    // For a skipped line the expected store stays empty, and the list must then have no row
    // either.
    if (c.stored) expected.push_back(*c.stored);
    EXPECT_EQ(store(), expected);
    expectListShowsStore();
  }
}

// The first blank ends the stored "2008 ", whose time is empty; the second is the one the list
// puts before the black name, empty here as well.
TEST_F(RecordReaderTest, ListTextOfAShortRecordHasTwoBlanksBeforeTheTab) {
  readLines({"2008\t"});
  EXPECT_EQ(list().Cell(0, 0), "2008  \t/\t");
}

// Two of the five lines are records, and they take rows 0 and 1 with no gap for the lines skipped.
TEST_F(RecordReaderTest, SkippedLinesDoNotStopTheRead) {
  readLines({"heading", "", "2008\t1\tA\tB\tf5", "# note", "2009\t2\tC\tD\te6"});
  EXPECT_EQ(store(), (std::vector<StoredRecord>{{"2008 1", "A", "B", "f5"}, {"2009 2", "C", "D", "e6"}}));
}

// The records as the sample files hold them: the same Japanese names however the file is
// encoded and whatever its line ends.
const std::vector<StoredRecord> kJapaneseRecords = {
    {"2008/09/26 00:26:05", "佐藤花子", "鈴木一郎", "f5d6c3d3c4f4f6f3e6e7"},
    {"20080927 12:00", "表示太郎", "Black", "e6f4"},
    {"2009/01/02 3:04", "ソフト", "山田", "d3c5"},
};

TEST_F(RecordReaderTest, FilesAreReadInTheirEncodingAndLineEnds) {
  for (const char* file : {"records-jp-sjis.txt", "records-jp-bom-crlf.txt"}) {
    SCOPED_TRACE(file);
    push("PushButton8");
    openInDialog(TestDataPath(file));
    EXPECT_EQ(fake::LastOpenDialogTypes(), "text");
    EXPECT_EQ(store(), kJapaneseRecords);
    expectListShowsStore();
  }
}

// A file joined from a UTF-8 and a CP932 file, or UTF-8 with one stray byte, once listed
// every UTF-8 name as mojibake: the whole file was read as CP932. Now a line that is valid
// UTF-8 keeps its names and only any other line is read as CP932.
// In a file that is not UTF-8 throughout, a line is UTF-8 only where it is valid UTF-8 and
// holds a character of three bytes or more (kana, kanji): half-width katakana pairs are valid
// two-byte UTF-8 by chance, and such lines were once listed as Armenian and Arabic letters.
TEST_F(RecordReaderTest, ALineIsUtf8OnlyWhenValidWithAKanaOrKanjiSizedCharacterElseCp932) {
  // 伊藤 and 山田 in CP932.
  const std::string ito = "\x88\xC9\x93\xA1", yamada = "\x8E\x52\x93\x63";
  const std::string utf8Record = "2008\t1\t佐藤花子\t鈴木一郎\tf5\n";
  const std::string cp932Record = "2009\t2\t" + ito + "\t" + yamada + "\td6\n";
  const std::string utf8Listed = "2008 1 佐藤花子\t/\t鈴木一郎";
  const std::string cp932Listed = "2009 2 伊藤\t/\t山田";
  // ﾕｷ and ﾘｶ in CP932, which is also valid UTF-8; さくら and みき in CP932, which is not.
  const std::string halfWidthRecord = "2008/01/02\t11:00\t\xD5\xB7\t\xD8\xB6\tf5d6c3";
  const std::string halfWidthListed = "2008/01/02 11:00 ﾕｷ\t/\tﾘｶ";
  const std::string kanaRecord = "2009\t3\t\x82\xB3\x82\xAD\x82\xE7\t\x82\xDD\x82\xAB\td6";
  const std::string kanaListed = "2009 3 さくら\t/\tみき";
  const struct {
    const char* name;
    std::string bytes;
    std::vector<std::string> listed;
  } cases[] = {
      {"UTF-8 lines, then CP932 lines", utf8Record + utf8Record + cp932Record + cp932Record,
       {utf8Listed, utf8Listed, cp932Listed, cp932Listed}},
      {"CP932 lines, then UTF-8 lines", cp932Record + utf8Record + cp932Record + utf8Record,
       {cp932Listed, utf8Listed, cp932Listed, utf8Listed}},
      {"a stray byte in a line that is no record", utf8Record + "# 棋譜 \xFF\n" + utf8Record,
       {utf8Listed, utf8Listed}},
      // 山田太郎 and 鈴木 in UTF-8 read as CP932: that record alone changes.
      {"a stray byte in a record line",
       utf8Record + "2010\t3\t山田太郎\t鈴木\tf5\x80\n" + utf8Record,
       {utf8Listed, "2010 3 螻ｱ逕ｰ螟ｪ驛\xEF\xBF\xBD\t/\t驤ｴ譛ｨ", utf8Listed}},
      // Read as one line, a UTF-8 line and a CP932 line that end in CR alone would both be
      // CP932.
      {"a half-width katakana line after a kanji line",
       "2008/01/01\t10:00\t\x8D\xB2\x93\xA1\t\xD0\xB7\tf5d6\n" + halfWidthRecord + "\n",
       {"2008/01/01 10:00 佐藤\t/\tﾐｷ", halfWidthListed}},
      {"a half-width katakana line between kana lines, CRLF",
       kanaRecord + "\r\n" + halfWidthRecord + "\r\n" + kanaRecord + "\r\n",
       {kanaListed, halfWidthListed, kanaListed}},
      {"a half-width katakana line before the first line that is not UTF-8",
       halfWidthRecord + "\n" + utf8Record + cp932Record,
       {halfWidthListed, utf8Listed, cp932Listed}},
      {"lines that end in CR or CRLF",
       "2008\t1\t佐藤花子\t鈴木一郎\tf5\r2009\t2\t" + ito + "\t" + yamada + "\td6\r" +
           "2008\t1\t佐藤花子\t鈴木一郎\tf5\r\n",
       {utf8Listed, cp932Listed, utf8Listed}},
  };
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const std::string path = folder.filePath("records.txt").toStdString();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    push("PushButton8");
    WriteFile(path, c.bytes);
    openInDialog(path);
    std::vector<std::string> listed;
    for (Integer r = 0; r < list().ListCount(); ++r) listed.push_back(list().Cell(r, 0));
    EXPECT_EQ(listed, c.listed);
  }
}

TEST_F(RecordReaderTest, SampleFilesListTheSameRecordsInEveryEncoding) {
  openInDialog(TestDataPath("records-utf8.txt"));
  const std::vector<StoredRecord> utf8 = store();
  ASSERT_EQ(utf8.size(), 200u);
  EXPECT_EQ(utf8[0], (StoredRecord{"2008/01/25 00:24", "小林", "田中美咲", utf8[0].moves}));
  for (const char* file : {"records-sjis.txt", "records-crlf.txt"}) {
    SCOPED_TRACE(file);
    push("PushButton8");
    openInDialog(TestDataPath(file));
    EXPECT_EQ(store(), utf8);
  }
  // A line end left in the moves would make an odd last pair: every game must replay.
  for (Integer r = 0; r < 200; ++r) {
    window().MP_SetKifu(window().p_Kifu.Cell(r, 3));
    for (Integer k = 1; k <= window().p_KifuPositions.BanmenUbound(); ++k) {
      ASSERT_NE(window().p_KifuPositions.Banmen(k, 0), 0) << "record " << r << " has an illegal move " << k;
    }
  }
}

TEST_F(RecordReaderTest, TheMenuItemOpensTheSameDialog) {
  fake::QueueOpenDialogResult(TestDataPath("records-jp-sjis.txt"));
  EXPECT_EQ(window().handleMenuItem("menu_Open"), std::optional<bool>(false));
  EXPECT_EQ(fake::OpenDialogCount(), 1);
  EXPECT_EQ(store(), kJapaneseRecords);
}

// A read appends and does not look for duplicates, so the three records appear twice, in file
// order.
TEST_F(RecordReaderTest, ReadingAFileTwiceStoresItTwice) {
  openInDialog(TestDataPath("records-jp-sjis.txt"));
  openInDialog(TestDataPath("records-jp-sjis.txt"));
  std::vector<StoredRecord> twice = kJapaneseRecords;
  twice.insert(twice.end(), kJapaneseRecords.begin(), kJapaneseRecords.end());
  EXPECT_EQ(store(), twice);
  expectListShowsStore();
}

TEST_F(RecordReaderTest, CancelKeepsTheStoreAndRebuildsTheList) {
  openInDialog(TestDataPath("records-jp-sjis.txt"));
  list().SetListIndex(1);
  // Without a selected row to begin with, the final count of 0 would not show that the list was
  // rebuilt.
  ASSERT_EQ(list().SelCount(), 1);
  openInDialog(std::nullopt);
  EXPECT_EQ(store(), kJapaneseRecords);
  expectListShowsStore();
  EXPECT_EQ(list().SelCount(), 0);
}

TEST_F(RecordReaderTest, AFileThatCannotBeOpenedReadsNothing) {
  // The first path names no file and the second names a folder; neither may add a row.
  for (const std::string& path : {TestDataPath("no-such-file.txt"), std::string(TEST_DATA_DIR)}) {
    SCOPED_TRACE(path);
    openInDialog(path);
    EXPECT_TRUE(store().empty());
    EXPECT_EQ(list().ListCount(), 0);
  }
}

TEST_F(RecordReaderTest, ADroppedTextIsOneRecordAcrossItsLineBreaks) {
  support::Drop(window(), {{"2008\t1:00\tB\tW\tf5d6\n2009\t2:00\tC\tD\te6", std::nullopt}});
  EXPECT_EQ(store(), (std::vector<StoredRecord>{{"2008 1:00", "B", "W", "f5d6\n2009"}}));
  expectListShowsStore();
}

// A text dragged from an editor ends with its line's own line end, which was once stored as
// the last bytes of the moves. Only line ends at the very end go; every other byte stays.
TEST_F(RecordReaderTest, ADroppedTextLosesOnlyTheLineEndsAtItsVeryEnd) {
  const struct {
    const char* name;
    std::string text;
    std::vector<StoredRecord> stored;
  } cases[] = {
      {"no line end", "2008\t1:00\tB\tW\tf5d6  ", {{"2008 1:00", "B", "W", "f5d6  "}}},
      {"CRLF", "2008\t1:00\tB\tW\tf5d6\r\n", {{"2008 1:00", "B", "W", "f5d6"}}},
      {"LF", "2008\t1:00\tB\tW\tf5d6\n", {{"2008 1:00", "B", "W", "f5d6"}}},
      {"CR", "2008\t1:00\tB\tW\tf5d6\r", {{"2008 1:00", "B", "W", "f5d6"}}},
      {"several in any mix", "2008\t1:00\tB\tW\tf5d6\n\r\r\n\n", {{"2008 1:00", "B", "W", "f5d6"}}},
      {"a blank before the line end stays", "2008\t1:00\tB\tW\tf5d6 \r\n", {{"2008 1:00", "B", "W", "f5d6 "}}},
      {"line breaks inside stay", "2008\t1:00\tB\tW\tf5d6\r\n2009\t2:00\tC\tD\te6\r\n",
       {{"2008 1:00", "B", "W", "f5d6\r\n2009"}}},
      {"line ends before the date stay", "\r\n2008\t1:00\tB\tW\tf5d6\r\n", {}},
      {"line ends alone", "\r\n", {}},
      {"a line end ends the time", "2008\t1:00\n", {{"2008 1:00", "", "", ""}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    push("PushButton8");
    support::Drop(window(), {{c.text, std::nullopt}});
    EXPECT_EQ(store(), c.stored);
    expectListShowsStore();
  }
}

TEST_F(RecordReaderTest, DroppedTextsComeBeforeTheLastDroppedFile) {
  const std::string sjis = TestDataPath("records-jp-sjis.txt");
  const std::string crlf = TestDataPath("records-jp-bom-crlf.txt");
  support::Drop(window(), {{std::nullopt, crlf}, {"2010\t1\tX\tY\tc4", std::nullopt}, {std::nullopt, sjis}});
  std::vector<StoredRecord> expected = {{"2010 1", "X", "Y", "c4"}};
  expected.insert(expected.end(), kJapaneseRecords.begin(), kJapaneseRecords.end());
  EXPECT_EQ(store(), expected);

  // Only the last item's file is read: a file before a text item is not.
  push("PushButton8");
  support::Drop(window(), {{std::nullopt, sjis}, {"2010\t1\tX\tY\tc4", std::nullopt}});
  EXPECT_EQ(store(), (std::vector<StoredRecord>{{"2010 1", "X", "Y", "c4"}}));
  expectListShowsStore();
}

TEST_F(RecordReaderTest, ADropWithAFileAndItsNameAsTextIsAFileDrop) {
  const std::string sjis = TestDataPath("records-jp-sjis.txt");
  support::Drop(window(), {{"2010\t1\tX\tY\tc4", sjis}});
  EXPECT_EQ(store(), kJapaneseRecords);
}

TEST_F(RecordReaderTest, ClearButtonsEmptyTheirOwnThingOnly) {
  openInDialog(TestDataPath("records-jp-sjis.txt"));
  // Sets up the first record, whose 20 letters and digits make 10 moves. These positions are held
  // apart from the store, so the upper bound is still 10 after the store has been emptied.
  setRow(0);
  const BoardRows shown = board();
  inputField().SetText("f5d6");

  push("PushButton8");
  EXPECT_TRUE(store().empty());
  EXPECT_EQ(list().ListCount(), 0);
  EXPECT_EQ(inputField().Text(), "f5d6");
  EXPECT_EQ(board(), shown);
  EXPECT_EQ(window().p_KifuPositions.KifuDataUbound(), 10);

  push("PushButton7");
  EXPECT_EQ(inputField().Text(), "");
  EXPECT_EQ(board(), shown);
}

}  // namespace
