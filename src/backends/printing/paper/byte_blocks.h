#pragma once
// Sixteen bytes at a time, for the scans over a report's printed bytes and the
// lines made of them: a block is loaded and stored whole, compared byte by byte
// in one step, and the bytes that matched are found from the comparison's flags.
// The compiler's vector types make one vector instruction of each step where the
// processor has them, and plain words elsewhere.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace zg {

constexpr std::size_t BLOCK_BYTES = 16;
using ByteBlock = unsigned char __attribute__((vector_size(BLOCK_BYTES)));
// A comparison's result: each byte all ones where it held, else zero.
using BlockFlags = signed char __attribute__((vector_size(BLOCK_BYTES)));

inline ByteBlock LoadBlock(const char* at) {
  ByteBlock block;
  std::memcpy(&block, at, BLOCK_BYTES);
  return block;
}

inline void StoreBlock(char* at, ByteBlock block) { std::memcpy(at, &block, BLOCK_BYTES); }

// The block with every byte the given one, to compare a block with.
inline ByteBlock EveryByte(char byte) { return ByteBlock{} + static_cast<unsigned char>(byte); }

inline bool AnyFlagged(BlockFlags flags) {
  std::uint64_t halves[2];
  std::memcpy(halves, &flags, BLOCK_BYTES);
  return (halves[0] | halves[1]) != 0;
}

// The first flagged byte of the block, or BLOCK_BYTES when none is.
inline std::size_t FirstFlagged(BlockFlags flags) {
  if constexpr (std::endian::native == std::endian::little) {
    std::uint64_t halves[2];
    std::memcpy(halves, &flags, BLOCK_BYTES);
    constexpr std::size_t HALF = BLOCK_BYTES / 2;
    constexpr std::size_t BYTE_BITS = 8;
    if (halves[0] != 0) return static_cast<std::size_t>(std::countr_zero(halves[0])) / BYTE_BITS;
    if (halves[1] != 0)
      return HALF + static_cast<std::size_t>(std::countr_zero(halves[1])) / BYTE_BITS;
    return BLOCK_BYTES;
  } else {
    std::size_t at = 0;
    while (at < BLOCK_BYTES && flags[at] == 0) ++at;
    return at;
  }
}

}  // namespace zg
