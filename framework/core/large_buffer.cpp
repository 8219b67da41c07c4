#include "framework/core/large_buffer.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>

#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace {

constexpr std::size_t kHugePage = std::size_t{2} << 20;

#if defined(__linux__)
std::size_t PageSize() {
  static const std::size_t size = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
  return size;
}

// A mapping of bytes (a multiple of kHugePage) aligned to kHugePage, or nullptr.
char* MapAligned(std::size_t bytes) {
  void* mapped = ::mmap(nullptr, bytes + kHugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (mapped == MAP_FAILED) return nullptr;
  auto* begin = static_cast<char*>(mapped);
  const auto address = reinterpret_cast<std::uintptr_t>(begin);
  char* aligned = begin + ((kHugePage - address % kHugePage) % kHugePage);
  if (aligned > begin) ::munmap(begin, static_cast<std::size_t>(aligned - begin));
  char* end = begin + bytes + kHugePage;
  if (end > aligned + bytes) ::munmap(aligned + bytes, static_cast<std::size_t>(end - (aligned + bytes)));
  ::madvise(aligned, bytes, MADV_HUGEPAGE);
  return aligned;
}
#endif

}  // namespace

LargeBuffer::LargeBuffer(std::size_t capacity) {
  if (capacity == 0) return;
#if defined(__linux__)
  if (capacity >= kHugePage) {
    const std::size_t rounded = (capacity + kHugePage - 1) / kHugePage * kHugePage;
    if (char* mapped = MapAligned(rounded)) {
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
  const std::size_t from = (used + page - 1) / page * page;
  if (from < capacity_) ::madvise(data_ + from, capacity_ - from, MADV_DONTNEED);
#else
  (void)used;
#endif
}
