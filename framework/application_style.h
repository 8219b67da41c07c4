#pragma once
// The application's widget style: the style Qt picks, through a proxy that defers one icon.
// Private to the framework.

class QStyle;

// A style over the style of that name (the one QApplication chose), owning it. Every menu
// bar asks its style for the icon of the button that shows the items that do not fit; the
// standard style reads that icon from an image file, and Qt's first image file loads every
// image-format plug-in there is. The icon is read here only when it is first drawn, which it
// never is while the menu bar is wide enough for its menus.
QStyle* NewApplicationStyle(QStyle* base);
