/*
 * Draws text, shapes and pictures through a QPainter, and holds pictures in memory that can be
 * drawn on and then drawn elsewhere. A Graphics borrows its painter and, given a null one, draws
 * nothing. A Picture makes its own painter and Graphics when graphics() is first called, and
 * image() ends both before the pixels are read. DrawPicture goes through image(), so drawing a
 * picture also closes the surface open on it.
 */
#include "framework/graphics.h"

#include <QFontDatabase>
#include <QImage>
#include <QPainter>

#include "framework/qt_text.h"

// The family list is read once, at the first call, so a font registered after that is not found
// here. Names without a rule pass through unchecked, and a name whose candidates are all absent
// comes back as it was given.
std::string ResolveFontFamily(std::string_view name) {
  // The layout names fonts of the system it was drawn on; these stand in for them here.
  static const auto available = QFontDatabase::families();
  auto pick = [](std::initializer_list<const char*> candidates) -> std::string {
    for (const char* family : candidates) {
      if (available.contains(QString::fromUtf8(family))) return family;
    }
    return {};
  };
  std::string resolved;
  if (name == "ヒラギノ丸ゴ Pro W4") {
    resolved = pick({"MotoyaLMaru", "M+ 1c", "IPAPGothic", "IPAGothic"});
  } else if (name == "Osaka" || name == "System" || name.empty()) {
    resolved = pick({"IPAPGothic", "IPAGothic"});
  } else {
    resolved = std::string(name);
  }
  return resolved.empty() ? std::string(name) : resolved;
}

Graphics::Graphics(QPainter* painter, Integer width, Integer height)
    : painter_(painter), width_(width), height_(height) {}

Graphics::~Graphics() = default;

void Graphics::applyFont() const {
  painter_->setFont(layoutFont(TextFont, TextSize, Bold, Italic, Underline));
  painter_->setPen(QColor(ForeColor.red, ForeColor.green, ForeColor.blue));
}

void Graphics::DrawString(std::string_view text, Integer x, Integer y) {
  if (!painter_ || text.empty()) return;
  applyFont();
  const int lineSpacing = painter_->fontMetrics().lineSpacing();
  int baseline = y;
  std::size_t start = 0;
  // Equality lets a text that ends in a line end take one last pass with an empty line, which
  // draws nothing. With y 20 and a line spacing of 16, "a\r\nb" puts a at 20 and b at 36.
  while (start <= text.size()) {
    std::size_t end = text.find_first_of("\r\n", start);
    std::string_view line = text.substr(start, end == std::string_view::npos ? text.npos : end - start);
    if (!line.empty()) painter_->drawText(x, baseline, toQString(line));
    if (end == std::string_view::npos) break;
    start = end + 1;
    if (text[end] == '\r' && start < text.size() && text[start] == '\n') ++start;
    baseline += lineSpacing;
  }
}

void Graphics::FillRect(Integer x, Integer y, Integer width, Integer height) {
  if (!painter_) return;
  painter_->fillRect(x, y, width, height, QColor(ForeColor.red, ForeColor.green, ForeColor.blue));
}

void Graphics::FillOval(Integer x, Integer y, Integer width, Integer height) {
  if (!painter_) return;
  // Saved and restored so that the pen, brush and antialiasing set here do not carry over to later
  // drawing.
  painter_->save();
  painter_->setRenderHint(QPainter::Antialiasing, true);
  painter_->setPen(Qt::NoPen);
  painter_->setBrush(QColor(ForeColor.red, ForeColor.green, ForeColor.blue));
  painter_->drawEllipse(QRectF(x, y, width, height));
  painter_->restore();
}

void Graphics::DrawPicture(const std::shared_ptr<Picture>& picture, Integer x, Integer y) {
  if (!painter_ || !picture) return;
  painter_->drawImage(x, y, picture->image());
}

// The order matters: members are destroyed last to first, so the Graphics goes before its painter
// and the painter before the image it paints on.
struct Picture::Impl {
  QImage image;
  std::unique_ptr<QPainter> painter;
  std::unique_ptr<Graphics> graphics;
};

Picture::Picture(const QImage& image) : impl_(std::make_unique<Impl>()) {
  impl_->image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

Picture::~Picture() {
  impl_->graphics.reset();
  impl_->painter.reset();
}

Integer Picture::Width() const { return impl_->image.width(); }
Integer Picture::Height() const { return impl_->image.height(); }

// The reference is valid only until image() runs. The next call returns a new Graphics with colour
// and font back at their defaults.
Graphics& Picture::graphics() {
  if (!impl_->graphics) {
    impl_->painter = std::make_unique<QPainter>(&impl_->image);
    impl_->graphics = std::make_unique<Graphics>(impl_->painter.get(), Width(), Height());
  }
  return *impl_->graphics;
}

const QImage& Picture::image() {
  if (impl_->painter) {
    // Finish what was drawn on the picture before it is read; a later graphics() call
    // starts a new surface that keeps the drawing.
    impl_->graphics.reset();
    impl_->painter->end();
    impl_->painter.reset();
  }
  return impl_->image;
}

std::shared_ptr<Picture> NewPicture(Integer width, Integer height, Integer depth) {
  if (width <= 0 || height <= 0 || width > 32767 || height > 32767) return nullptr;
  (void)depth;  // every picture here has 32 bits per pixel
  QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
  if (image.isNull()) return nullptr;
  // A new QImage has uninitialised pixels.
  image.fill(Qt::transparent);
  return std::make_shared<Picture>(image);
}
