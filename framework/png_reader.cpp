/*
 * Decodes PNG bytes held in memory into a premultiplied 32-bit image through libpng. ReadPng owns
 * the image and the row pointers, decode has libpng write straight into the image's scan lines,
 * and any error jumps back to decode's setjmp, which leaves the image null.
 */
#include "framework/png_reader.h"

#include <png.h>

#include <QByteArray>
#include <QImage>
#include <csetjmp>
#include <cstring>
#include <vector>

namespace {

struct Source {
  const png_byte* bytes;
  std::size_t size;
  std::size_t at;
};

void readFromSource(png_structp png, png_bytep out, png_size_t length) {
  auto* source = static_cast<Source*>(png_get_io_ptr(png));
  // Comparing with what is left avoids overflow in at + length, as at never passes size. With size
  // 100 and at 90, a request for 20 exceeds the 10 left and fails.
  if (length > source->size - source->at) png_error(png, "truncated");
  std::memcpy(out, source->bytes + source->at, length);
  source->at += length;
}

// libpng reports through longjmp; a failure reaches the setjmp in decode.
void ignoreWarning(png_structp, png_const_charp) {}
// libpng requires that an error handler does not return; the jump lands in decode with setjmp
// yielding 1.
void raiseError(png_structp png, png_const_charp) { png_longjmp(png, 1); }

// Decodes into image, which stays null on failure. Nothing with a destructor lives in this
// frame across the setjmp but what the caller owns.
void decode(const QByteArray& bytes, QImage& image, std::vector<png_bytep>& rows) {
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, raiseError, ignoreWarning);
  if (!png) return;
  png_infop info = png_create_info_struct(png);
  // Without an info struct the test ends before setjmp, and the same cleanup serves both cases.
  // The jump target must be set before the first read, since every later call may raise an error.
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
    image = QImage();
    return;
  }
  Source source{reinterpret_cast<const png_byte*>(bytes.constData()), static_cast<std::size_t>(bytes.size()), 0};
  png_set_read_fn(png, &source, readFromSource);
  png_read_info(png, info);
  png_uint_32 width = 0, height = 0;
  int depth = 0, colour = 0, interlace = 0;
  png_get_IHDR(png, info, &width, &height, &depth, &colour, &interlace, nullptr, nullptr);
  const bool transparent = (colour & PNG_COLOR_MASK_ALPHA) || png_get_valid(png, info, PNG_INFO_tRNS);
  // Everything becomes 8-bit BGRA, which is QImage's 32-bit layout on this byte order.
  if (depth == 16) png_set_scale_16(png);
  if (colour == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
  if (colour == PNG_COLOR_TYPE_GRAY && depth < 8) png_set_expand_gray_1_2_4_to_8(png);
  if (png_get_valid(png, info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(png);
  if (colour == PNG_COLOR_TYPE_GRAY || colour == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
  png_set_bgr(png);
  // The opaque fourth byte is added only to rows without alpha; those with alpha are four bytes a
  // pixel already.
  png_set_filler(png, 0xff, PNG_FILLER_AFTER);
  if (interlace != PNG_INTERLACE_NONE) png_set_interlace_handling(png);
  // Must follow all the transform settings: it brings the row size up to date for the check below,
  // so a 10-pixel row must now be 40 bytes.
  png_read_update_info(png, info);
  if (png_get_rowbytes(png, info) != static_cast<png_size_t>(width) * 4) png_error(png, "unexpected layout");
  image = QImage(static_cast<int>(width), static_cast<int>(height),
                 transparent ? QImage::Format_ARGB32 : QImage::Format_RGB32);
  if (image.isNull()) png_error(png, "too large");
  rows.resize(height);
  for (png_uint_32 y = 0; y < height; ++y) rows[y] = image.scanLine(static_cast<int>(y));
  png_read_image(png, rows.data());
  // Reads on to the end chunk, so a file cut off after its pixels also fails and the image is
  // reset.
  png_read_end(png, nullptr);
  png_destroy_read_struct(&png, &info, nullptr);
}

}  // namespace

QImage ReadPng(const QByteArray& bytes) {
  QImage image;
  std::vector<png_bytep> rows;
  decode(bytes, image, rows);
  if (image.isNull()) return image;
  // In place: nothing else holds the pixels.
  return std::move(image).convertToFormat(QImage::Format_ARGB32_Premultiplied);
}
