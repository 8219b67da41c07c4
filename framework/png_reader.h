#pragma once
// Reads PNG pictures with libpng itself. Qt's image reader loads every image-format plug-in
// it finds (and the libraries they need) before it decodes its first picture, whatever the
// format asked for; the application's pictures are PNG files or stored pixels, so it has no use
// for them.
// Private to the framework.

class QByteArray;
class QImage;

// The picture in premultiplied 32-bit ARGB, pixel for pixel as Qt's own PNG reader gives
// it; a null image for bytes that are no complete PNG.
QImage ReadPng(const QByteArray& bytes);
