// A long random session on the real window: clicks on any cell, the step buttons, "棋譜セット",
// list double-clicks, typing, drops, the open dialog, the Sound box, interval changes and
// timers firing, in a seeded random mix. After every action the program's invariants must
// hold: every playable cell holds 0, 1 or 2 and no border cell a piece; the list shows the
// record store row for row, and the store keeps every record it held, followed by exactly
// what the action validly added; the position on show is one that replay allows; no side
// moves twice in a row without a pass, and a move or a pass is always the turn of the side
// that makes it; in manual entry the record's newest position is the board after each move,
// and the game on it never waits for a side that has no square.
//
// VANTORELLE_RANDOM_SEED chooses the seed (printed at the start, so that a failure can be
// replayed) and VANTORELLE_RANDOM_ACTIONS the number of actions (100000 unless set; a
// sanitized pass may set fewer). The session fires the turn timers and the replay timer
// itself, as their firing would run them; it also lets the event loop run for a moment now
// and then, and what fires there depends on the clock, so a replay is faithful as long as
// such firings stay rare.

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QPoint>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <cctype>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "app/app.h"
#include "framework/checkbox.h"
#include "framework/editfield.h"
#include "framework/files.h"
#include "framework/listbox.h"
#include "framework/popupmenu.h"
#include "framework/pushbutton.h"
#include "framework/runtime.h"
#include "framework/timer.h"
#include "game/core/square_names.h"
#include "game/reversi.h"
#include "records/core/kifu_line.h"
#include "records/core/reversi_cpu.h"
#include "records/records_fixture.h"
#include "support/fake_platform.h"
#include "support/helpers.h"
#include "support/stored_records.h"

namespace {

constexpr unsigned long long kDefaultSeed = 20080926;
constexpr long kDefaultActions = 100000;

unsigned long long SeedFromEnvironment() {
  const char* text = std::getenv("VANTORELLE_RANDOM_SEED");
  return text && *text ? std::strtoull(text, nullptr, 10) : kDefaultSeed;
}

long ActionsFromEnvironment() {
  const char* text = std::getenv("VANTORELLE_RANDOM_ACTIONS");
  const long count = text && *text ? std::strtol(text, nullptr, 10) : kDefaultActions;
  return count > 0 ? count : kDefaultActions;
}

constexpr bool IsPlayable(Integer i) { return i >= 11 && i <= 88 && i % 10 >= 1 && i % 10 <= 8; }
constexpr Integer kSteps[8] = {-10, -9, 1, 11, 10, 9, -1, -11};
constexpr Integer OtherColour(Integer colour) { return colour == 2 ? 1 : 2; }
// The side whose turn a turn count names: black after an even number of turn ends.
constexpr Integer ColourOfTurn(Integer turnCount) { return turnCount % 2 == 0 ? 2 : 1; }


// A record line and the record it stores.
struct RecordLine {
  std::string line;
  StoredRecord stored;
};

RecordLine MakeRecordLine(std::string date, std::string time, std::string black, std::string white,
                          std::string moves) {
  RecordLine r;
  r.line = date + "\t" + time + "\t" + black + "\t" + white + "\t" + moves;
  r.stored = {date + " " + time, black, white, moves};
  return r;
}

// Real games: random legal moves on the replay engine to the end of the game, passes
// unwritten as records write them.
std::string RandomGame(std::mt19937_64& rng) {
  ReversiCPU engine;
  engine.MP_AllInitialize();
  std::string moves;
  Integer colour = 2;
  for (;;) {
    std::vector<Integer> legal;
    for (Integer i = 11; i <= 88; ++i) {
      if (IsPlayable(i) && engine.p_Ban[static_cast<std::size_t>(i)] == 0 && engine.MP_DirectionCheck(i, colour)) {
        legal.push_back(i);
      }
    }
    if (legal.empty()) break;
    const Integer move = legal[rng() % legal.size()];
    std::string name = KifuNoHenkan(move);
    if (rng() % 4 == 0) name[0] = static_cast<char>(name[0] - 'a' + 'A');
    moves += name;
    if (engine.MP_Action(move, colour) == 0) colour = OtherColour(colour);
  }
  return moves;
}

// The first two characters that make typed text a move string.
bool BeginsWithFirstMove(std::string_view text) {
  if (text.size() < 2) return false;
  std::string first(text.substr(0, 2));
  first[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(first[0])));
  return first == "f5" || first == "e6" || first == "c4" || first == "d3";
}

// A small file for drops and the dialog, and the records it holds.
struct RecordFile {
  std::string path;
  std::vector<StoredRecord> records;
};

class RandomSessionTest : public RecordsTest {
 protected:
  void SetUp() override {
    RecordsTest::SetUp();
    for (Integer i = 0; i < 100; ++i) cells_[static_cast<std::size_t>(i)] = &cell(i);
  }

  // --- The material the session draws on ---

  void makeMaterial(std::mt19937_64& rng) {
    const char* names[] = {"Black", "White", "佐藤花子", "鈴木一郎", "", "ソフト", "A B", "表示太郎"};
    for (int g = 0; g < 40; ++g) {
      std::string moves = RandomGame(rng);
      if (g % 10 == 9) moves += "a1h8z9";   // longer than a game, illegal at the end
      if (g % 10 == 8) moves.pop_back();    // an odd last byte
      records_.push_back(MakeRecordLine("2008/09/" + std::to_string(10 + g % 20), std::to_string(g % 24) + ":00:00",
                                        names[rng() % 8], names[rng() % 8], moves));
    }
    records_.push_back(MakeRecordLine("2008", "", "", "", ""));
    records_.push_back(MakeRecordLine("20", "1", "B", "W", "f5f5c3"));
    records_.push_back(MakeRecordLine("2009", "2", "B", "W", std::string(200, 'x')));

    ASSERT_TRUE(folder_.isValid());
    const std::string folder = folder_.path().toStdString();
    const char* ends[] = {"\n", "\r\n", "\r"};
    for (int f = 0; f < 8; ++f) {
      RecordFile file{folder + "/records" + std::to_string(f) + ".txt", {}};
      std::string text = f % 2 ? "\xEF\xBB\xBF" : "";
      text += std::string("# records ") + std::to_string(f) + ends[f % 3];
      for (int k = 0; k < 1 + f % 4; ++k) {
        const RecordLine& r = records_[rng() % records_.size()];
        text += r.line + ends[f % 3] + "not a record" + ends[f % 3];
        file.records.push_back(r.stored);
      }
      std::ofstream(file.path, std::ios::binary) << text;
      files_.push_back(file);
    }
    files_.push_back({TestDataPath("records-jp-sjis.txt"),
                      {{"2008/09/26 00:26:05", "佐藤花子", "鈴木一郎", "f5d6c3d3c4f4f6f3e6e7"},
                       {"20080927 12:00", "表示太郎", "Black", "e6f4"},
                       {"2009/01/02 3:04", "ソフト", "山田", "d3c5"}}});
    files_.push_back({folder + "/missing.txt", {}});
  }

  std::string garbage(std::mt19937_64& rng) {
    static const std::vector<std::string> pieces = {"x", "f", "5", " ", "\t", "19", "2", "漢字", "ｱ", "\n", "z9",
                                                    "F5", "h", "0", "/", "-", "i9", "é"};
    std::string text;
    const std::size_t length = rng() % 12;
    for (std::size_t i = 0; i < length; ++i) text += pieces[rng() % pieces.size()];
    // Garbage never makes a record: a record line begins with "20".
    if (text.starts_with("20")) text.insert(0, "x");
    return text;
  }

  std::string typedText(std::mt19937_64& rng) {
    static const char* firstMoves[] = {"f5", "e6", "c4", "d3", "F5", "E6", "C4", "D3"};
    switch (rng() % 4) {
      case 0: {
        const std::string& moves = records_[rng() % records_.size()].stored.moves;
        return moves.substr(0, rng() % (moves.size() + 1));
      }
      case 1: return firstMoves[rng() % 8];
      case 2: return std::string(firstMoves[rng() % 8]) + garbage(rng);
      default: return garbage(rng);
    }
  }

  // --- The actions ---

  MainWindow::reversiCanvas1& cellAt(Integer i) { return *cells_[static_cast<std::size_t>(i)]; }

  std::vector<Integer> legalSquares(Integer colour) {
    std::vector<Integer> legal;
    for (Integer i = 11; i <= 88; ++i) {
      if (!IsPlayable(i) || cellAt(i).PieceCheck != 0) continue;
      for (Integer step : kSteps) {
        Integer at = i + step;
        int run = 0;
        while (IsPlayable(at) && cellAt(at).PieceCheck == OtherColour(colour)) {
          at += step;
          ++run;
        }
        if (run > 0 && IsPlayable(at) && cellAt(at).PieceCheck == colour) {
          legal.push_back(i);
          break;
        }
      }
    }
    return legal;
  }

  void clickCell(std::mt19937_64& rng, unsigned legalClicks, std::string& what) {
    Integer target = static_cast<Integer>(rng() % 100);
    if (rng() % 100 < legalClicks) {
      const std::vector<Integer> legal = legalSquares(cellAt(55).PlayPieceColor);
      if (!legal.empty()) target = legal[rng() % legal.size()];
    }
    clicked_ = target;
    if (rng() % 2) {
      what = "mouse entry on cell " + std::to_string(target);
      cellAt(target).mouseDownFromWidget(16, 16);
      cellAt(target).mouseUpFromWidget(16, 16);
    } else {
      what = "QTest click on cell " + std::to_string(target);
      QTest::mouseClick(cellAt(target).widget(), Qt::LeftButton, Qt::NoModifier, QPoint(5 + rng() % 22, 5 + rng() % 22));
    }
  }

  void pressButton(std::string_view name, std::mt19937_64& rng) {
    if (rng() % 4 == 0) {
      QTest::mouseClick(button(name).widget(), Qt::LeftButton);
    } else {
      push(name);
    }
  }

  // A timer's firing as the event loop would deliver it: a single shot is off before its
  // handler runs, which may start it again.
  void fire(Timer& t) {
    if (t.Mode() == 1) t.SetMode(0);
    t.Action();
  }

  // Adds the records a drop or a read should add to what the list must show afterwards.
  void expectAdded(const std::vector<StoredRecord>& records) {
    expectedAdds_.insert(expectedAdds_.end(), records.begin(), records.end());
  }

  void dropSomething(std::mt19937_64& rng, std::string& what) {
    std::vector<DragItem::Item> items;
    std::vector<StoredRecord> texts;
    const std::size_t count = 1 + (rng() % 4 == 0 ? rng() % 4 : 0);
    for (std::size_t k = 0; k < count; ++k) {
      switch (rng() % 3) {
        case 0: {
          const RecordLine& r = records_[rng() % records_.size()];
          items.push_back({r.line, std::nullopt});
          texts.push_back(r.stored);
          break;
        }
        case 1: items.push_back({garbage(rng), std::nullopt}); break;
        default: items.push_back({std::nullopt, files_[rng() % files_.size()].path}); break;
      }
    }
    what = "drop of " + std::to_string(items.size()) + " items";
    expectAdded(texts);
    // Of the files only the last item's is read.
    if (items.back().path) {
      for (const RecordFile& f : files_) {
        if (f.path == *items.back().path) expectAdded(f.records);
      }
    }
    support::Drop(window(), std::move(items));
  }

  void openInDialog(std::mt19937_64& rng, std::string& what) {
    if (rng() % 4 == 0) {
      what = "open dialog, cancelled";
      fake::QueueOpenDialogResult(std::nullopt);
    } else {
      const RecordFile& f = files_[rng() % files_.size()];
      what = "open dialog on " + f.path;
      fake::QueueOpenDialogResult(f.path);
      expectAdded(f.records);
    }
    if (rng() % 2) {
      push("PushButton9");
    } else {
      window().handleMenuItem("menu_Open");
    }
  }

  // --- The invariants ---

  std::vector<StoredRecord> storeRows() { return StoredRecords(window().p_Kifu); }

  // The first broken invariant, or nothing.
  std::optional<std::string> brokenInvariant() {
    std::ostringstream why;
    // The board.
    for (Integer i = 0; i < 100; ++i) {
      const MainWindow::reversiCanvas1& c = cellAt(i);
      if (IsPlayable(i) && (c.PieceCheck < 0 || c.PieceCheck > 2)) {
        why << "playable cell " << i << " holds " << c.PieceCheck;
        return why.str();
      }
      if (!IsPlayable(i) && c.PieceCheck != 0) {
        why << "border cell " << i << " holds a piece (" << c.PieceCheck << ")";
        return why.str();
      }
      if (c.UseCheck != IsPlayable(i)) {
        why << "cell " << i << " has UseCheck " << c.UseCheck;
        return why.str();
      }
      if (c.PlayPieceColor != cellAt(0).PlayPieceColor || (c.PlayPieceColor != 1 && c.PlayPieceColor != 2)) {
        why << "cell " << i << " has the colour to move " << c.PlayPieceColor << ", cell 0 "
            << cellAt(0).PlayPieceColor;
        return why.str();
      }
    }
    // The store and the list, row for row; the rows stored before are all still there.
    const std::vector<StoredRecord> stored = storeRows();
    std::vector<StoredRecord> expected = shadowStore_;
    expected.insert(expected.end(), expectedAdds_.begin(), expectedAdds_.end());
    if (stored != expected) {
      why << "the store holds " << stored.size() << " rows where " << expected.size() << " were expected";
      for (std::size_t r = 0; r < std::min(stored.size(), expected.size()); ++r) {
        if (!(stored[r] == expected[r])) {
          why << "; row " << r << " differs";
          break;
        }
      }
      return why.str();
    }
    Listbox& records = list();
    if (records.ListCount() != static_cast<Integer>(stored.size())) {
      why << "the list has " << records.ListCount() << " rows, the store " << stored.size();
      return why.str();
    }
    for (std::size_t r = 0; r < stored.size(); ++r) {
      const auto row = static_cast<Integer>(r);
      if (records.Cell(row, 0) != KifuListText(stored[r].dateTime, stored[r].black, stored[r].white) ||
          records.Cell(row, 1) != stored[r].moves) {
        why << "list row " << r << " does not show store row " << r;
        return why.str();
      }
    }
    // The position on show.
    const MainWindow& w = window();
    const Integer last = w.p_KifuPositions.KifuDataUbound();
    if (w.p_KifuPositions.BanmenUbound() != last || w.p_KifuPositions.PlayerColorUbound() != std::max<Integer>(last - 1, -1)) {
      why << "the positions disagree: " << last << " moves, " << w.p_KifuPositions.BanmenUbound() << " boards, "
          << w.p_KifuPositions.PlayerColorUbound() << " colours";
      return why.str();
    }
    if (last < 0 ? (w.p_Position != 0 && w.p_Position != -1) : (w.p_Position < 0 || w.p_Position > last)) {
      why << "p_Position " << w.p_Position << " with " << last << " as the last position";
      return why.str();
    }
    if (w.p_Mode == 1 && last >= 0 && static_cast<std::size_t>(last) * 2 != w.p_SyudouData.size()) {
      why << "the manual record of " << w.p_SyudouData.size() << " bytes has " << last << " positions";
      return why.str();
    }
    // Manual entry on the game's own position never leaves the game stuck: when no turn step
    // is pending, the side to move has a square, or neither side has one.
    if (w.p_Mode == 1 && (last < 0 || w.p_Position == last) && !timer("NextTurnTimer").isRunning() &&
        !timer("TurnSkipTimer").isRunning()) {
      const Integer colour = cellAt(55).PlayPieceColor;
      if (legalSquares(colour).empty() && !legalSquares(OtherColour(colour)).empty()) {
        why << (colour == 2 ? "black" : "white") << " is to move without a square, and no pass is coming";
        return why.str();
      }
    }
    // Automatic replay.
    Timer& play = timer("PlayTimer");
    const bool running = play.Mode() == 2 && play.isRunning();
    if (w.p_PlayCheck != running || button("PushButton3").Caption() != (w.p_PlayCheck ? "■" : ">")) {
      why << "automatic replay is " << w.p_PlayCheck << " but its timer runs " << running << " and the button reads "
          << button("PushButton3").Caption();
      return why.str();
    }
    if (w.p_PlayCheck &&
        play.Period() != (ControlByName<PopupMenu>(window(), "PopupMenu1").ListIndex() + 1) * 1000) {
      why << "the replay ticks every " << play.Period() << " ms, not at the chosen interval";
      return why.str();
    }
    if (global::Pref->SoundCheck != (ControlByName<CheckBox>(window(), "CheckBox1").Value() ? 1 : 0)) {
      return std::string("the Sound box and the setting disagree");
    }
    return std::nullopt;
  }

  // The turn ends since the last action: a move when the clicked cell got a piece, a pass
  // for every other. Returns what is wrong with them, if anything.
  std::optional<std::string> brokenTurnOrder(Integer turnsBefore, bool wasClick, Integer clickedPieceBefore) {
    const Integer turns = window().p_Reversi->p_TurnCount;
    Integer ends = turns - turnsBefore;
    if (ends < 0) return "the turn count fell from " + std::to_string(turnsBefore) + " to " + std::to_string(turns);
    const bool moved = wasClick && clickedPieceBefore == 0 && cellAt(clicked_).PieceCheck != 0;
    if (moved && ends == 0) return std::string("a move ended no turn");
    if (moved) --ends;
    // Passes: whatever turn ends the timers made before the click.
    if (ends > 0) passSinceLastMove_ = true;
    passes_ += ends;
    if (!moved) return std::nullopt;
    ++moves_;
    if (legalSquares(1).empty() && legalSquares(2).empty()) ++movesEndingAGame_;
    const Integer mover = cellAt(clicked_).PieceCheck;
    if (lastMover_ == mover && !passSinceLastMove_) {
      return std::string(mover == 2 ? "black" : "white") + " moved twice in a row without a pass (on cell " +
             std::to_string(clicked_) + ")";
    }
    if (mover != ColourOfTurn(turns - 1)) {
      return std::string(mover == 2 ? "black" : "white") + " moved on cell " + std::to_string(clicked_) +
             " at turn " + std::to_string(turns - 1) + ", the other side's turn";
    }
    lastMover_ = mover;
    passSinceLastMove_ = false;
    // Manual entry records the move after the last one, and the board only takes clicks
    // while that last position is on show: the record's newest position is then the board.
    const MainWindow& w = window();
    if (w.p_Mode == 1) {
      ++recordedMoves_;
      const KifuPositions::Board& recorded = w.p_KifuPositions.BanmenRow(w.p_Position);
      for (Integer i = 0; i < 100; ++i) {
        if (IsPlayable(i) && recorded[static_cast<std::size_t>(i)] != cellAt(i).PieceCheck) {
          return "the manual record's position " + std::to_string(w.p_Position) + " (\"" +
                 w.p_SyudouData.substr(w.p_SyudouData.size() - 2) + "\") is not the board after the move on cell " +
                 std::to_string(clicked_) + (recorded[0] == 0 ? ": the record takes the move for illegal" : "");
        }
      }
    }
    return std::nullopt;
  }

  void newGameBegins() {
    lastMover_ = 0;
    passSinceLastMove_ = false;
  }

  std::array<MainWindow::reversiCanvas1*, 100> cells_{};
  QTemporaryDir folder_;
  std::vector<RecordLine> records_;
  std::vector<RecordFile> files_;
  std::vector<StoredRecord> shadowStore_;
  std::vector<StoredRecord> expectedAdds_;
  Integer clicked_ = 0;
  Integer lastMover_ = 0;
  bool passSinceLastMove_ = false;
  long moves_ = 0;
  long movesEndingAGame_ = 0;
  long recordedMoves_ = 0;
  long passes_ = 0;
};

enum class Action {
  ClickCell,
  StepButton,
  SetUp,
  ListDoubleClick,
  Type,
  Clear,
  Drop,
  OpenDialog,
  ClearList,
  SoundBox,
  Interval,
  FireTimer,
  RunEventLoop,
};

// The session moves through stretches of a few hundred actions, each with a mix of its own:
// long games played out (so that boards fill and sides pass), games entered by hand while
// stepping back and forth through them, stepping through records while playing, reading and
// choosing records, and everything at once.
struct Mix {
  const char* name;
  // Weights in the order of Action.
  std::array<int, 13> weights;
  // How many clicks in a hundred go to a legal square, when there is one.
  unsigned legalClicks;
  // How many set-ups in a hundred clear the input field and the list's selection first, and
  // so start manual entry.
  unsigned manualSetUps;
};

constexpr Mix kMixes[] = {
    //            Click Step SetUp DblClk Type Clear Drop Dialog ClrList Sound Interval Fire Loop
    {"playing",   {{45,   2,   2,    0,     0,   0,    0,   0,     0,      1,    0,       50,  2}}, 95, 50},
    {"manual",    {{40,  15,   2,    0,     0,   0,    0,   0,     0,      1,    0,       40,  2}}, 90, 90},
    {"replaying", {{25,  35,   1,    1,     1,   0,    1,   0,     0,      1,    4,       30,  1}}, 60, 10},
    {"records",   {{10,   5,  10,   12,    15,   4,   15,   5,     2,      1,    1,       20,  1}}, 60, 10},
    {"mixed",     {{34,  16,   3,    3,     4,   1,    3,   1,     1,      2,    2,       28,  2}}, 70, 20},
};

Action DrawAction(const Mix& mix, std::mt19937_64& rng) {
  int total = 0;
  for (int w : mix.weights) total += w;
  int pick = static_cast<int>(rng() % static_cast<unsigned>(total));
  for (std::size_t a = 0; a < mix.weights.size(); ++a) {
    if (pick < mix.weights[a]) return static_cast<Action>(a);
    pick -= mix.weights[a];
  }
  return Action::FireTimer;
}

TEST_F(RandomSessionTest, InvariantsHoldThroughARandomSession) {
  const unsigned long long seed = SeedFromEnvironment();
  const long actions = ActionsFromEnvironment();
  std::printf("random session: seed %llu (VANTORELLE_RANDOM_SEED), %ld actions (VANTORELLE_RANDOM_ACTIONS)\n", seed,
              actions);
  std::fflush(stdout);
  RecordProperty("seed", std::to_string(seed));
  RecordProperty("actions", std::to_string(actions));
  std::mt19937_64 rng(seed);
  makeMaterial(rng);
  if (HasFatalFailure()) return;

  const auto started = std::chrono::steady_clock::now();
  std::deque<std::string> recent;
  long games = 0;
  long ticks = 0;
  const Mix* mix = &kMixes[0];
  long stretchEnds = 0;
  for (long n = 1; n <= actions; ++n) {
    if (n > stretchEnds) {
      mix = &kMixes[rng() % std::size(kMixes)];
      stretchEnds = n + 100 + static_cast<long>(rng() % 900);
      recent.push_back("(" + std::string(mix->name) + " until action " + std::to_string(stretchEnds) + ")");
    }
    const Action action = DrawAction(*mix, rng);
    const Integer turnsBefore = window().p_Reversi->p_TurnCount;
    const Integer positionBefore = window().p_Position;
    bool forwardStep = false;
    std::string what;
    bool wasClick = false;
    Integer clickedPieceBefore = 0;
    shadowStore_ = storeRows();
    expectedAdds_.clear();

    switch (action) {
      case Action::ClickCell: {
        wasClick = true;
        std::array<Integer, 100> before{};
        for (Integer i = 0; i < 100; ++i) before[static_cast<std::size_t>(i)] = cellAt(i).PieceCheck;
        clickCell(rng, mix->legalClicks, what);
        clickedPieceBefore = before[static_cast<std::size_t>(clicked_)];
        break;
      }
      case Action::StepButton: {
        static const char* steps[] = {"PushButton1", "PushButton2", "PushButton3", "PushButton4", "PushButton5"};
        const char* name = steps[rng() % 5];
        forwardStep = name == std::string_view("PushButton4");
        what = std::string("step button ") + name;
        pressButton(name, rng);
        break;
      }
      case Action::SetUp:
        what = "棋譜セット";
        if (rng() % 100 < mix->manualSetUps) {
          inputField().SetText("");
          list().SetListIndex(-1);
          what += " with nothing chosen";
        }
        pressButton("PushButton6", rng);
        break;
      case Action::ListDoubleClick: {
        Listbox& records = list();
        if (records.ListCount() > 0 && rng() % 3 != 0) {
          const Integer row = static_cast<Integer>(rng() % static_cast<unsigned>(records.ListCount()));
          records.SetListIndex(row);
          what = "double-click on the list with row " + std::to_string(row) + " selected";
        } else {
          records.SetListIndex(-1);
          what = "double-click on the list with no row selected";
        }
        if (rng() % 4 == 0) {
          // A real double-click selects the row under the pointer, if any, first.
          auto* view = static_cast<QAbstractItemView*>(records.widget());
          const QPoint at(5 + static_cast<int>(rng() % 100), 5 + static_cast<int>(rng() % 60));
          what += " (by the mouse at " + std::to_string(at.x()) + "," + std::to_string(at.y()) + ")";
          QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        } else {
          records.DoubleClick();
        }
        break;
      }
      case Action::Type: {
        const std::string text = typedText(rng);
        what = "typing \"" + text + "\"";
        if (text.size() <= 6 && rng() % 3 == 0 && std::all_of(text.begin(), text.end(), [](char c) {
              return static_cast<unsigned char>(c) >= 0x20 && static_cast<unsigned char>(c) < 0x7F;
            })) {
          inputField().SetText("");
          QTest::keyClicks(inputField().widget(), QString::fromStdString(text));
        } else {
          inputField().SetText(text);
        }
        break;
      }
      case Action::Clear:
        what = "clearing the input field";
        if (rng() % 2) {
          pressButton("PushButton7", rng);
        } else {
          inputField().SetText("");
        }
        break;
      case Action::Drop: dropSomething(rng, what); break;
      case Action::OpenDialog: openInDialog(rng, what); break;
      case Action::ClearList:
        // Also keeps the store small enough to compare after every action.
        what = "棋譜リスト クリア";
        pressButton("PushButton8", rng);
        shadowStore_.clear();
        break;
      case Action::SoundBox: {
        CheckBox& box = ControlByName<CheckBox>(window(), "CheckBox1");
        what = "Sound box";
        if (rng() % 3 == 0) {
          QTest::mouseClick(box.widget(), Qt::LeftButton, Qt::NoModifier, QPoint(6, box.widget()->height() / 2));
        } else {
          box.SetValue(!box.Value());
        }
        break;
      }
      case Action::Interval: {
        const Integer row = static_cast<Integer>(rng() % 60);
        what = "interval " + std::to_string(row + 1) + "秒";
        ControlByName<PopupMenu>(window(), "PopupMenu1").SetListIndex(row);
        break;
      }
      case Action::FireTimer: {
        static const char* names[] = {"NextTurnTimer", "TurnSkipTimer", "PlayTimer"};
        std::vector<Timer*> running;
        for (const char* name : names) {
          if (timer(name).isRunning()) running.push_back(&timer(name));
        }
        if (running.empty()) {
          what = "no timer to fire";
          break;
        }
        Timer& t = *running[rng() % running.size()];
        what = "firing " + std::string(&t == &timer("NextTurnTimer")   ? "NextTurnTimer"
                                       : &t == &timer("TurnSkipTimer") ? "TurnSkipTimer"
                                                                       : "PlayTimer");
        if (&t == &timer("TurnSkipTimer")) {
          // A pass is the turn of the side to move, and only it.
          const Integer passer = cellAt(55).PlayPieceColor;
          if (passer != ColourOfTurn(window().p_Reversi->p_TurnCount)) {
            ADD_FAILURE() << "a pass for " << passer << " at turn " << window().p_Reversi->p_TurnCount
                          << ", the other side's turn";
          }
        }
        if (&t == &timer("PlayTimer")) ++ticks;
        fire(t);
        break;
      }
      case Action::RunEventLoop:
        what = "event loop";
        support::RunEventLoopFor(1 + static_cast<int>(rng() % 3));
        break;
    }

    if (action == Action::SetUp || action == Action::ListDoubleClick) {
      ++games;
      newGameBegins();
      const MainWindow& w = window();
      if (w.p_Reversi->p_TurnCount != 0 || w.p_Position != 0 || timer("NextTurnTimer").isRunning() ||
          timer("TurnSkipTimer").isRunning() || cellAt(55).PlayPieceColor != 2) {
        ADD_FAILURE() << "a set-up did not start a new game with black to move at position 0";
      }
      const Listbox& records = list();
      const Integer expectedMode = records.SelCount() == 1 ? 0 : BeginsWithFirstMove(inputField().Text()) ? 0 : 1;
      if (w.p_Mode != expectedMode) ADD_FAILURE() << "a set-up chose mode " << w.p_Mode;
    }
    if (forwardStep && window().p_Position != positionBefore &&
        (positionBefore > 60 || window().p_Position != positionBefore + 1)) {
      ADD_FAILURE() << "\">>\" went from " << positionBefore << " to " << window().p_Position;
    }

    // A set-up starts the count afresh; every other action only adds turn ends.
    std::optional<std::string> broken;
    if (action != Action::SetUp && action != Action::ListDoubleClick) {
      broken = brokenTurnOrder(turnsBefore, wasClick, clickedPieceBefore);
    }
    if (!broken) broken = brokenInvariant();
    recent.push_back("#" + std::to_string(n) + " " + what + " -> turn " +
                     std::to_string(window().p_Reversi->p_TurnCount) + ", " +
                     (cellAt(55).PlayPieceColor == 2 ? "black" : "white") + " to move, position " +
                     std::to_string(window().p_Position) + " of " +
                     std::to_string(window().p_KifuPositions.KifuDataUbound()) +
                     (timer("NextTurnTimer").isRunning() ? ", next turn pending" : "") +
                     (timer("TurnSkipTimer").isRunning() ? ", pass pending" : ""));
    if (recent.size() > 40) recent.pop_front();
    if (broken || HasFailure()) {
      std::string trail;
      for (const std::string& line : recent) trail += "\n  " + line;
      FAIL() << "after action " << n << " (" << what << "): " << broken.value_or("see above") << "\nseed " << seed
             << "; the last actions:" << trail;
    }
    // The records of sounds and beeps would grow without bound over the session.
    if (n % 1000 == 0) fake::ClearRecords();
    if (list().ListCount() > 150) {
      push("PushButton8");
      recent.push_back("(棋譜リスト クリア, to keep the list short)");
    }
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::printf(
      "random session: %ld actions in %.1f s; %ld games set up, %ld moves (%ld recorded by manual entry, %ld "
      "leaving neither side a move), %ld passes, %ld replay ticks\n",
      actions, seconds, games, moves_, recordedMoves_, movesEndingAGame_, passes_, ticks);
  EXPECT_GT(moves_, actions / 20) << "the session hardly played: its mix no longer reaches the board";
}

// Faults the session found, each replayed in the fewest steps that show it.
class SessionFaultTest : public RecordsTest {
 protected:
  // A click through the framework's mouse events, without waiting for the next turn.
  void clickOnly(std::string_view square) {
    QTest::mouseClick(cell(KifuHenkan(square)).widget(), Qt::LeftButton, Qt::NoModifier, QPoint(16, 16));
  }
  Integer turnCount() { return window().p_Reversi->p_TurnCount; }
};

// Fault mended: the end of a game on a full board left the colour to move with the side that
// had just moved. Replay fills the board with a record's last position; stepping back after
// the end then let that side move again.
TEST_F(SessionFaultTest, AfterAGameEndsOnAFullBoardTheOtherSideIsToMove) {
  readLines({"2010\t1:00\tB\tW\tF5D6C3D3C4F4F6F3E6E7D7G6F8F7H6C5C6D8E3B6G4B4B5H3H4E2D2G3F1F2G5E8C8C7A3E1D1C1B1C2A6G2B8"
             "A5G8H5H1A7B2G1A4B7H2A2A8A1B3H7G7H8"});
  setRow(0);
  clickOnly("f5");  // black's move on the start position
  ASSERT_EQ(turnCount(), 1);
  push("PushButton5");  // the full board of the record's end, before the next turn begins
  ASSERT_TRUE(waitForTurnCycle());
  push("PushButton1");  // the start position again

  for (Integer i = 0; i < 100; ++i) ASSERT_EQ(cell(i).PlayPieceColor, 1) << "cell " << i;
  clickOnly("d3");  // legal for black only
  EXPECT_EQ(cell(KifuHenkan("d3")).PieceCheck, 0) << "black moved twice in a row";
  EXPECT_EQ(turnCount(), 1);
  clickOnly("e3");  // legal for white
  EXPECT_EQ(cell(KifuHenkan("e3")).PieceCheck, 1);
  EXPECT_EQ(turnCount(), 2);
}

// Fault mended: while a pass waited to end its turn, the passing side could move on a
// position that replay showed meanwhile; the pass then ended the other side's turn unplayed,
// and the same side moved again.
TEST_F(SessionFaultTest, APendingPassRefusesClicksUntilItHasEndedTheTurn) {
  readLines({"2010\t1:00\tB\tW\tf5f5c3"});  // its last position holds no white piece
  setRow(0);
  clickOnly("f5");
  push("PushButton5");
  ASSERT_TRUE(support::RunEventLoopUntil([this] { return timer("TurnSkipTimer").isRunning(); }, 2000))
      << "white did not pass on a board without white pieces";
  push("PushButton1");  // the start position, where white could move

  clickOnly("e3");
  EXPECT_EQ(cell(KifuHenkan("e3")).PieceCheck, 0) << "white moved during its own pass";
  EXPECT_EQ(turnCount(), 1);
  ASSERT_TRUE(waitForTurnCycle());
  EXPECT_EQ(turnCount(), 2);
  for (Integer i = 0; i < 100; ++i) ASSERT_EQ(cell(i).PlayPieceColor, 2) << "cell " << i;
}

// Fault mended: in manual entry the next turn was judged on whatever position replay showed.
// Stepping back within the moments after a move let a side be passed on an earlier board
// where it had no move, though it had one on the game's; the other side was then to move on
// the last position, and its click was recorded as the wrong side's move.
TEST_F(SessionFaultTest, ManualEntryJudgesTheNextTurnOnTheGamesOwnBoard) {
  // After white's c1 black has no move and passes; after white's e3 black has moves again.
  for (const char* move : {"d3", "c3", "b3", "d6", "e6", "b2", "d7", "a3", "a1", "c1"}) {
    ASSERT_NO_FATAL_FAILURE(play(move));
  }
  ASSERT_EQ(turnCount(), 11) << "ten moves and black's pass";
  clickOnly("e3");
  push("PushButton2");  // the position after c1, before the next turn begins
  ASSERT_TRUE(waitForTurnCycle());
  EXPECT_EQ(turnCount(), 12) << "black was passed on the position on show";
  for (Integer i = 0; i < 100; ++i) ASSERT_EQ(cell(i).PlayPieceColor, 2) << "cell " << i;
  EXPECT_EQ(window().p_Position, 10);
  EXPECT_EQ(board(), position(10)) << "the position on show stays on show";

  push("PushButton4");  // back at the game's own position
  ASSERT_NO_FATAL_FAILURE(play("d2"));
  EXPECT_EQ(cell(KifuHenkan("d2")).PieceCheck, 2);
  EXPECT_EQ(window().p_SyudouData, "d3c3b3d6e6b2d7a3a1c1e3d2");
  EXPECT_EQ(window().p_Position, 12);
  EXPECT_EQ(board(), position(12)) << "the record's newest position is the board";
}

}  // namespace
