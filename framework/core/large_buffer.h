#pragma once
// A byte buffer for many megabytes: uninitialised, and on Linux mapped whole, so that its
// unused end can be given back. It is not advised for 2 MiB pages: where memory is fragmented
// the kernel compacts it on the first touch of each such page, which made a first large read
// take twice as long as later ones; the readers fault small pages on several threads instead.

#include <cstddef>

class LargeBuffer {
 public:
  LargeBuffer() = default;
  explicit LargeBuffer(std::size_t capacity);
  ~LargeBuffer();
  LargeBuffer(LargeBuffer&& other) noexcept;
  LargeBuffer& operator=(LargeBuffer&& other) noexcept;
  LargeBuffer(const LargeBuffer&) = delete;
  LargeBuffer& operator=(const LargeBuffer&) = delete;

  char* data() { return data_; }
  const char* data() const { return data_; }
  std::size_t capacity() const { return capacity_; }

  // Gives the memory past the first used bytes back to the system; the bytes there read as
  // unspecified (a later write faults them in again).
  void release(std::size_t used);

 private:
  char* data_ = nullptr;
  std::size_t capacity_ = 0;
  bool mapped_ = false;
  void free();
};
