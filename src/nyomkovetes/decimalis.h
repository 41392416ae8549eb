// Decimal numbers written straight into a buffer, faster than any stream or
// std::to_chars: the trace has a number or three on every line, and the
// explanation sentences as many in each.
#pragma once

#include <bit>
#include <charconv>
#include <cstdint>
#include <cstring>

namespace szk::decimalis {

constexpr char kKetJegy[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// Decimal digits of v.
inline int Jegyek(std::uint32_t v) {
  constexpr std::uint32_t kHatvany[] = {0,      10,      100,      1000,      10000,
                                        100000, 1000000, 10000000, 100000000, 1000000000};
  // About log10 from the bit width, corrected by one comparison.
  const int t = (std::bit_width(v | 1) * 1233) >> 12;
  return t + 1 - (v < kHatvany[t]);
}

// The eight decimal digits of v < 10^8 as ASCII, most significant in the
// lowest byte: each step splits every lane into quotient and remainder by a
// multiplication, all lanes at once.
inline std::uint64_t NyolcJegy(std::uint32_t v) {
  const std::uint64_t x = (v / 10000) | (std::uint64_t{v % 10000} << 32);
  const std::uint64_t y = ((x * 10486) >> 20) & 0x0000007F0000007F;  // lane / 100
  const std::uint64_t w = y | ((x - y * 100) << 16);
  const std::uint64_t u = ((w * 103) >> 10) & 0x000F000F000F000F;    // lane / 10
  return (u | ((w - u * 10) << 8)) + 0x3030303030303030;
}

// v in decimal at p; returns the end. Writes up to 8 bytes past the end.
inline char* Decimalis(char* p, std::uint32_t v) {
  if constexpr (std::endian::native != std::endian::little)
    return std::to_chars(p, p + 10, v).ptr;  // the lanes are laid out little-endian
  if (v < 100000000) {
    const int n = Jegyek(v);
    const std::uint64_t jegyek = NyolcJegy(v) >> (8 * (8 - n));
    std::memcpy(p, &jegyek, 8);
    return p + n;
  }
  const std::uint32_t felso = v / 100000000;  // 1..42
  if (felso >= 10) {
    std::memcpy(p, kKetJegy + felso * 2, 2);
    p += 2;
  } else {
    *p++ = static_cast<char>('0' + felso);
  }
  const std::uint64_t jegyek = NyolcJegy(v % 100000000);
  std::memcpy(p, &jegyek, 8);
  return p + 8;
}

// v in decimal at p; returns the end. Writes up to 8 bytes past the end,
// and 20 at most before it.
inline char* Szam(char* p, std::int64_t v) {
  if (v >= 0 && v <= 0xFFFFFFFF) return Decimalis(p, static_cast<std::uint32_t>(v));
  return std::to_chars(p, p + 20, v).ptr;
}

}  // namespace szk::decimalis
