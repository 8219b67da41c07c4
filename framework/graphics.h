#pragma once
// Drawing: a Graphics is a drawing surface (a canvas being painted, or a picture); a Picture
// is an image in memory. Text sizes are in pixels, as the window's layout measures them.

#include <memory>
#include <string>
#include <string_view>

#include "framework/core/types.h"

class QPainter;
class QImage;
class Picture;

class Graphics {
 public:
  // Draws through painter, which the caller owns and keeps active while this object is used.
  Graphics(QPainter* painter, Integer width, Integer height);
  ~Graphics();
  Graphics(const Graphics&) = delete;
  Graphics& operator=(const Graphics&) = delete;

  Color ForeColor{0, 0, 0};
  std::string TextFont = "System";
  Integer TextSize = 0;  // 0 is the system's size
  bool Bold = false;
  bool Italic = false;
  bool Underline = false;
  Integer PenWidth = 1;
  Integer PenHeight = 1;
  // Only one renderer exists here; kept so that drawing code reads as it was written.
  bool UseOldRenderer = false;

  Integer Width() const { return width_; }
  Integer Height() const { return height_; }

  // Draws text with its baseline at y; each CR, LF or CRLF starts a new line at x.
  void DrawString(std::string_view text, Integer x, Integer y);
  void FillRect(Integer x, Integer y, Integer width, Integer height);
  void FillOval(Integer x, Integer y, Integer width, Integer height);
  // Draws the whole picture at its natural size; a null picture draws nothing.
  void DrawPicture(const std::shared_ptr<Picture>& picture, Integer x, Integer y);

 private:
  void applyFont() const;
  QPainter* painter_;
  Integer width_;
  Integer height_;
};

class Picture {
 public:
  explicit Picture(const QImage& image);
  ~Picture();
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;

  Integer Width() const;
  Integer Height() const;
  // A drawing surface on the picture, kept until the picture is drawn or released.
  Graphics& graphics();
  // The image, with any drawing on it finished first.
  const QImage& image();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// A new picture of the given size, transparent; nullptr when none can be made.
std::shared_ptr<Picture> NewPicture(Integer width, Integer height, Integer depth);

// The font family that a font name of the layout stands for on this machine.
std::string ResolveFontFamily(std::string_view name);
