// Pictures and sounds are found by resource ID; a missing one yields nothing, silently.

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QtEndian>

#include <cstdint>
#include <vector>

#include "framework/graphics.h"
#include "framework/resources.h"
#include "support/fake_platform.h"
#include "support/helpers.h"

namespace {

TEST(Resources, EveryIdTheProgramAsksForResolves) {
  for (Integer id : {168, 169, 170}) EXPECT_NE(AppResourceFork().GetPicture(id), nullptr) << id;
  for (Integer id : {168, 170, 172, 174}) EXPECT_NE(AppResourceFork().GetSound(id), nullptr) << id;
}

TEST(Resources, PicturesHaveTheirSizesAndPiecesReadByColour) {
  auto white = AppResourceFork().GetPicture(168);
  auto black = AppResourceFork().GetPicture(169);
  auto board = AppResourceFork().GetPicture(170);
  ASSERT_TRUE(white && black && board);
  EXPECT_EQ(white->Width(), 32);
  EXPECT_EQ(black->Height(), 32);
  EXPECT_EQ(board->Width(), 500);
  EXPECT_EQ(board->Height(), 400);
  EXPECT_GT(qGray(white->image().pixel(16, 16)), 200);
  EXPECT_LT(qGray(black->image().pixel(16, 16)), 60);
  // Transparent outside the disc, so the green square shows around the piece.
  EXPECT_EQ(qAlpha(white->image().pixel(0, 0)), 0);
  EXPECT_EQ(qAlpha(black->image().pixel(31, 31)), 0);
}

TEST(Resources, AMissingResourceYieldsNothing) {
  EXPECT_EQ(AppResourceFork().GetPicture(999), nullptr);
  EXPECT_EQ(AppResourceFork().GetSound(171), nullptr);
  QTemporaryDir empty;
  fake::SetResourcesDirectory(empty.path().toStdString());
  EXPECT_EQ(AppResourceFork().GetPicture(168), nullptr);
  EXPECT_EQ(AppResourceFork().GetSound(170), nullptr);
  fake::SetResourcesDirectory(std::nullopt);
}

// A picture stored as its pixels: "VPIX", width, height, then premultiplied ARGB, all 32-bit
// little-endian.
QByteArray PixFile(std::uint32_t width, std::uint32_t height, const std::vector<std::uint32_t>& pixels) {
  QByteArray bytes("VPIX");
  auto put = [&bytes](std::uint32_t value) {
    char le[4];
    qToLittleEndian(value, le);
    bytes.append(le, 4);
  };
  put(width);
  put(height);
  for (std::uint32_t pixel : pixels) put(pixel);
  return bytes;
}

class StoredPixels : public ::testing::Test {
 protected:
  void SetUp() override { fake::SetResourcesDirectory(folder_.path().toStdString()); }
  void TearDown() override { fake::SetResourcesDirectory(std::nullopt); }
  QString Write(Integer id, const char* extension, const QByteArray& bytes) {
    const QString path = folder_.path() + QStringLiteral("/%1.%2").arg(id).arg(QLatin1String(extension));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    return path;
  }

 private:
  QTemporaryDir folder_;
};

TEST_F(StoredPixels, AreReadAsStoredAndADrawingOnThemLeavesTheFileAlone) {
  // Opaque, translucent (premultiplied) and transparent pixels, in two rows.
  const std::vector<std::uint32_t> pixels = {0xff102030, 0x80402010, 0x00000000,
                                             0xffffffff, 0x40200000, 0xff000000};
  const QByteArray stored = PixFile(3, 2, pixels);
  const QString path = Write(500, "pix", stored);
  Write(500, "png", QByteArray("no PNG"));  // the stored pixels come first
  auto picture = AppResourceFork().GetPicture(500);
  ASSERT_NE(picture, nullptr);
  ASSERT_EQ(picture->Width(), 3);
  ASSERT_EQ(picture->Height(), 2);
  const QImage& image = picture->image();
  EXPECT_EQ(image.format(), QImage::Format_ARGB32_Premultiplied);
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 3; ++x) {
      EXPECT_EQ(reinterpret_cast<const std::uint32_t*>(image.constScanLine(y))[x], pixels[3 * y + x]) << x << "," << y;
    }
  }
  // The pixels are the file's own, mapped read-only: drawing on the picture must give it a
  // copy rather than write to the mapping (or fault on it).
  picture->graphics().ForeColor = {0, 0, 255};
  picture->graphics().FillRect(0, 0, 3, 2);
  EXPECT_EQ(picture->image().pixel(1, 1), qRgb(0, 0, 255));
  picture.reset();
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), stored);
}

TEST_F(StoredPixels, AFileOfAnyOtherSizeOrKindGivesNothing) {
  const QByteArray whole = PixFile(2, 2, {1, 2, 3, 4});
  QByteArray otherMagic = whole;
  otherMagic[0] = 'W';
  const struct {
    const char* name;
    QByteArray bytes;
  } rows[] = {
      {"empty", QByteArray()},
      {"header cut", whole.left(10)},
      {"header alone", whole.left(12)},
      {"a pixel short", whole.left(whole.size() - 4)},
      {"a byte over", whole + QByteArray(1, '\0')},
      {"no width", PixFile(0, 2, {})},
      {"sides too large", PixFile(70000, 70000, {})},
      {"a side one over the largest", PixFile(32768, 1, {})},
      {"other magic", otherMagic},
  };
  for (const auto& row : rows) {
    Write(501, "pix", row.bytes);
    EXPECT_EQ(AppResourceFork().GetPicture(501), nullptr) << row.name;
  }
}

TEST(Resources, PlayingWithoutAnAudioDeviceIsSilentAndRecorded) {
  fake::ClearRecords();
  auto flip = AppResourceFork().GetSound(170);
  ASSERT_NE(flip, nullptr);
  flip->Play();
  flip->Play();
  EXPECT_EQ(fake::PlayedSounds(), (std::vector<Integer>{170, 170}));
}

// The audio module is found beside the executable and plays a sound again, stops it and
// lets it go without a device, and at exit after the backend, as the sound caches do.
TEST(Resources, SoundsPlayThroughTheAudioModule) {
  ASSERT_TRUE(support::LoadAudioModule());
  fake::ClearRecords();
  static std::shared_ptr<Sound> kept = AppResourceFork().GetSound(174);
  auto flip = AppResourceFork().GetSound(170);
  ASSERT_TRUE(kept && flip);
  kept->Play();
  flip->Play();
  support::RunEventLoopUntil([] { return false; }, 1200);
  flip->Play();
  flip->Stop();
  flip.reset();
  kept->Play();
  EXPECT_EQ(fake::PlayedSounds(), (std::vector<Integer>{174, 170, 170, 174}));
}

}  // namespace
