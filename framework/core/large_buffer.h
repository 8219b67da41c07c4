#pragma once
// A byte buffer for many megabytes: uninitialised, and on Linux mapped whole, aligned to and
// advised for 2 MiB pages, so that filling it costs one page fault per 2 MiB instead of per
// 4 KiB; its unused end can be given back.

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
