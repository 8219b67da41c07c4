#pragma once
// Work split over a few threads for the large reads a record file brings (its bytes read,
// checked, and the memory that will hold them faulted in): one thread alone spends longer on
// 100 MB than a user should wait.

#include <cstddef>
#include <functional>
#include <vector>

// The number of parts worth splitting work of this many bytes into (at least 1): one per
// few megabytes, at most one per core and at most 12.
std::size_t ParallelParts(std::size_t bytes);

// Where part (0 to parts) of work over total items starts: parts of equal size but the last,
// which takes the rest; PartStart(total, parts, parts) is total.
inline std::size_t PartStart(std::size_t total, std::size_t parts, std::size_t part) {
  return part >= parts ? total : total / parts * part;
}

// Where a text of this many bytes is cut into ParallelParts(bytes) parts: the starts of all
// parts but the first, ascending; none for a text read whole.
std::vector<std::size_t> ParallelCuts(std::size_t bytes);

// Runs part(0) ... part(parts - 1), each on its own thread but part(0), which runs on the
// caller's; returns once all have. Where no thread can be started the parts run here, one
// after another. part must not throw.
void RunInParallel(std::size_t parts, const std::function<void(std::size_t)>& part);
