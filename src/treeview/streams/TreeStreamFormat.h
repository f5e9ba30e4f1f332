#pragma once

// The stored form of nodes. Integers are little-endian, text is UTF-16.
//
//   stream    six 16-bit units, the fourth of them the version; from version 2 a 32-bit count;
//             then the chunks of the top-level nodes. The clipboard carries only the chunks.
//   chunk     32-bit type, 32-bit size of what follows
//   Node      the chunks Base, User and Caption, in that order; unknown ones are skipped
//   Base      32-bit child count and height, 16-bit states (8-bit before version 2), align,
//             check state, check type, from version 2 four spare bytes; then the children's chunks

#include <array>
#include <cstdint>

#include "treeview/nodes/GridNode.h"

namespace quillix::grid {

inline constexpr std::uint16_t kStreamVersion = 2;

using StreamHeader = std::array<std::uint16_t, 6>;
inline constexpr StreamHeader kStreamHeader{0x2045, 'V', 'T', kStreamVersion, ' ', 0x2046};
inline constexpr std::size_t kVersionUnit = 3;
inline constexpr std::size_t kBlankUnit = 4;

enum class ChunkType : std::uint32_t { Node = 1, Base, Caption, User };
inline constexpr std::int64_t kChunkHeaderSize = 8;

// States that mean something only to the tree that set them.
inline constexpr TGridNodeStates kUnstoredStates{vsChecking, vsCutOrCopy, vsDeleting,
                                                 vsInitialUserData, vsHeightMeasured};

// Nodes are read and written by recursion, so their nesting has a limit.
inline constexpr int kMaxStreamDepth = 2000;

enum class StreamFault { WrongFormat, UnknownVersion, TooShort, MissingAnchor, BadNodeEnd };

// Raises ETreeGridError.
[[noreturn]] void RaiseStreamFault(StreamFault fault);

}  // namespace quillix::grid
