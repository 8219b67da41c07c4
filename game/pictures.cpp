#include "game/pictures.h"

#include "framework/core/types.h"
#include "framework/graphics.h"
#include "framework/resources.h"

namespace {

// A picture found once is kept for the life of the process; a missing one stays null in the
// cache and is looked for again at the next call.
std::shared_ptr<Picture> CachedPicture(std::shared_ptr<Picture>& cache, Integer resourceId) {
  if (!cache) cache = AppResourceFork().GetPicture(resourceId);
  return cache;
}

}  // namespace

std::shared_ptr<Picture> reversi1() {
  static std::shared_ptr<Picture> _permapic;
  return CachedPicture(_permapic, 168);
}

std::shared_ptr<Picture> reversi2() {
  static std::shared_ptr<Picture> _permapic;
  return CachedPicture(_permapic, 169);
}

std::shared_ptr<Picture> reversiBack1() {
  static std::shared_ptr<Picture> _permapic;
  return CachedPicture(_permapic, 170);
}
