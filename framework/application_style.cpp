/*
 * Puts a proxy over the application's widget style so that one costly icon is loaded late. When
 * asked for the toolbar extension icon without a style option, the proxy returns an icon whose
 * engine holds only the base style and the icon's number. The first call that needs pixels, sizes
 * or the name makes that engine fetch the real icon and keep it. Every other request goes straight
 * to the base style.
 */
#include "framework/application_style.h"

#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>

namespace {

// An icon of the base style, asked for at its first use. Saying whether it is null does
// not count as a use: the base style's standard icons are never null.
class DeferredStandardIcon : public QIconEngine {
 public:
  DeferredStandardIcon(const QStyle* style, QStyle::StandardPixmap which) : style_(style), which_(which) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    icon().paint(painter, rect, Qt::AlignCenter, mode, state);
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return icon().pixmap(size, mode, state);
  }
  QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
    return icon().pixmap(size, scale, mode, state);
  }
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return icon().actualSize(size, mode, state);
  }
  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
    return icon().availableSizes(mode, state);
  }
  QString iconName() override { return icon().name(); }
  bool isNull() override { return loaded_ && icon_.isNull(); }
  QString key() const override { return QStringLiteral("DeferredStandardIcon"); }
  // A copy carries the loaded flag and the icon along, so a copy made before the first use fetches
  // the icon for itself later.
  QIconEngine* clone() const override { return new DeferredStandardIcon(*this); }

 private:
  const QIcon& icon() {
    if (!loaded_) {
      // Set before the fetch, so the base style is asked once at most, even if it yields nothing.
      // If the style is already gone, the icon stays empty and isNull then says so.
      loaded_ = true;
      if (style_) icon_ = style_->standardIcon(which_);
    }
    return icon_;
  }

  // Becomes null when the style is destroyed, since an icon may outlive the style that made it.
  QPointer<const QStyle> style_;
  QStyle::StandardPixmap which_;
  bool loaded_ = false;
  QIcon icon_;
};

class ApplicationStyle : public QProxyStyle {
 public:
  explicit ApplicationStyle(QStyle* base) : QProxyStyle(base) {}

  QIcon standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const override {
    if (which == SP_ToolBarHorizontalExtensionButton && !option) {
      return QIcon(new DeferredStandardIcon(baseStyle(), which));
    }
    return QProxyStyle::standardIcon(which, option, widget);
  }
};

}  // namespace

QStyle* NewApplicationStyle(QStyle* base) { return new ApplicationStyle(base); }
