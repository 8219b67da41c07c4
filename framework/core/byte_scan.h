#pragma once
// Finding a byte, or the first of two, in text split a million times (the lines of a record
// file and their fields): the lines are short, so the scan runs inline on 16 bytes at a time
// rather than calling out once per field.

#include <cstddef>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// The index of the first byte at or after from in [0, size) that equals a or b; size when
// there is none.
inline std::size_t FindEitherByte(const char* text, std::size_t from, std::size_t size, char a, char b) {
#if defined(__SSE2__)
  const __m128i wantA = _mm_set1_epi8(a);
  const __m128i wantB = _mm_set1_epi8(b);
  for (; from + 16 <= size; from += 16) {
    const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + from));
    const int found = _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(block, wantA), _mm_cmpeq_epi8(block, wantB)));
    if (found) return from + static_cast<std::size_t>(__builtin_ctz(static_cast<unsigned>(found)));
  }
#endif
  for (; from < size; ++from) {
    if (text[from] == a || text[from] == b) return from;
  }
  return size;
}

// The index of the first byte at or after from in [0, size) that equals c; size when none.
inline std::size_t FindByte(const char* text, std::size_t from, std::size_t size, char c) {
  return FindEitherByte(text, from, size, c, c);
}

// The positions of the first count bytes equal to c in [0, size), into found; returns how
// many there are (at most count). One pass over the text, 16 bytes at a time.
inline std::size_t FindBytes(const char* text, std::size_t size, char c, std::size_t* found, std::size_t count) {
  std::size_t n = 0;
  std::size_t at = 0;
  if (count == 0) return 0;
#if defined(__SSE2__)
  const __m128i want = _mm_set1_epi8(c);
  for (; at + 16 <= size; at += 16) {
    const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + at));
    auto mask = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(block, want)));
    while (mask) {
      found[n++] = at + static_cast<std::size_t>(__builtin_ctz(mask));
      if (n == count) return n;
      mask &= mask - 1;
    }
  }
#endif
  for (; at < size; ++at) {
    if (text[at] == c) {
      found[n++] = at;
      if (n == count) return n;
    }
  }
  return n;
}
