/*
 * Allocates, moves and frees one raw block that comes either from its own anonymous mapping or
 * from the heap. mapped_ records which, and freeing and trimming both branch on it, so a move must
 * carry it along with data_ and capacity_.
 */
#include "framework/core/large_buffer.h"

#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>

#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace {

#if defined(__linux__)
// Buffers from this size on are mapped on their own rather than taken from the heap.
constexpr std::size_t kMappedBytes = std::size_t{2} << 20;

std::size_t PageSize() {
  static const std::size_t size = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
  return size;
}

// An anonymous mapping of bytes, or nullptr.
char* Map(std::size_t bytes) {
  void* mapped = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  return mapped == MAP_FAILED ? nullptr : static_cast<char*>(mapped);
}
#endif

}  // namespace

LargeBuffer::LargeBuffer(std::size_t capacity) {
  if (capacity == 0) return;
#if defined(__linux__)
  if (capacity >= kMappedBytes) {
    // Whole pages are mapped, so capacity_ can exceed the request: with 4096-byte pages, 2097153
    // bytes become 2101248. If the mapping fails, the heap is tried below.
    const std::size_t rounded = (capacity + PageSize() - 1) / PageSize() * PageSize();
    if (char* mapped = Map(rounded)) {
      data_ = mapped;
      capacity_ = rounded;
      mapped_ = true;
      return;
    }
  }
#endif
  data_ = static_cast<char*>(std::malloc(capacity));
  if (!data_) throw std::bad_alloc();
  capacity_ = capacity;
}

// Leaves the fields as they were, so the caller must overwrite them or be ending the object's
// life.
void LargeBuffer::free() {
#if defined(__linux__)
  if (mapped_) {
    ::munmap(data_, capacity_);
    return;
  }
#endif
  std::free(data_);
}

LargeBuffer::~LargeBuffer() { free(); }

LargeBuffer::LargeBuffer(LargeBuffer&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)),
      capacity_(std::exchange(other.capacity_, 0)),
      mapped_(std::exchange(other.mapped_, false)) {}

LargeBuffer& LargeBuffer::operator=(LargeBuffer&& other) noexcept {
  if (this != &other) {
    free();
    data_ = std::exchange(other.data_, nullptr);
    capacity_ = std::exchange(other.capacity_, 0);
    mapped_ = std::exchange(other.mapped_, false);
  }
  return *this;
}

void LargeBuffer::release(std::size_t used) {
#if defined(__linux__)
  if (!mapped_ || used >= capacity_) return;
  const std::size_t page = PageSize();
  // Rounded up to keep the page holding the last used byte: with 4096-byte pages, used = 5000
  // discards from 8192 on. capacity_ stays the same.
  const std::size_t from = (used + page - 1) / page * page;
  if (from < capacity_) ::madvise(data_ + from, capacity_ - from, MADV_DONTNEED);
#else
  (void)used;
#endif
}
