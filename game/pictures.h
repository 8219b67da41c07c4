#pragma once
// The application's pictures, each fetched once by resource ID and kept; a missing one is
// looked for again at every call.
#include <memory>

class Picture;

std::shared_ptr<Picture> reversi1();      // white piece, 168
std::shared_ptr<Picture> reversi2();      // black piece, 169
std::shared_ptr<Picture> reversiBack1();  // board background, 170
