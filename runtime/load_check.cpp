// The check of a loaded object graph: references, continuation chains and counts.
#include "runtime/load_check.h"

#include <bit>
#include <cstddef>

#include "runtime/object.h"

namespace krolt {
namespace {

constexpr std::uint32_t kNextUnit = offsetof(ListHead, NEXT) / 4;
constexpr std::uint32_t kLastFragmentUnit = offsetof(ListHead, LASTFRAGMENT) / 4;
static_assert(offsetof(ListFragment, NEXT) / 4 == kNextUnit &&
              offsetof(TreeHead, NEXT) / 4 == kNextUnit &&
              offsetof(TreeFragment, NEXT) / 4 == kNextUnit);

std::uint8_t TypeAt(const LoadedUnits& loaded, std::uint32_t position) {
  return static_cast<std::uint8_t>(loaded.units[position] & 0xFF);
}

// What the check notes of each unit position, one bit each.
constexpr std::uint8_t kStart = 1;   // an object begins here
constexpr std::uint8_t kNamed = 2;   // a NEXT names this continuation block
constexpr std::uint8_t kWalked = 4;  // a head's chain reached this continuation block
// The kind of block that begins at a start, two bits, so that a reference is checked from
// the notes alone and not from its target's units.
constexpr std::uint8_t kKindBits = 3 << 3;
constexpr std::uint8_t kOtherKind = 0;
constexpr std::uint8_t kListHeadKind = 1 << 3;
constexpr std::uint8_t kListFragmentKind = 2 << 3;
constexpr std::uint8_t kTreeFragmentKind = 3 << 3;

std::uint8_t KindOf(std::uint8_t type) {
  switch (type) {
    case LISTMAIN:
      return kListHeadKind;
    case LISTFRAGMENT:
      return kListFragmentKind;
    case TREEFRAGMENT:
      return kTreeFragmentKind;
    default:
      return kOtherKind;
  }
}

bool IsContinuation(std::uint8_t type) {
  return type == LISTFRAGMENT || type == TREEFRAGMENT;
}

// The count of the block at position and the room it has.
struct BlockCount {
  std::uint32_t count;
  std::uint32_t room;
};

BlockCount CountOf(const LoadedUnits& loaded, std::uint32_t position) {
  std::uint32_t unit0 = loaded.units[position];
  switch (unit0 & 0xFF) {
    case LISTMAIN:
      return {unit0 >> 24, kHeadElements};
    case LISTFRAGMENT:
      return {(unit0 >> 16) & 0xFF, kFragmentElements};
    case TREEMAIN:
      return {(unit0 >> 16) & 0xFF, kHeadArcs};
    default:
      return {(unit0 >> 16) & 0xFF, kFragmentArcs};
  }
}

// The position a reference unit names; the unit holds an S-address code.
std::uint32_t Target(std::uint32_t unit) {
  return unit >> 8;
}

// Every reference names an object; values never name continuation blocks; each
// continuation block is named by exactly one NEXT of its own kind. Collects the heads of the
// lists and trees and counts the continuation blocks.
bool ReferencesHold(LoadedUnits& loaded, std::vector<std::uint32_t>& heads,
                    std::uint32_t& continuations) {
  std::vector<std::uint8_t>& marks = loaded.marks;
  std::uint32_t size = loaded.size;
  for (std::uint32_t p : loaded.starts) {
    std::uint8_t type = TypeAt(loaded, p);
    if (type == LISTMAIN || type == TREEMAIN) heads.push_back(p);
    if (IsContinuation(type)) ++continuations;
    const TypeEntry& entry = kTypeTable[type];
    for (std::uint32_t bits = entry.s_mask; bits != 0; bits &= bits - 1) {
      std::uint32_t j = static_cast<std::uint32_t>(std::countr_zero(bits));
      std::uint32_t unit = loaded.units[p + j];
      bool link = type <= TREEFRAGMENT && j == kNextUnit;
      if (!IsSAddress(unit)) {
        // A link is a block or NULL; a walk would take anything else for an address.
        if (link && unit != 0) return false;
        if (type == LISTMAIN && j == kLastFragmentUnit && unit != 0) return false;
        continue;
      }
      std::uint32_t target = Target(unit);
      if (target >= size) return false;
      std::uint8_t mark = marks[target];
      if ((mark & kStart) == 0) return false;
      std::uint8_t target_kind = mark & kKindBits;
      if (link) {
        std::uint8_t wanted = type <= LISTFRAGMENT ? kListFragmentKind : kTreeFragmentKind;
        if (target_kind != wanted || (mark & kNamed) != 0) return false;
        marks[target] = mark | kNamed;
      } else if (type == LISTMAIN && j == kLastFragmentUnit) {
        if (target_kind != kListHeadKind && target_kind != kListFragmentKind) return false;
      } else if (target_kind == kListFragmentKind || target_kind == kTreeFragmentKind) {
        return false;
      }
    }
  }
  return true;
}

// Walks the chain of the head at position: counts within their blocks, the total theirs
// sum, the last block where LASTFRAGMENT says. Marks the continuation blocks walked and
// counts them in walked.
bool ChainHolds(LoadedUnits& loaded, std::uint32_t head, std::uint32_t& walked) {
  std::int64_t sum = 0;
  std::uint32_t block = head;
  for (;;) {
    BlockCount count = CountOf(loaded, block);
    if (count.count > count.room) return false;
    sum += count.count;
    std::uint32_t next = loaded.units[block + kNextUnit];
    // A list block is never emptied: only the head of an empty list holds no element.
    if (TypeAt(loaded, block) <= LISTFRAGMENT && count.count == 0 && (block != head || next != 0)) {
      return false;
    }
    if (next == 0) break;
    block = Target(next);
    // Each block is named once, so a chain from a head meets no block twice; the mark keeps
    // the walk finite all the same.
    if ((loaded.marks[block] & kWalked) != 0) return false;
    loaded.marks[block] |= kWalked;
    ++walked;
  }
  if (static_cast<std::int32_t>(loaded.units[head + 1]) != sum) return false;
  if (TypeAt(loaded, head) == LISTMAIN) {
    std::uint32_t last = loaded.units[head + kLastFragmentUnit];
    if (last == 0) return block == head;
    return Target(last) == block;
  }
  return true;
}

}  // namespace

bool GraphHoldsTogether(LoadedUnits& loaded) {
  loaded.marks.assign(loaded.size, 0);
  for (std::uint32_t p : loaded.starts) loaded.marks[p] = kStart | KindOf(TypeAt(loaded, p));
  std::vector<std::uint32_t> heads;
  std::uint32_t continuations = 0;
  if (!ReferencesHold(loaded, heads, continuations)) return false;
  std::uint32_t walked = 0;
  for (std::uint32_t head : heads) {
    if (!ChainHolds(loaded, head, walked)) return false;
  }
  // A continuation block off every head's chain (a ring of blocks) is refused too.
  return walked == continuations;
}

}  // namespace krolt
