// What the board shows: the background composed under the cells, the cells' labels and
// last-move dots, the message line and the panel.

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QWidget>
#include <string>

#include "framework/canvas.h"
#include "framework/graphics.h"
#include "framework/runtime.h"
#include "game/game_fixture.h"
#include "game/pictures.h"
#include "game/reversi.h"
#include "game/text_canvases.h"

namespace {

const QColor kGreen(0, 140, 0);
const QColor kShadow(0, 0, 0);
const QColor kRed(255, 0, 0);

// The control's own painting, without the controls on it, on a transparent image.
QImage Render(RectControl& control, bool withChildren = false) {
  QImage image(control.Width(), control.Height(), QImage::Format_ARGB32_Premultiplied);
  // Pixels the control leaves alone keep alpha 0, which the tests read as "nothing painted here".
  image.fill(Qt::transparent);
  QWidget::RenderFlags flags = QWidget::DrawWindowBackground;
  if (withChildren) flags |= QWidget::DrawChildren;
  control.widget()->render(&image, QPoint(), QRegion(), flags);
  return image;
}

QColor At(const QImage& image, int x, int y) { return image.pixelColor(x, y); }

class PaintingTest : public GameTest {
 protected:
  Canvas& background() { return ControlByName<Canvas>(window(), "BackgroundCanvas"); }
  // The bare picture is the reference for pixels that must show neither square nor shadow.
  QColor backgroundPicture(int x, int y) { return reversiBack1()->image().pixelColor(x, y); }
};

TEST_F(PaintingTest, BackgroundAloneWhileNoSquareIsPlayable) {
  // SetUp has already started a game, so this resets it without a following MP_Start, leaving the
  // background with no squares to compose.
  game().MP_AllInitialize();
  const QImage painted = Render(background());
  ASSERT_EQ(painted.size(), QSize(500, 400));
  // QImage equality also compares formats, and Render gives a premultiplied image, so both sides
  // are brought to one format first.
  EXPECT_EQ(painted.convertToFormat(QImage::Format_ARGB32),
            reversiBack1()->image().convertToFormat(QImage::Format_ARGB32));
}

TEST_F(PaintingTest, SixtyFourGreenSquaresWithShadowBands) {
  const QImage painted = Render(background());
  for (Integer row = 1; row <= 8; ++row) {
    for (Integer column = 1; column <= 8; ++column) {
      // Squares repeat every 34 pixels: 32 of green, then a 2-pixel gap that takes the shadow. For
      // d3, row 3 and column 4 give left 151 and top 149.
      const int left = 15 + 34 * column, top = 47 + 34 * row;
      EXPECT_EQ(At(painted, left, top), kGreen) << row << column;
      EXPECT_EQ(At(painted, left + 31, top + 31), kGreen) << row << column;
      EXPECT_EQ(At(painted, left + 32, top + 16), kShadow) << "right band " << row << column;
      EXPECT_EQ(At(painted, left + 16, top + 33), kShadow) << "lower band " << row << column;
      // The right band is the square's shadow shifted down by 2, so the gap beside the top row of
      // green still shows the picture.
      EXPECT_EQ(At(painted, left + 33, top), backgroundPicture(left + 33, top)) << "band starts 2 below";
    }
  }
  // The block runs from (49, 81) to (318, 350), its shadow to (320, 352); the ring is bare.
  EXPECT_EQ(At(painted, 320, 352), kShadow);
  // 321 is where column 9 would start (15 + 34 * 9), and 353 below is the same for row 9, so these
  // points sit just past the shadow.
  EXPECT_EQ(At(painted, 321, 200), backgroundPicture(321, 200));
  EXPECT_EQ(At(painted, 200, 353), backgroundPicture(200, 353));
  EXPECT_EQ(At(painted, 48, 200), backgroundPicture(48, 200));
  EXPECT_EQ(At(painted, 30, 60), backgroundPicture(30, 60));
}

TEST_F(PaintingTest, LastMoveDotOnPlayableSquaresOnly) {
  cell(34).ClickCheck = true;  // d3, at (151, 149)
  cell(19).ClickCheck = true;  // border ring, without a label, at (321, 81)
  const QImage painted = Render(background());
  EXPECT_EQ(At(painted, 151 + 15, 149 + 13), kRed);
  // Same height as the red pixel but 5 to its left, so a wider dot would cover it.
  EXPECT_EQ(At(painted, 151 + 10, 149 + 13), kGreen) << "the dot is 6 wide";
  EXPECT_EQ(At(painted, 321 + 15, 81 + 13), backgroundPicture(321 + 15, 81 + 13));

  EXPECT_EQ(At(Render(cell(34)), 15, 13), kRed) << "the cell paints the same dot";
  // A border cell with ClickCheck set must leave this point unpainted in its own image too, hence
  // alpha 0.
  EXPECT_EQ(At(Render(cell(19)), 15, 13).alpha(), 0);
}

TEST_F(PaintingTest, PaintingTwiceGivesTheSameImage) {
  ASSERT_NO_FATAL_FAILURE(play("d3"));
  // Children are included, so cells with pieces and the dot are compared as well; painting that
  // changed state would make the second image differ.
  EXPECT_EQ(Render(background(), true), Render(background(), true));
}

TEST_F(PaintingTest, BorderCellsCarryTheColumnAndRowLabels) {
  struct Row {
    Integer index;
    const char* label;
  };
  // Indices 1 to 8 are the top edge and take letters; 10 to 80 in tens are the left edge and take
  // digits. The four corners, two right-edge cells, a bottom-left neighbour of none of these, and
  // the inner square 33 expect no text.
  const Row rows[] = {{1, "A"}, {4, "D"}, {8, "H"}, {10, "1"}, {50, "5"}, {80, "8"},
                      {0, ""},  {9, ""},  {19, ""}, {89, ""},  {90, ""},  {99, ""}, {33, ""}};
  for (const Row& row : rows) {
    // The expected image is drawn with the same Graphics calls, so the comparison holds even where
    // the platform substitutes another font.
    auto expected = NewPicture(32, 32, 32);
    Graphics& g = expected->graphics();
    g.Bold = true;
    g.TextFont = "ヒラギノ丸ゴ Pro W4";
    g.TextSize = 14;
    g.ForeColor = RGB(150, 150, 255);
    g.DrawString(row.label, 10, 20);

    cell(row.index).SetBackdrop(nullptr);  // the label alone, without a piece
    EXPECT_EQ(Render(cell(row.index)), expected->image().convertToFormat(QImage::Format_ARGB32_Premultiplied))
        << "cell " << row.index << " should show \"" << row.label << "\"";
  }
}

TEST_F(PaintingTest, MessageLineDrawsOneBlueLine) {
  auto& line = ControlByName<MassageCanvas>(window(), "MassageCanvas1");
  line.p_Text = "";
  const QImage empty = Render(line);
  // The blank image copies the size and format of the rendered one, as a difference in either
  // would fail the equality by itself.
  EXPECT_EQ(empty, [&] {
    QImage blank(empty.size(), empty.format());
    blank.fill(Qt::transparent);
    return blank;
  }()) << "an empty text draws nothing and no background";

  line.p_Text = "白=32  黒=32  引き分けです";
  const QImage painted = Render(line);
  int blue = 0;
  for (int y = 0; y < painted.height(); ++y) {
    for (int x = 0; x < painted.width(); ++x) {
      const QColor c = At(painted, x, y);
      // Counts solid pixels; smoothed glyph edges have partial alpha and are covered by the next
      // check, which accepts them as long as they hold no red or green.
      if (c.alpha() == 255 && c == QColor(0, 0, 255)) ++blue;
      EXPECT_TRUE(c.alpha() == 0 || (c.red() == 0 && c.green() == 0)) << x << "," << y;
    }
  }
  // A low bound shows that text was drawn without tying the test to one font's glyph shapes.
  EXPECT_GT(blue, 50);
}

TEST_F(PaintingTest, PanelStartsANewLineAtEachCR) {
  // The move fills in the counts, making the text two CRs, "黒 = 4", "Black", an empty line, "白 =
  // 1", "White": four inked lines.
  ASSERT_NO_FATAL_FAILURE(play("d3"));
  auto& panel = ControlByName<InfoCanvas>(window(), "InfoCanvas1");
  const QImage painted = Render(panel);

  // Bands of rows holding white text: two empty lines first, then two lines for each colour
  // with an empty one between them.
  std::vector<std::pair<int, int>> bands;
  for (int y = 0; y < painted.height(); ++y) {
    bool inked = false;
    for (int x = 0; x < painted.width() && !inked; ++x) {
      const QColor c = At(painted, x, y);
      inked = c.alpha() == 255 && c == QColor(255, 255, 255);
    }
    if (!inked) continue;
    // A band grows while inked rows are adjacent. Rows 40, 41 and 42 followed by 60 give (40, 42)
    // and (60, 60).
    if (bands.empty() || bands.back().second != y - 1) bands.emplace_back(y, y);
    bands.back().second = y;
  }
  ASSERT_EQ(bands.size(), 4u);
  // The first two bands are neighbouring lines, so the distance between their tops is the measure
  // for the wider gap checked below.
  const int lineSpacing = bands[1].first - bands[0].first;
  EXPECT_GT(bands[0].first, 16) << "the first two lines are empty";
  EXPECT_GT(bands[2].first - bands[1].first, lineSpacing) << "an empty line between the colours";
}

TEST_F(PaintingTest, HiddenStartButtonPaintsItsCaptionOnBlue) {
  auto& button = ControlByName<Canvas>(window(), "StartButtonCanvas");
  EXPECT_FALSE(button.Visible());
  // QWidget::render also paints a hidden widget, so the button need not be shown first.
  const QImage painted = Render(button);
  EXPECT_EQ(At(painted, 1, 1), QColor(100, 100, 255));
  EXPECT_EQ(At(painted, 108, 31), QColor(100, 100, 255));
  bool white = false;
  // Searches an area for one pure white pixel, since where the strokes fall depends on the font;
  // both loops stop at the first hit.
  for (int x = 10; x < 50 && !white; ++x) {
    for (int y = 5; y < 28 && !white; ++y) white = At(painted, x, y) == QColor(255, 255, 255);
  }
  EXPECT_TRUE(white) << "the caption";
}

}  // namespace
