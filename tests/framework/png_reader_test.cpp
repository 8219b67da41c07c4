// Pictures are read with libpng directly; they must come out as Qt's own reader gives them,
// whatever kind of PNG the file is, and bytes that are no whole PNG must give nothing.

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QImage>

#include "framework/png_reader.h"
#include "framework/resources.h"

namespace {

// The reference for ReadPng. QImage equality also compares the format, so the picture is brought
// to the premultiplied format that ReadPng returns.
QImage QtReading(const QByteArray& bytes) {
  return QImage::fromData(bytes, "PNG").convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// Encodes in memory. The format of the image decides which kind of PNG is written, which is how
// the rows below get their variety.
QByteArray PngOf(const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  EXPECT_TRUE(image.save(&buffer, "PNG"));
  return bytes;
}

// A picture with a gradient, a hard edge and a transparent corner, in the given format.
QImage Sample(QImage::Format format) {
  // The odd width matters for the one-bit row: 37 pixels need five bytes and leave three bits
  // unused at the end of each line.
  QImage image(37, 23, QImage::Format_ARGB32);
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const int alpha = (x < 6 && y < 4) ? 0 : (x > 30 ? 128 : 255);
      // The factors keep red and green in range, at most 36 * 7 = 252 and 22 * 11 = 242, while
      // blue has to be wrapped at 256.
      image.setPixel(x, y, qRgba(x * 7, y * 11, (x * y) % 256, alpha));
    }
  }
  return image.convertToFormat(format);
}

TEST(PngReader, ReadsEveryKindOfPngAsQtDoes) {
  struct Row {
    const char* name;
    QImage::Format format;
  };
  const Row rows[] = {
      {"RGB", QImage::Format_RGB32},
      {"RGBA", QImage::Format_ARGB32},
      {"palette with transparency", QImage::Format_Indexed8},
      {"one bit", QImage::Format_Mono},
      {"grey", QImage::Format_Grayscale8},
      {"16-bit grey", QImage::Format_Grayscale16},
      {"16-bit RGBA", QImage::Format_RGBA64},
  };
  for (const Row& row : rows) {
    const QByteArray bytes = PngOf(Sample(row.format));
    const QImage read = ReadPng(bytes);
    // Two null images compare equal, so a failure of both readers would otherwise pass as a match.
    ASSERT_FALSE(read.isNull()) << row.name;
    EXPECT_EQ(read.format(), QImage::Format_ARGB32_Premultiplied) << row.name;
    EXPECT_EQ(read, QtReading(bytes)) << row.name;
  }
}

TEST(PngReader, ReadsTheApplicationsPicturesAsQtDoes) {
  for (Integer id : {168, 169}) {
    QFile file(QString::fromStdString(ResourcesDirectory()) + QStringLiteral("/%1.png").arg(id));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << id;
    const QByteArray bytes = file.readAll();
    EXPECT_EQ(ReadPng(bytes), QtReading(bytes)) << id;
  }
}

TEST(PngReader, BytesThatAreNoWholePngGiveNothing) {
  const QByteArray whole = PngOf(Sample(QImage::Format_RGB32));
  QByteArray badChecksum = whole;
  // Offset 40 is past the 33 bytes of signature and header, which stay intact. XOR with a nonzero
  // value is certain to change the byte.
  badChecksum[40] = static_cast<char>(badChecksum[40] ^ 0x5a);
  const struct {
    const char* name;
    QByteArray bytes;
  } rows[] = {
      {"nothing", QByteArray()},
      {"signature alone", whole.left(8)},
      {"header alone", whole.left(33)},
      {"cut in the pixels", whole.left(whole.size() / 2)},
      {"damaged pixels", badChecksum},
      {"not a PNG", QByteArray("GIF89a............................")},
  };
  for (const auto& row : rows) EXPECT_TRUE(ReadPng(row.bytes).isNull()) << row.name;
}

}  // namespace
