#include "framework/core/large_buffer.h"

#include <cstdlib>
#include <new>
#include <utility>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace {
constexpr std::size_t kHugePage = std::size_t{2} << 20;
}

LargeBuffer::LargeBuffer(std::size_t capacity) {
  if (capacity == 0) return;
  if (capacity >= kHugePage) {
    const std::size_t rounded = (capacity + kHugePage - 1) / kHugePage * kHugePage;
    data_ = static_cast<char*>(std::aligned_alloc(kHugePage, rounded));
    if (data_) {
      capacity_ = rounded;
#if defined(__linux__) && defined(MADV_HUGEPAGE)
      ::madvise(data_, rounded, MADV_HUGEPAGE);
#endif
      return;
    }
  }
  data_ = static_cast<char*>(std::malloc(capacity));
  if (!data_) throw std::bad_alloc();
  capacity_ = capacity;
}

LargeBuffer::~LargeBuffer() { std::free(data_); }

LargeBuffer::LargeBuffer(LargeBuffer&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)), capacity_(std::exchange(other.capacity_, 0)) {}

LargeBuffer& LargeBuffer::operator=(LargeBuffer&& other) noexcept {
  if (this != &other) {
    std::free(data_);
    data_ = std::exchange(other.data_, nullptr);
    capacity_ = std::exchange(other.capacity_, 0);
  }
  return *this;
}
