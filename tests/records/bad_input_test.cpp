// Bad input for the record readers, through the open dialog and through drops: files that are
// empty, binary, huge, badly encoded, not files at all, or gone by the time they are read, and
// drops of a huge text and of many files. Whatever comes, the program must not crash or hang,
// the window must answer again, and every record listed before must still be listed, with
// exactly what the input validly adds after it.

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QTemporaryDir>
#include <QTimer>
#include <QAbstractItemView>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "framework/files.h"
#include "framework/listbox.h"
#include "game/reversi.h"
#include "records/records_fixture.h"
#include "support/fake_platform.h"
#include "support/helpers.h"
#include "support/stored_records.h"

namespace {

namespace fs = std::filesystem;


// The records of the Shift_JIS sample of the test data folder, and of the file read before
// every case (the same records in UTF-8 with a byte-order mark and CRLF line ends).
const std::vector<StoredRecord> kJapaneseRecords = {
    {"2008/09/26 00:26:05", "佐藤花子", "鈴木一郎", "f5d6c3d3c4f4f6f3e6e7"},
    {"20080927 12:00", "表示太郎", "Black", "e6f4"},
    {"2009/01/02 3:04", "ソフト", "山田", "d3c5"},
};

// A step that does not return within this bound is taken for a hang: the test process is
// stopped with a message naming the step, rather than left to the CI's timeout.
constexpr auto kHangBound = std::chrono::seconds(90);

class HangWatch {
 public:
  explicit HangWatch(std::string step) : step_(std::move(step)), thread_([this] { watch(); }) {}
  ~HangWatch() {
    {
      std::lock_guard lock(mutex_);
      done_ = true;
    }
    wake_.notify_one();
    thread_.join();
  }

 private:
  void watch() {
    std::unique_lock lock(mutex_);
    if (!wake_.wait_for(lock, kHangBound, [this] { return done_; })) {
      std::fprintf(stderr, "bad input: \"%s\" did not return within %lld s\n", step_.c_str(),
                   static_cast<long long>(kHangBound.count()));
      std::fflush(stderr);
      std::abort();
    }
  }
  std::string step_;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool done_ = false;
  std::thread thread_;
};

// Random bytes from a fixed seed, with no byte '2', so that no line of them can begin with
// "20" in any decoding; the records set among them are then the only ones in the file.
std::string RandomBytesWithout2(std::size_t size, unsigned seed) {
  std::mt19937 engine(seed);
  std::uniform_int_distribution<int> byte(0, 255);
  std::string bytes(size, '\0');
  for (char& c : bytes) {
    c = static_cast<char>(byte(engine));
    if (c == '2') c = '3';
  }
  return bytes;
}

// The opening of a real game repeated up to size bytes: its first ten pairs replay, every
// later one names an occupied square.
std::string LongMoves(std::size_t size) {
  const std::string game = "f5d6c3d3c4f4f6f3e6e7";
  std::string moves;
  moves.reserve(size);
  while (moves.size() + game.size() <= size) moves += game;
  moves.append(game, 0, size - moves.size());
  return moves;
}

// An input prepared in a temporary folder: the file the user chooses or drops, what it
// validly adds to the records, and what happens to it after the choice and before the read.
struct Prepared {
  std::string path;
  std::vector<StoredRecord> adds;
  std::function<void()> afterChoice;
};

// A file of some ten megabytes of records, large enough to be read, checked and listed in
// parts on several threads: every line end, a Japanese name in the file's encoding (UTF-8, or
// CP932 when shiftJis), and numbered times that show the order the records come in.
Prepared LargeRecordFile(const std::string& path, bool shiftJis) {
  Prepared p{path, {}, {}};
  const std::string name = shiftJis ? "\x88\xC9\x93\xA1" : "伊藤";
  const char* ends[] = {"\n", "\r\n", "\r", "\n\n"};
  std::string bytes;
  for (int i = 0; bytes.size() < (10u << 20); ++i) {
    const std::string time = std::to_string(i);
    bytes += "2008/9/26\t" + time + "\t" + name + "\tW" + time + "\tf5d6c3d3c4" + ends[i % 4];
    if (i % 1000 == 0) bytes += "not a record\n";
    p.adds.push_back({"2008/9/26 " + time, "伊藤", "W" + time, "f5d6c3d3c4"});
  }
  WriteFile(path, bytes);
  return p;
}

struct FileCase {
  const char* name;
  std::function<Prepared(const std::string& folder)> prepare;
};

const FileCase kFileCases[] = {
    {"EmptyFile",
     [](const std::string& folder) {
       Prepared p{folder + "/empty.txt", {}, {}};
       WriteFile(p.path, "");
       return p;
     }},
    {"OnlyLineEnds",
     [](const std::string& folder) {
       Prepared p{folder + "/ends.txt", {}, {}};
       WriteFile(p.path, "\r\n\n\r\r\n\n");
       return p;
     }},
    {"BinaryFile",
     [](const std::string& folder) {
       Prepared p{folder + "/binary.txt",
                  {{"2008 1:00", "Bin", "Ary", "f5d6"}, {"2009 2:00", "", "", "e6"}},
                  {}};
       const std::string noise = RandomBytesWithout2(256 * 1024, 20080926);
       WriteFile(p.path, noise.substr(0, 100000) + "\n2008\t1:00\tBin\tAry\tf5d6\n" + noise.substr(100000, 100000) +
                             "\r2009\t2:00\t\t\te6\r\n" + noise.substr(200000));
       return p;
     }},
    {"NulBytesInLines",
     [](const std::string& folder) {
       using namespace std::string_literals;
       Prepared p{folder + "/nul.txt",
                  {{"2008 1:00", "A\0B"s, "W", "f5\0d6"s}, {"2010\0 2:00"s, "C", "D", "e6"}},
                  {}};
       WriteFile(p.path, "2008\t1:00\tA\0B\tW\tf5\0d6\n\0" "2009\t1:00\tskipped\tW\tf5\n2010\0\t2:00\tC\tD\te6\n"s);
       return p;
     }},
    {"SingleLineOf50MB",
     [](const std::string& folder) {
       const std::string head = "2008/01/01\t00:00\tLong\tLine\t";
       const std::string moves = LongMoves(50 * 1024 * 1024 - head.size());
       Prepared p{folder + "/long.txt", {{"2008/01/01 00:00", "Long", "Line", moves}}, {}};
       WriteFile(p.path, head + moves);
       return p;
     }},
    {"InvalidUtf8",
     [](const std::string& folder) {
       // No line is UTF-8, so each is read as CP932, where these bytes are half-width katakana
       // and 0xFF is no character at all.
       Prepared p{folder + "/invalid.txt",
                  {{"2008 1:00", "ｱｲ", "W", "f5d6"},
                   {"2009 2:00", "B", "ﾃ(", "e6"},
                   {"2010 3:00", "ﾀｯ", "\xEF\xBF\xBD", "c4"}},
                  {}};
       WriteFile(p.path, "2008\t1:00\t\xB1\xB2\tW\tf5d6\n2009\t2:00\tB\t\xC3\x28\te6\n2010\t3:00\t\xC0\xAF\t\xFF\tc4\n");
       return p;
     }},
    {"InvalidUtf8AfterAByteOrderMark",
     [](const std::string& folder) {
       // The mark declares UTF-8: each byte that starts no character becomes U+FFFD.
       Prepared p{folder + "/bom.txt", {{"2008 1:00", "\xEF\xBF\xBD\xEF\xBF\xBD", "W", "f5d6"}}, {}};
       WriteFile(p.path, "\xEF\xBB\xBF" "2008\t1:00\t\xB1\xB2\tW\tf5d6\n");
       return p;
     }},
    {"ShiftJis",
     [](const std::string&) { return Prepared{TestDataPath("records-jp-sjis.txt"), kJapaneseRecords, {}}; }},
    {"LargeUtf8File", [](const std::string& folder) { return LargeRecordFile(folder + "/large.txt", false); }},
    {"LargeShiftJisFile", [](const std::string& folder) { return LargeRecordFile(folder + "/large-sjis.txt", true); }},
    {"ShiftJisCutInsideACharacter",
     [](const std::string& folder) {
       // "あ" is 82 A0; the file ends on a lone lead byte.
       Prepared p{folder + "/cut.txt", {{"2011 1:00", "あ", "W", "f5\xEF\xBF\xBD"}}, {}};
       WriteFile(p.path, "2011\t1:00\t\x82\xA0\tW\tf5\x82");
       return p;
     }},
    {"CarriageReturnsOnly",
     [](const std::string& folder) {
       Prepared p{folder + "/cr.txt",
                  {{"2008 1:00", "A", "B", "f5d6"}, {"2009 2:00", "C", "D", "e6"}, {"2010 3:00", "E", "F", "c4"}},
                  {}};
       WriteFile(p.path, "2008\t1:00\tA\tB\tf5d6\r2009\t2:00\tC\tD\te6\r\r2010\t3:00\tE\tF\tc4");
       return p;
     }},
    {"Directory",
     [](const std::string& folder) {
       Prepared p{folder + "/folder.txt", {}, {}};
       fs::create_directory(p.path);
       WriteFile(p.path + "/inside.txt", "2008\t1:00\tA\tB\tf5\n");
       return p;
     }},
    {"UnreadableFile",
     [](const std::string& folder) {
       Prepared p{folder + "/locked.txt", {}, {}};
       WriteFile(p.path, "2008\t1:00\tA\tB\tf5\n");
       ::chmod(p.path.c_str(), 0);
       // Run as root (as in CI), the mode does not stop reading: the file is then readable and
       // its record comes through.
       if (std::ifstream(p.path).good()) p.adds = {{"2008 1:00", "A", "B", "f5"}};
       return p;
     }},
    {"Fifo",
     [](const std::string& folder) {
       // A pipe with no writer: opening it to read would wait forever.
       Prepared p{folder + "/pipe.txt", {}, {}};
       EXPECT_EQ(::mkfifo(p.path.c_str(), 0600), 0);
       return p;
     }},
    {"DanglingSymlink",
     [](const std::string& folder) {
       Prepared p{folder + "/dangling.txt", {}, {}};
       fs::create_symlink(folder + "/nowhere.txt", p.path);
       return p;
     }},
    {"SymlinkLoop",
     [](const std::string& folder) {
       Prepared p{folder + "/loop.txt", {}, {}};
       fs::create_symlink(folder + "/loop2.txt", p.path);
       fs::create_symlink(p.path, folder + "/loop2.txt");
       return p;
     }},
    {"SymlinkToAnEndlessDevice",
     [](const std::string& folder) {
       Prepared p{folder + "/zero.txt", {}, {}};
       fs::create_symlink("/dev/zero", p.path);
       return p;
     }},
    {"NameThatIsNotUtf8",
     [](const std::string& folder) {
       Prepared p{folder + "/\xFF\xFE.txt", {{"2008 1:00", "A", "B", "f5"}}, {}};
       WriteFile(p.path, "2008\t1:00\tA\tB\tf5\n");
       return p;
     }},
    {"RemovedAfterTheChoice",
     [](const std::string& folder) {
       Prepared p{folder + "/removed.txt", {}, {}};
       WriteFile(p.path, "2008\t1:00\tA\tB\tf5\n");
       p.afterChoice = [path = p.path] { fs::remove(path); };
       return p;
     }},
    {"ReplacedByAFifoAfterTheChoice",
     [](const std::string& folder) {
       Prepared p{folder + "/replaced.txt", {}, {}};
       WriteFile(p.path, "2008\t1:00\tA\tB\tf5\n");
       p.afterChoice = [path = p.path] {
         fs::remove(path);
         EXPECT_EQ(::mkfifo(path.c_str(), 0600), 0);
       };
       return p;
     }},
    {"ReplacedByADirectoryAfterTheChoice",
     [](const std::string& folder) {
       Prepared p{folder + "/became-folder.txt", {}, {}};
       WriteFile(p.path, "2008\t1:00\tA\tB\tf5\n");
       p.afterChoice = [path = p.path] {
         fs::remove(path);
         fs::create_directory(path);
       };
       return p;
     }},
};

// The drops that are not one file: a huge text, and many files at once.
struct DropCase {
  const char* name;
  std::function<std::vector<DragItem::Item>(const std::string& folder)> items;
  std::vector<StoredRecord> adds;
};

std::vector<DragItem::Item> TwentyFiles(const std::string& folder, bool lastIsAFolder) {
  std::vector<DragItem::Item> items;
  for (int i = 0; i < 20; ++i) {
    const std::string path = folder + "/drop" + std::to_string(i) + ".txt";
    if (lastIsAFolder && i == 19) {
      fs::create_directory(path);
    } else {
      WriteFile(path, "20" + std::to_string(10 + i) + "\t1:00\tFile" + std::to_string(i) + "\tW\tf5\n");
    }
    items.push_back({std::nullopt, path});
  }
  return items;
}

const std::string kBigRecordHead = "2008\t1:00\tBig\tText\t";

const DropCase kDropCases[] = {
    {"TextOf10MBInOneLine",
     [](const std::string&) {
       return std::vector<DragItem::Item>{{kBigRecordHead + LongMoves(10 * 1024 * 1024), std::nullopt}};
     },
     {{"2008 1:00", "Big", "Text", LongMoves(10 * 1024 * 1024)}}},
    {"TextOf10MBInManyLines",
     [](const std::string&) {
       // A dropped text is one record line: its fifth field runs over the first line break
       // up to the next tab, and the rest is not read as records.
       std::string text;
       for (int i = 0; text.size() < 10 * 1024 * 1024; ++i) {
         text += std::string(i == 0 ? "2008" : "2009") + "\t1:00\tBig\tText\tf5d6c3d3c4f4\n";
       }
       return std::vector<DragItem::Item>{{text, std::nullopt}};
     },
     {{"2008 1:00", "Big", "Text", "f5d6c3d3c4f4\n2009"}}},
    {"TextOf10MBThatIsNoRecord",
     [](const std::string&) {
       return std::vector<DragItem::Item>{{std::string(10 * 1024 * 1024, '\t'), std::nullopt}};
     },
     {}},
    {"TwentyFilesAtOnce", [](const std::string& folder) { return TwentyFiles(folder, false); },
     {{"2029 1:00", "File19", "W", "f5"}}},
    {"TwentyFilesTheLastAFolder", [](const std::string& folder) { return TwentyFiles(folder, true); }, {}},
    {"TwentyFilesAndTexts",
     [](const std::string& folder) {
       std::vector<DragItem::Item> items = TwentyFiles(folder, false);
       items.insert(items.begin() + 5, DragItem::Item{"2030\t1:00\tText\tA\te6", std::nullopt});
       items.insert(items.begin() + 12, DragItem::Item{"no record", std::nullopt});
       items.insert(items.begin() + 15, DragItem::Item{"2031\t1:00\tText\tB\tc4", std::nullopt});
       return items;
     },
     {{"2030 1:00", "Text", "A", "e6"}, {"2031 1:00", "Text", "B", "c4"}, {"2029 1:00", "File19", "W", "f5"}}},
};

class BadInputTest : public RecordsTest {
 protected:
  void SetUp() override {
    RecordsTest::SetUp();
    ASSERT_TRUE(folder_.isValid());
    // Records listed before the bad input comes.
    fake::QueueOpenDialogResult(TestDataPath("records-jp-bom-crlf.txt"));
    push("PushButton9");
    before_ = store();
    ASSERT_EQ(before_, kJapaneseRecords);
  }

  void TearDown() override {
    // Byte-wise, since the folder's own removal cannot name a file whose name is not UTF-8.
    std::error_code ignored;
    fs::remove_all(folder(), ignored);
    RecordsTest::TearDown();
  }

  std::string folder() const { return folder_.path().toStdString(); }

  std::vector<StoredRecord> store() { return StoredRecords(window().p_Kifu); }

  // The store holds what it held before followed by what the input adds, and the list shows
  // the store row for row.
  void expectRecords(const std::vector<StoredRecord>& adds) {
    std::vector<StoredRecord> expected = before_;
    expected.insert(expected.end(), adds.begin(), adds.end());
    const std::vector<StoredRecord> stored = store();
    ASSERT_EQ(stored.size(), expected.size());
    for (std::size_t r = 0; r < stored.size(); ++r) EXPECT_EQ(stored[r], expected[r]) << "store row " << r;
    ASSERT_EQ(list().ListCount(), static_cast<Integer>(stored.size()));
    for (std::size_t r = 0; r < stored.size(); ++r) {
      const auto row = static_cast<Integer>(r);
      EXPECT_EQ(list().Cell(row, 0), stored[r].dateTime + " " + stored[r].black + "\t/\t" + stored[r].white)
          << "list row " << r;
      EXPECT_TRUE(list().Cell(row, 1) == stored[r].moves) << "list row " << r << " does not hold the moves";
    }
  }

  // The window answers again: a zero-delay timer fires from its event loop within a few
  // seconds, and by then the list view shows every row of the list.
  void expectWindowAnswers() {
    bool fired = false;
    QTimer::singleShot(0, [&fired] { fired = true; });
    EXPECT_TRUE(support::RunEventLoopUntil([&fired] { return fired; }, 5000)) << "the event loop did not answer";
    const auto* view = static_cast<const QAbstractItemView*>(list().widget());
    EXPECT_EQ(view->model()->rowCount(), list().ListCount());
  }

  // The last listed record set up as a game, as a user would go on with it: its names come
  // through and its moves are in hand for replay.
  void setUpTheLastRecordAndReplayIt() {
    const Integer last = list().ListCount() - 1;
    ASSERT_GE(last, 0);
    {
      HangWatch watch("set-up of the last record");
      list().SetListIndex(last);
      push("PushButton6");
      push("PushButton5");
      push("PushButton1");
    }
    const std::string black(window().p_Kifu.Cell(last, 1));
    EXPECT_EQ(blackName(), black.empty() ? "Black" : black);
    EXPECT_EQ(window().p_Mode, 0);
    EXPECT_EQ(window().p_Position, 0);
    EXPECT_EQ(window().p_KifuPositions.KifuDataUbound(),
              static_cast<Integer>((window().p_Kifu.Cell(last, 3).size() + 1) / 2));
    expectWindowAnswers();
  }

  void readThroughTheDialog(const Prepared& input) {
    fake::QueueOpenDialogResult(input.path);
    if (input.afterChoice) input.afterChoice();
    HangWatch watch("open dialog");
    push("PushButton9");
  }

  void drop(std::vector<DragItem::Item> items, const std::function<void()>& afterChoice = {}) {
    if (afterChoice) afterChoice();
    HangWatch watch("drop");
    support::Drop(window(), std::move(items));
  }

 private:
  QTemporaryDir folder_;
  std::vector<StoredRecord> before_;
};

enum class Route { Dialog, Drop };

struct FileParam {
  const FileCase* input;
  Route route;
};

class BadFileTest : public BadInputTest, public ::testing::WithParamInterface<FileParam> {};

TEST_P(BadFileTest, IsReadWithoutCrashOrHangAndKeepsTheListedRecords) {
  const Prepared input = GetParam().input->prepare(folder());
  if (GetParam().route == Route::Dialog) {
    readThroughTheDialog(input);
  } else {
    drop({{std::nullopt, input.path}}, input.afterChoice);
  }
  expectWindowAnswers();
  expectRecords(input.adds);
  setUpTheLastRecordAndReplayIt();
  expectRecords(input.adds);
}

std::vector<FileParam> AllFileParams() {
  std::vector<FileParam> params;
  for (const FileCase& c : kFileCases) {
    params.push_back({&c, Route::Dialog});
    params.push_back({&c, Route::Drop});
  }
  return params;
}

INSTANTIATE_TEST_SUITE_P(Files, BadFileTest, ::testing::ValuesIn(AllFileParams()),
                         [](const ::testing::TestParamInfo<FileParam>& info) {
                           return std::string(info.param.input->name) +
                                  (info.param.route == Route::Dialog ? "_Dialog" : "_Drop");
                         });

class BadDropTest : public BadInputTest, public ::testing::WithParamInterface<const DropCase*> {};

TEST_P(BadDropTest, IsReadWithoutCrashOrHangAndKeepsTheListedRecords) {
  drop(GetParam()->items(folder()));
  expectWindowAnswers();
  expectRecords(GetParam()->adds);
  setUpTheLastRecordAndReplayIt();
  expectRecords(GetParam()->adds);
}

std::vector<const DropCase*> AllDropCases() {
  std::vector<const DropCase*> cases;
  for (const DropCase& c : kDropCases) cases.push_back(&c);
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Drops, BadDropTest, ::testing::ValuesIn(AllDropCases()),
                         [](const ::testing::TestParamInfo<const DropCase*>& info) { return info.param->name; });

// One session meets every bad file, one after another, by both roads: what each adds comes
// after what the ones before it added, and nothing read earlier is lost on the way.
TEST_F(BadInputTest, EveryBadFileInOneSessionKeepsEveryRecordReadBefore) {
  std::vector<StoredRecord> adds;
  int n = 0;
  for (const FileCase& c : kFileCases) {
    // The large files are covered alone; here they would be checked again row by row after
    // every later file.
    if (std::string_view(c.name) == "SingleLineOf50MB" || std::string_view(c.name).starts_with("Large")) continue;
    for (Route route : {Route::Dialog, Route::Drop}) {
      SCOPED_TRACE(std::string(c.name) + (route == Route::Dialog ? " by the dialog" : " by a drop"));
      const std::string sub = folder() + "/" + std::to_string(n++);
      fs::create_directory(sub);
      const Prepared input = c.prepare(sub);
      if (route == Route::Dialog) {
        readThroughTheDialog(input);
      } else {
        drop({{std::nullopt, input.path}}, input.afterChoice);
      }
      adds.insert(adds.end(), input.adds.begin(), input.adds.end());
      expectWindowAnswers();
      expectRecords(adds);
    }
  }
}

}  // namespace
