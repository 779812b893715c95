// The check of a loaded object graph: LOAD keeps the units of every object as the file
// stores them (references as unit positions) and accepts the graph only when every reference
// names an object and every list and tree is a chain that its walks can finish.
#pragma once

#include <cstdint>

#include "runtime/object.h"

namespace krolt {

// What the check notes of each unit position, one byte each.
constexpr std::uint8_t kStartNote = 1;  // an object begins here
constexpr std::uint8_t kNamedNote = 2;  // a NEXT names this continuation block
// The kind of block that begins at a start, two bits, so that a reference is checked from
// the notes alone and not from its target's units.
constexpr std::uint8_t kKindNotes = 3 << 3;
constexpr std::uint8_t kListHeadNote = 1 << 3;
constexpr std::uint8_t kListFragmentNote = 2 << 3;
constexpr std::uint8_t kTreeFragmentNote = 3 << 3;
constexpr std::uint8_t kFragmentNote = 2 << 3;  // set in the kinds of continuation blocks

// The note of the start of an object of type.
constexpr std::uint8_t StartNote(std::uint32_t type) {
  switch (type) {
    case LISTMAIN:
      return kStartNote | kListHeadNote;
    case LISTFRAGMENT:
      return kStartNote | kListFragmentNote;
    case TREEFRAGMENT:
      return kStartNote | kTreeFragmentNote;
    default:
      return kStartNote;
  }
}

// The object part of a file as read: units[p] is unit p counted from the root, the flag byte
// of each object's first unit cleared, size units in all (the units stay where LOAD read
// them, one object after the other). marks holds size + 2 notes, zero but at the start of
// each object, where the reader has put StartNote of its type; blocks holds the positions of
// the list and tree blocks in order, block_count of them (only blocks hold references).
struct LoadedUnits {
  const std::uint32_t* units = nullptr;
  std::uint32_t size = 0;
  std::uint8_t* marks = nullptr;
  const std::uint32_t* blocks = nullptr;
  std::uint32_t block_count = 0;
};

// True when the graph holds together: every reference names the first unit of an object; a
// value (an element, an arc's value, a name) never names a continuation block; each
// continuation block is named once, by the NEXT of a block of its own kind, and lies on the
// chain of a head; each block's count fits the block, the head's total is the sum of its
// chain's counts, and a list head's LASTFRAGMENT names the chain's last block (a list of one
// block may leave it NULL, as a generated program's constant list does). Changes the notes.
bool GraphHoldsTogether(const LoadedUnits& loaded);

}  // namespace krolt
