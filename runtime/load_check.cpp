// The check of a loaded object graph: references, continuation chains and counts.
#include "runtime/load_check.h"

#include <array>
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
constexpr std::uint8_t kFragmentBit = 2 << 3;  // set in the kinds of continuation blocks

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

// The units of a type that hold values (elements, arcs' values, names): its S-units but a
// block's NEXT and a list head's LASTFRAGMENT.
constexpr std::uint32_t ValueMask(std::uint32_t type) {
  std::uint32_t mask = kTypeTable[type].s_mask;
  if (type <= TREEFRAGMENT) mask &= ~(std::uint32_t{1} << kNextUnit);
  if (type == LISTMAIN) mask &= ~(std::uint32_t{1} << kLastFragmentUnit);
  return mask;
}

// The note a value unit leads to: its target's; for a unit that is no reference the note at
// position size, which passes; for a reference past the units the one after, which fails.
std::uint8_t ValueNote(const std::uint8_t* marks, std::uint32_t size, std::uint32_t unit) {
  std::uint32_t target = Target(unit);
  std::uint32_t at = target < size ? target : size + 1;
  return marks[IsSAddress(unit) ? at : size];
}

// The link of a block at p (its NEXT) is NULL or names a continuation block of the wanted
// kind that no other link names; it marks that block named.
bool LinkHolds(LoadedUnits& loaded, std::uint32_t p, std::uint8_t wanted) {
  std::uint32_t unit = loaded.units[p + kNextUnit];
  // A link is a block or NULL; a walk would take anything else for an address.
  if (!IsSAddress(unit)) return unit == 0;
  std::uint32_t target = Target(unit);
  if (target >= loaded.size) return false;
  std::uint8_t mark = loaded.marks[target];
  if ((mark & kStart) == 0 || (mark & kKindBits) != wanted || (mark & kNamed) != 0) return false;
  loaded.marks[target] = mark | kNamed;
  return true;
}

// A list head's LASTFRAGMENT at p is NULL or names a list block.
bool LastFragmentHolds(const LoadedUnits& loaded, std::uint32_t p) {
  std::uint32_t unit = loaded.units[p + kLastFragmentUnit];
  if (!IsSAddress(unit)) return unit == 0;
  std::uint32_t target = Target(unit);
  if (target >= loaded.size) return false;
  std::uint8_t mark = loaded.marks[target];
  std::uint8_t kind = mark & kKindBits;
  return (mark & kStart) != 0 && (kind == kListHeadKind || kind == kListFragmentKind);
}

// Every reference names an object; values never name continuation blocks; each
// continuation block is named by exactly one NEXT of its own kind. Collects the heads of the
// lists and trees and counts the continuation blocks.
bool ReferencesHold(LoadedUnits& loaded, std::vector<std::uint32_t>& heads,
                    std::uint32_t& continuations) {
  static constexpr auto kValueMasks = [] {
    std::array<std::uint16_t, kLastDescriptorType + 1> masks{};
    for (std::uint32_t type = 0; type <= kLastDescriptorType; ++type) {
      masks[type] = static_cast<std::uint16_t>(ValueMask(type));
    }
    return masks;
  }();
  const std::uint8_t* marks = loaded.marks.data();
  std::uint32_t size = loaded.size;
  bool values_hold = true;
  for (std::uint32_t p : loaded.starts) {
    std::uint8_t type = TypeAt(loaded, p);
    const std::uint32_t* units = loaded.units + p;
    for (std::uint32_t bits = kValueMasks[type]; bits != 0; bits &= bits - 1) {
      std::uint8_t note = ValueNote(marks, size, units[std::countr_zero(bits)]);
      values_hold &= (note & (kStart | kFragmentBit)) == kStart;
    }
    if (type > TREEFRAGMENT) continue;
    if (type == LISTMAIN || type == TREEMAIN) heads.push_back(p);
    if (IsContinuation(type)) ++continuations;
    if (!LinkHolds(loaded, p, type <= LISTFRAGMENT ? kListFragmentKind : kTreeFragmentKind)) {
      return false;
    }
    if (type == LISTMAIN && !LastFragmentHolds(loaded, p)) return false;
  }
  return values_hold;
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
  // Two notes more, for the units that are no reference and the references past the units.
  loaded.marks.assign(std::size_t{loaded.size} + 2, 0);
  loaded.marks[loaded.size] = kStart;
  for (std::uint32_t p : loaded.starts) loaded.marks[p] = kStart | KindOf(TypeAt(loaded, p));
  std::vector<std::uint32_t> heads;
  heads.reserve(loaded.starts.size());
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
