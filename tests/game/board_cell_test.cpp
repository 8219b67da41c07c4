// One board cell: whether a click is a legal move, which pieces it flips and in what order,
// the picture rule and the cell's guards.

#include <gtest/gtest.h>

#include <QPoint>
#include <QTest>
#include <QWidget>
#include <array>
#include <ostream>
#include <string>
#include <vector>

#include "app/app.h"
#include "game/game_fixture.h"
#include "game/pictures.h"
#include "game/reversi.h"
#include "support/fake_platform.h"

namespace {

// Colours as PieceCheck holds them; 0 there means an empty square.
constexpr Integer kWhite = 1;
constexpr Integer kBlack = 2;
constexpr Integer kFlipSound = 170;

// Row 1 comes first and column a is leftmost, so the W in the fourth string is d4, cell 44. Black
// can play d3 here because d4 is white and d5 behind it is black.
constexpr Rows kStart = {"........", "........", "........", "...WB...",
                         "...BW...", "........", "........", "........"};

// From e5 black encloses in all eight directions: two pieces to the north, one elsewhere.
constexpr Rows kAllEight = {"........", "....B...", "..B.W.B.", "...WWW..",
                            "..BW.WB.", "...WWW..", "..B.B.B.", "........"};

// One click on a given position. The illegal entries of the table leave after as {}, and the test
// then expects before to stand unchanged.
struct MoveCase {
  const char* name;
  Rows before;
  Integer colour;
  const char* square;
  bool legal;
  Rows after;  // the board after the click (the same board for an illegal one)
};

// The illegal entries each break one condition of a move. RunEndingAtAnEmptySquareIsNoMove has
// white on d4 and d5 and black on d7, but the gap at d6 ends the run before black is reached. In
// OwnPieceNextToTheSquareIsNoRun black d4 comes first, so white d5 beyond it cannot be enclosed
// from d3. EdgeRunLeftOpenIsNoMove is still white at h1, with no closing piece before the border.
const MoveCase kMoves[] = {
    {"RunClosedByOwnPiece", kStart, kBlack, "d3", true,
     {"........", "........", "...B....", "...BB...", "...BW...", "........", "........", "........"}},
    {"WhiteEnclosesBlack", kStart, kWhite, "e3", true,
     {"........", "........", "....W...", "...WW...", "...BW...", "........", "........", "........"}},
    {"AllEightDirectionsFlipTogether", kAllEight, kBlack, "e5", true,
     {"........", "....B...", "..B.B.B.", "...BBB..", "..BBBBB.", "...BBB..", "..B.B.B.", "........"}},
    {"OnlyTheClosedDirectionFlips",
     {"........", "........", "....WW..", "...W....", "...B....", "........", "........", "........"},
     kBlack, "d3", true,
     {"........", "........", "...BWW..", "...B....", "...B....", "........", "........", "........"}},
    {"SixPieceDiagonalFlipsWhole",
     {"........", ".W......", "..W.....", "...W....", "....W...", ".....W..", "......W.", ".......B"},
     kBlack, "a1", true,
     {"B.......", ".B......", "..B.....", "...B....", "....B...", ".....B..", "......B.", ".......B"}},
    {"EdgeRunClosedAtTheCorner",
     {".WWWWWWB", "........", "........", "........", "........", "........", "........", "........"},
     kBlack, "a1", true,
     {"BBBBBBBB", "........", "........", "........", "........", "........", "........", "........"}},
    {"EdgeRunLeftOpenIsNoMove",
     {".WWWWWWW", "........", "........", "........", "........", "........", "........", "........"},
     kBlack, "a1", false, {}},
    {"OwnPieceNextToTheSquareIsNoRun",
     {"........", "........", "........", "...B....", "...W....", "...B....", "........", "........"},
     kBlack, "d3", false, {}},
    {"RunEndingAtAnEmptySquareIsNoMove",
     {"........", "........", "........", "...W....", "...W....", "........", "...B....", "........"},
     kBlack, "d3", false, {}},
    {"OccupiedSquareIsNoMove", kStart, kBlack, "d4", false, {}},
    {"SquareThatEnclosesNothingIsNoMove", kStart, kBlack, "a1", false, {}},
};

// GoogleTest finds this overload by argument type and prints the case name in failures instead of
// the raw bytes of the struct.
void PrintTo(const MoveCase& c, std::ostream* os) { *os << c.name; }

// GameTest already brings in the GoogleTest base class, so the parameter comes from
// WithParamInterface; TestWithParam would add that base a second time.
class CellMoveTest : public GameTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(CellMoveTest, ClickPlaysExactlyTheLegalMoves) {
  const MoveCase& c = GetParam();
  setPosition(c.before, c.colour);
  // Cleared after setPosition, so that the exact counts below belong to the click alone.
  fake::ClearRecords();
  const Integer index = SquareIndex(c.square);

  click(c.square);

  const Rows& expected = c.legal ? c.after : c.before;
  const auto rows = board();
  for (int r = 0; r < 8; ++r) EXPECT_EQ(rows[r], expected[r]) << "row " << r + 1;
  if (c.legal) {
    // The sound goes with the move and not with each flipped piece: AllEightDirectionsFlipTogether
    // turns nine pieces and still records a single 170.
    EXPECT_EQ(fake::PlayedSounds(), std::vector<Integer>{kFlipSound}) << "one flip sound per move";
    EXPECT_EQ(game().p_TurnCount, 1) << "one TurnEnd per move";
    EXPECT_TRUE(cell(index).ClickCheck);
  } else {
    EXPECT_TRUE(fake::PlayedSounds().empty());
    EXPECT_EQ(fake::BeepCount(), 0);
    EXPECT_EQ(game().p_TurnCount, 0);
    EXPECT_FALSE(cell(index).ClickCheck);
    // A refused click must not start the turn cycle, or the move would pass to the other side
    // without a piece being placed.
    EXPECT_FALSE(timer("NextTurnTimer").isRunning());
  }
  // The guard must be down again after a legal and an illegal click alike, because a cell that
  // keeps it set ignores the next click.
  EXPECT_FALSE(cell(index).MouseDownCheck);
}

// The case names become part of the test names, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Moves, CellMoveTest, ::testing::ValuesIn(kMoves),
                         [](const auto& info) { return std::string(info.param.name); });

using CellTest = GameTest;

TEST_F(CellTest, FlipsRunDirectionByDirectionNearestFirst) {
  setPosition(kAllEight, kBlack);
  std::vector<Integer> changed;
  // The handlers go in after setPosition, since its MP_PieceReverse calls raise Reverse too and
  // would fill the list before the click. All 100 cells are watched, so a change in the border
  // ring would show up as well.
  for (Integer i = 0; i < 100; ++i) {
    cell(i).installHandler("Reverse", EventSource::ActionHandler([&changed, i] { changed.push_back(i); }));
  }

  click("e5");

  // The placed piece, then N (e4, e3), NE, E, SE, S, SW, W, NW.
  const std::vector<Integer> expected = {55, 45, 35, 46, 56, 66, 65, 64, 54, 44};
  EXPECT_EQ(changed, expected);
}

// MP_DirectionCheck is called directly, without a click: it returns whether the move is legal, and
// leaves the same answer in ReversePossibleCheck and the number of pieces to flip per direction in
// DirectionCheck. In OpenRunEastCountsNothing white e3 and f3 run into empty g3 and count 0, while
// white d4 is closed by black d5, so index 4 (S) holds 1.
TEST_F(CellTest, DirectionTestCountsOnlyClosedRuns) {
  struct Row {
    const char* name;
    Rows rows;
    const char* square;
    bool legal;
    std::array<Integer, 8> counts;  // N, NE, E, SE, S, SW, W, NW
  };
  const Row rows[] = {
      {"AllEight", kAllEight, "e5", true, {2, 1, 1, 1, 1, 1, 1, 1}},
      {"OpenRunEastCountsNothing",
       {"........", "........", "....WW..", "...W....", "...B....", "........", "........", "........"},
       "d3", true, {0, 0, 0, 0, 1, 0, 0, 0}},
      {"NothingClosed",
       {"........", "........", "....WW..", "...W....", "........", "........", "........", "........"},
       "d3", false, {0, 0, 0, 0, 0, 0, 0, 0}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    setPosition(row.rows, kBlack);
    auto& target = cell(SquareIndex(row.square));
    EXPECT_EQ(target.MP_DirectionCheck(), row.legal);
    EXPECT_EQ(target.DirectionCheck, row.counts);
    EXPECT_EQ(target.ReversePossibleCheck, row.legal);
  }
}

TEST_F(CellTest, PieceReverseAcceptsOnlyTheThreeColours) {
  auto& target = cell(SquareIndex("e4"));  // black in the start position
  int reversed = 0;
  target.installHandler("Reverse", EventSource::ActionHandler([&reversed] { ++reversed; }));

  // The values just outside the range 0 to 2, one on each side; both the piece and its picture
  // must survive them.
  for (Integer bad : {3, -1}) {
    target.MP_PieceReverse(bad);
    EXPECT_EQ(target.PieceCheck, kBlack) << bad;
    EXPECT_EQ(target.Backdrop(), reversi2()) << bad;
  }
  EXPECT_EQ(reversed, 0) << "no Reverse for a value that is no colour";

  // A handler of Reverse cannot take the event as proof that the colour changed.
  target.MP_PieceReverse(kBlack);
  EXPECT_EQ(reversed, 1) << "the cell's own colour still raises Reverse";
  target.MP_PieceReverse(kWhite);
  EXPECT_EQ(target.Backdrop(), reversi1());
  // Emptying a cell is a valid reversal: it takes the picture away and raises the third Reverse,
  // after those for black and white.
  target.MP_PieceReverse(0);
  EXPECT_EQ(target.PieceCheck, 0);
  EXPECT_EQ(target.Backdrop(), nullptr);
  EXPECT_EQ(reversed, 3);
}

TEST_F(CellTest, WithAnimeOffOnlyTheClickedCellGetsItsNewPicture) {
  // With this setting at 0 a flip updates PieceCheck but not Backdrop. Black on d3 turns d4 black
  // while d4 still shows the white picture, so the state of the game has to be read from
  // PieceCheck.
  global::Pref->Anime = 0;
  click("d3");

  EXPECT_EQ(cell(SquareIndex("d3")).Backdrop(), reversi2());
  EXPECT_EQ(cell(SquareIndex("d4")).PieceCheck, kBlack);
  EXPECT_EQ(cell(SquareIndex("d4")).Backdrop(), reversi1()) << "the flipped piece keeps its picture";
}

TEST_F(CellTest, ClickOnABorderCellDoesNothing) {
  // Samples of the ring around the 64 squares: corners, top edge and both sides. They are clicked
  // by index because side cells such as 40 and 49 have no square name for click() to use.
  for (Integer index : {0, 5, 9, 40, 49, 90, 99}) {
    QTest::mouseClick(cell(index).widget(), Qt::LeftButton, Qt::NoModifier, QPoint(16, 16));
    EXPECT_EQ(cell(index).PieceCheck, 0) << index;
  }
  EXPECT_EQ(game().p_TurnCount, 0);
  EXPECT_TRUE(fake::PlayedSounds().empty());
}

// Black may play d3 in the opening position, so the guard alone stops this click. The ignored
// click must also leave the guard set, as it belongs to the click still being handled.
TEST_F(CellTest, MouseDownWhileTheClickIsHandledIsIgnored) {
  auto& target = cell(SquareIndex("d3"));
  target.MouseDownCheck = true;  // a click on this cell is still being handled
  click("d3");
  EXPECT_EQ(target.PieceCheck, 0);
  EXPECT_TRUE(target.MouseDownCheck);
  EXPECT_EQ(game().p_TurnCount, 0);
}

TEST_F(CellTest, AllInitializeEmptiesTheCellButKeepsItsClickGuard) {
  auto& target = cell(SquareIndex("d4"));
  int reversed = 0;
  target.installHandler("Reverse", EventSource::ActionHandler([&reversed] { ++reversed; }));
  target.MouseDownCheck = true;
  target.ClickCheck = true;
  target.WaitCheck = true;

  target.MP_AllInitialize();

  // White d4 is emptied with a single Reverse, so handlers see a reset just as they see a flip.
  EXPECT_EQ(reversed, 1);
  // A reset can arrive while a click on this cell is still being handled; clearing the guard here
  // would let a second click in.
  EXPECT_TRUE(target.MouseDownCheck);
  EXPECT_EQ(target.PieceCheck, 0);
  EXPECT_EQ(target.Backdrop(), nullptr);
  EXPECT_EQ(target.Position, -1);
  EXPECT_EQ(target.PlayPieceColor, 0);
  EXPECT_FALSE(target.UseCheck);
  EXPECT_FALSE(target.ClickCheck);
  EXPECT_FALSE(target.WaitCheck);
  for (int d = 0; d < 8; ++d) EXPECT_EQ(target.CheckReversiCanvas[d], nullptr) << d;
}

// The ids are written out as numbers, so renumbering the cell's property table makes this test
// fail.
TEST_F(CellTest, PropertyListEntriesStoreIntoTheFields) {
  auto& target = cell(0);
  struct BooleanRow {
    std::size_t id;
    bool reversiCanvas::*field;
  };
  const BooleanRow booleans[] = {
      {42, &reversiCanvas::BoardEndCheck}, {43, &reversiCanvas::ActionCheck},
      {44, &reversiCanvas::SenkouCheck},   {45, &reversiCanvas::UseCheck},
      {47, &reversiCanvas::WaitCheck},     {49, &reversiCanvas::MouseDownCheck},
      {50, &reversiCanvas::ClickCheck},    {51, &reversiCanvas::ReversePossibleCheck},
  };
  for (const auto& row : booleans) {
    // Storing true and then false shows that the entry really writes, whatever value the field
    // held before.
    target.assignProperty(row.id, PropertyValue{true});
    EXPECT_TRUE(target.*row.field) << row.id;
    target.assignProperty(row.id, PropertyValue{false});
    EXPECT_FALSE(target.*row.field) << row.id;
  }
  struct IntegerRow {
    std::size_t id;
    Integer reversiCanvas::*field;
  };
  const IntegerRow integers[] = {{38, &reversiCanvas::startPieceCheck},
                                 {39, &reversiCanvas::PieceCheck},
                                 {40, &reversiCanvas::Position},
                                 {48, &reversiCanvas::PlayPieceColor}};
  for (const auto& row : integers) {
    // 7 is no colour, yet PieceCheck takes it: a property assignment stores the value as it is,
    // without the check MP_PieceReverse makes.
    target.assignProperty(row.id, PropertyValue{Integer{7}});
    EXPECT_EQ(target.*row.field, 7) << row.id;
  }
  // An id of the base class must still reach the base class through the cell's own assignProperty.
  target.assignProperty(19, PropertyValue{Integer{99}});  // Left, Canvas's own
  EXPECT_EQ(target.Left(), 99);
}

}  // namespace
