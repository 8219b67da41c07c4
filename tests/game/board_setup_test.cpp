// The board set-up: the 64 playable squares, their location classes and neighbour links,
// the start position, the new-game reset, and the square names of the controller.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game/game_fixture.h"
#include "game/pictures.h"
#include "game/reversi.h"

namespace {

// The index is ten times the row plus the column, so one row up is -10 and one row up and one
// column right is -9.
constexpr Integer kStep[8] = {-10, -9, 1, 11, 10, 9, -1, -11};  // N NE E SE S SW W NW
// The values index both kStep and CheckReversiCanvas, so the order here must stay that of the
// links.
enum Direction { N, NE, E, SE, S, SW, W, NW };

using BoardSetUpTest = GameTest;

TEST_F(BoardSetUpTest, StartPositionOnTheSixtyFourSquares) {
  // The reset comes first because MP_BoardSet alone leaves pieces outside the centre standing.
  game().MP_AllInitialize();
  game().MP_BoardSet();

  const std::array<std::string, 8> start = {"........", "........", "........", "...WB...",
                                            "...BW...", "........", "........", "........"};
  EXPECT_EQ(board(), start);
  EXPECT_EQ(cell(44).Backdrop(), reversi1());
  EXPECT_EQ(cell(55).Backdrop(), reversi1());
  EXPECT_EQ(cell(45).Backdrop(), reversi2());
  EXPECT_EQ(cell(54).Backdrop(), reversi2());
  EXPECT_EQ(cell(44).startPieceCheck, 1);
  EXPECT_EQ(cell(45).startPieceCheck, 2);
  EXPECT_EQ(cell(54).startPieceCheck, 2);
  EXPECT_EQ(cell(55).startPieceCheck, 1);
  for (Integer i = 0; i < 100; ++i) {
    // Tens give the row and units the column; 0 and 9 in either belong to the ring around the
    // board.
    const bool playable = i / 10 >= 1 && i / 10 <= 8 && i % 10 >= 1 && i % 10 <= 8;
    EXPECT_EQ(cell(i).UseCheck, playable) << i;
    if (!playable) {
      EXPECT_EQ(cell(i).PieceCheck, 0) << i;
      for (int d = 0; d < 8; ++d) EXPECT_EQ(cell(i).CheckReversiCanvas[d], nullptr) << i;
    }
  }
}

TEST_F(BoardSetUpTest, LinksPointAtThePlayableNeighboursOnly) {
  struct Row {
    Integer square;
    std::set<int> linked;
  };
  // Covers the corners, two edges and the middle. From 11 only 12, 22 and 21 are playable, hence
  // E, SE and S; a step north would reach cell 1 in the ring.
  const Row rows[] = {
      {11, {E, SE, S}},         {18, {S, SW, W}},         {81, {N, NE, E}},
      {88, {N, W, NW}},         {12, {E, SE, S, SW, W}},  {21, {N, NE, E, SE, S}},
      {45, {N, NE, E, SE, S, SW, W, NW}},
  };
  for (const Row& row : rows) {
    for (int d = 0; d < 8; ++d) {
      // The same direction number picks the step and the link; where no neighbour is playable the
      // link must be null.
      reversiCanvas* expected = row.linked.count(d) ? &cell(row.square + kStep[d]) : nullptr;
      EXPECT_EQ(cell(row.square).CheckReversiCanvas[d], expected) << row.square << " direction " << d;
    }
  }
  for (Integer i = 0; i < 100; ++i) {
    for (int d = 0; d < 8; ++d) {
      if (reversiCanvas* link = cell(i).CheckReversiCanvas[d]) {
        EXPECT_TRUE(link->UseCheck) << i << " links to a border cell in direction " << d;
      }
    }
  }
}

TEST_F(BoardSetUpTest, WalkAlongLinksStopsAtTheEdge) {
  std::vector<Integer> visited;
  // A null link is the only end condition of this walk. From 18 each step adds 9 down to 81, and
  // the next would be 90, a border cell.
  for (reversiCanvas* at = cell(18).CheckReversiCanvas[SW]; at; at = at->CheckReversiCanvas[SW]) {
    visited.push_back(at->Index);
  }
  EXPECT_EQ(visited, (std::vector<Integer>{27, 36, 45, 54, 63, 72, 81}));
}

TEST_F(BoardSetUpTest, LocationClassesAndEdgeFlags) {
  // The classes run clockwise from a1: corners are 0, 2, 4 and 6, the edges between them 1, 3, 5
  // and 7, and squares off the edge 8.
  const std::pair<Integer, Integer> classes[] = {{11, 0}, {12, 1}, {17, 1}, {18, 2}, {28, 3},
                                                 {78, 3}, {88, 4}, {82, 5}, {81, 6}, {21, 7},
                                                 {71, 7}, {22, 8}, {77, 8}};
  for (auto [square, location] : classes) EXPECT_EQ(cell(square).Position, location) << square;

  int edges = 0;
  for (Integer i = 0; i < 100; ++i) edges += cell(i).BoardEndCheck ? 1 : 0;
  // Four corners and six further squares on each of the four sides make 28.
  EXPECT_EQ(edges, 28);
  EXPECT_FALSE(cell(22).BoardEndCheck);
  EXPECT_TRUE(cell(81).BoardEndCheck);
}

TEST_F(BoardSetUpTest, NewGameResetEmptiesTheBoardAndKeepsTheNames) {
  // Both fields are changed first because the reset treats them differently: p_TurnSkip keeps its
  // 1, while p_PlayerColor goes to -1.
  game().p_TurnSkip = 1;
  game().p_PlayerColor = 2;
  game().MP_AllInitialize();

  for (Integer i = 0; i < 100; ++i) {
    // After the reset no cell is in use, so the board has no playable squares until MP_BoardSet
    // runs.
    EXPECT_FALSE(cell(i).UseCheck) << i;
    EXPECT_EQ(cell(i).PieceCheck, 0) << i;
    EXPECT_EQ(cell(i).Backdrop(), nullptr) << i;
  }
  EXPECT_EQ(game().p_JibunName, "Black");
  EXPECT_EQ(game().p_aiteName, "White");
  EXPECT_EQ(game().p_TurnSkip, 1);
  EXPECT_EQ(game().p_PlayerColor, -1);
  EXPECT_EQ(game().p_JibunPiece, 0);
  EXPECT_EQ(game().p_TurnCount, 0);
}

TEST_F(BoardSetUpTest, BoardSetAgainKeepsPiecesAndRestoresTheCentre) {
  // The centre differs from the start position on e4 and d5 only, and the pieces on a1 and h8 show
  // what happens outside it.
  setPosition({"B.......", "........", "........", "...BB...", "...WW...", "........", "........",
               ".......W"},
              2);
  // The four centre squares get their start colours back and the corners stay, so this call does
  // not replace the reset for a new game.
  game().MP_BoardSet();
  const std::array<std::string, 8> expected = {"B.......", "........", "........", "...WB...",
                                               "...BW...", "........", "........", ".......W"};
  EXPECT_EQ(board(), expected);
}

TEST(SquareNamesOfTheController, ConvertBothWays) {
  // The controller is used without the game fixture: converting names needs no board to be set up.
  reversi game;
  const std::pair<const char*, Integer> names[] = {
      {"a1", 11}, {"h8", 88}, {"D3", 34}, {"i5", 0}, {"e9", 95}, {"d73", 34}, {"", 0}, {"f", 6}};
  for (auto [name, index] : names) EXPECT_EQ(game.MP_KifuHenkan(name), index) << name;
  EXPECT_EQ(game.MP_KifuNoHenkan(34), "d3");
  EXPECT_EQ(game.MP_KifuNoHenkan(81), "a8");
  // Indices in the outer ring or off the board have no name, so the result is empty.
  for (Integer unplayable : {0, 10, 19, 89, 99, -1, 100}) {
    EXPECT_EQ(game.MP_KifuNoHenkan(unplayable), "") << unplayable;
  }
  for (Integer row = 1; row <= 8; ++row) {
    for (Integer column = 1; column <= 8; ++column) {
      const Integer i = 10 * row + column;
      // Going from index to name and back over the 64 playable squares shows that no two of them
      // share a name.
      EXPECT_EQ(game.MP_KifuHenkan(game.MP_KifuNoHenkan(i)), i);
    }
  }
}

}  // namespace
