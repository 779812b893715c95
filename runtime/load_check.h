// The check of a loaded object graph: LOAD keeps the units of every object as the file
// stores them (references as unit positions) and accepts the graph only when every reference
// names an object and every list and tree is a chain that its walks can finish.
#pragma once

#include <cstdint>
#include <vector>

namespace krolt {

// The object part of an object file as read: units[p] is unit p counted from the root, the
// flag byte cleared, size units in all (the units stay where LOAD read them); starts holds the
// position of each object's first unit, in order, and marks the check's notes of each unit.
struct LoadedUnits {
  const std::uint32_t* units = nullptr;
  std::uint32_t size = 0;
  std::vector<std::uint32_t> starts;
  std::vector<std::uint8_t> marks;
};

// True when the graph holds together: every reference names the first unit of an object; a
// value (an element, an arc's value, a name) never names a continuation block; each
// continuation block is named once, by the NEXT of a block of its own kind, and lies on the
// chain of a head; each block's count fits the block, the head's total is the sum of its
// chain's counts, and a list head's LASTFRAGMENT names the chain's last block (a list of one
// block may leave it NULL, as a generated program's constant list does).
bool GraphHoldsTogether(LoadedUnits& loaded);

}  // namespace krolt
