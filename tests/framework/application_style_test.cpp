// The application's style defers the menu bar's overflow icon until it is drawn; drawn, it
// must be the standard style's own.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QProxyStyle>

namespace {

TEST(ApplicationStyle, TheDeferredIconIsTheStandardOne) {
  auto* style = qobject_cast<QProxyStyle*>(QApplication::style());
  ASSERT_NE(style, nullptr) << "the framework's start-up sets the style";
  const QIcon deferred = style->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
  const QIcon standard = style->baseStyle()->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
  ASSERT_FALSE(standard.isNull());
  EXPECT_FALSE(deferred.isNull());
  EXPECT_EQ(deferred.availableSizes(), standard.availableSizes());
  for (int size : {16, 24, 32}) {
    for (QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled}) {
      EXPECT_EQ(deferred.pixmap(size, mode).toImage(), standard.pixmap(size, mode).toImage()) << size;
    }
  }
  // Every other icon comes from the standard style as it is.
  EXPECT_EQ(style->standardIcon(QStyle::SP_ArrowUp).pixmap(16).toImage(),
            style->baseStyle()->standardIcon(QStyle::SP_ArrowUp).pixmap(16).toImage());
}

}  // namespace
