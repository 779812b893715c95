// The check of a loaded object graph: references, continuation chains and counts, in one
// pass over the objects in the order they were read.
#include "runtime/load_check.h"

#include <array>
#include <bit>
#include <cstddef>

namespace krolt {
namespace {

constexpr std::uint32_t kNextUnit = offsetof(ListHead, NEXT) / 4;
constexpr std::uint32_t kLastFragmentUnit = offsetof(ListHead, LASTFRAGMENT) / 4;
static_assert(offsetof(ListFragment, NEXT) / 4 == kNextUnit &&
              offsetof(TreeHead, NEXT) / 4 == kNextUnit &&
              offsetof(TreeFragment, NEXT) / 4 == kNextUnit);

// The count of the block whose first unit is unit0 and the room it has.
struct BlockCount {
  std::uint32_t count;
  std::uint32_t room;
};

BlockCount CountOf(std::uint32_t unit0) {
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

// What fails in the notes of values: a note that is no start, or a continuation block's.
std::uint8_t ValueFault(std::uint8_t note) {
  return (note & (kStartNote | kFragmentNote)) ^ kStartNote;
}

// The faults of the values in units from..to-1 of a block, one after the other.
std::uint8_t RunFaults(const std::uint8_t* marks, std::uint32_t size, const std::uint32_t* units,
                       std::uint32_t from, std::uint32_t to) {
  std::uint8_t faults = 0;
  for (std::uint32_t j = from; j < to; ++j) faults |= ValueFault(ValueNote(marks, size, units[j]));
  return faults;
}

// The faults of the values of the units in mask.
std::uint8_t MaskFaults(const std::uint8_t* marks, std::uint32_t size, const std::uint32_t* units,
                        std::uint32_t mask) {
  std::uint8_t faults = 0;
  for (std::uint32_t bits = mask; bits != 0; bits &= bits - 1) {
    faults |= ValueFault(ValueNote(marks, size, units[std::countr_zero(bits)]));
  }
  return faults;
}

// Only the list and tree blocks hold references.
constexpr bool OnlyBlocksReferToObjects() {
  for (std::uint32_t type = TREEFRAGMENT + 1; type <= kLastDescriptorType; ++type) {
    if (kTypeTable[type].s_mask != 0) return false;
  }
  return true;
}
static_assert(OnlyBlocksReferToObjects());

// The units from..to-1 as a mask.
constexpr std::uint32_t RangeMask(std::uint32_t from, std::uint32_t to) {
  return ((std::uint32_t{1} << to) - 1) & ~((std::uint32_t{1} << from) - 1);
}

// The values of list blocks lie one after the other: a head's NAME and elements, a
// fragment's elements.
constexpr std::uint32_t kHeadValuesFrom = 2;
constexpr std::uint32_t kHeadValuesTo = kHeadValuesFrom + 1 + kHeadElements;
constexpr std::uint32_t kFragmentValuesFrom = 1;
constexpr std::uint32_t kFragmentValuesTo = kFragmentValuesFrom + kFragmentElements;
static_assert(ValueMask(LISTMAIN) == RangeMask(kHeadValuesFrom, kHeadValuesTo));
static_assert(ValueMask(LISTFRAGMENT) == RangeMask(kFragmentValuesFrom, kFragmentValuesTo));

// Walks the chain of the head at position head: each NEXT is NULL or names a continuation
// block of the chain's kind that no other NEXT names (it is noted named and counted in
// walked); counts fit their blocks, the head's total is the sum of them, a list block is
// empty only as the head of an empty list, and a list head's LASTFRAGMENT names the last
// block (or is NULL for a list of one block).
bool ChainHolds(const LoadedUnits& loaded, std::uint32_t head, std::uint32_t& walked) {
  const std::uint32_t* units = loaded.units;
  std::uint8_t* marks = loaded.marks;
  bool is_list = (units[head] & 0xFF) == LISTMAIN;
  std::uint8_t wanted = is_list ? kListFragmentNote : kTreeFragmentNote;
  std::int64_t sum = 0;
  std::uint32_t block = head;
  for (;;) {
    BlockCount count = CountOf(units[block]);
    if (count.count > count.room) return false;
    sum += count.count;
    std::uint32_t next = units[block + kNextUnit];
    // A list block is never emptied: only the head of an empty list holds no element.
    if (is_list && count.count == 0 && (block != head || next != 0)) return false;
    if (next == 0) break;
    // A link is a block or NULL; a walk would take anything else for an address.
    if (!IsSAddress(next)) return false;
    std::uint32_t target = Target(next);
    if (target >= loaded.size) return false;
    // Each block is named once, so a chain meets no block twice and its walk ends.
    std::uint8_t mark = marks[target];
    if ((mark & (kStartNote | kKindNotes | kNamedNote)) != (kStartNote | wanted)) return false;
    marks[target] = mark | kNamedNote;
    ++walked;
    block = target;
  }
  if (static_cast<std::int32_t>(units[head + 1]) != sum) return false;
  if (!is_list) return true;
  std::uint32_t last = units[head + kLastFragmentUnit];
  if (last == 0) return block == head;
  return IsSAddress(last) && Target(last) == block;
}

}  // namespace

bool GraphHoldsTogether(const LoadedUnits& loaded) {
  const std::uint8_t* marks = loaded.marks;
  std::uint32_t size = loaded.size;
  // Two notes more, for the units that are no reference and the references past the units.
  loaded.marks[size] = kStartNote;
  loaded.marks[size + 1] = 0;
  std::uint8_t faults = 0;  // of the values so far
  std::uint32_t continuations = 0;
  std::uint32_t walked = 0;
  // The chain of a head is walked some heads after the scan meets it, its first continuation
  // block asked into the cache meanwhile, since that block lies anywhere in the units.
  constexpr std::uint32_t kWaiting = 16;
  std::array<std::uint32_t, kWaiting> waiting;
  std::uint32_t met = 0;  // heads met; the last kWaiting of them wait in the ring
  for (std::uint32_t b = 0; b < loaded.block_count; ++b) {
    std::uint32_t p = loaded.blocks[b];
    const std::uint32_t* units = loaded.units + p;
    std::uint32_t type = units[0] & 0xFF;
    if (type == LISTMAIN) {
      faults |= RunFaults(marks, size, units, kHeadValuesFrom, kHeadValuesTo);
    } else if (type == LISTFRAGMENT) {
      faults |= RunFaults(marks, size, units, kFragmentValuesFrom, kFragmentValuesTo);
    } else {
      faults |= MaskFaults(marks, size, units, ValueMask(type));
    }
    if (type == LISTMAIN || type == TREEMAIN) {
      std::uint32_t first = Target(units[kNextUnit]);
      if (first < size) {
        __builtin_prefetch(loaded.units + first);
        __builtin_prefetch(loaded.units + first + kNextUnit);
        __builtin_prefetch(marks + first);
      }
      std::uint32_t& slot = waiting[met % kWaiting];
      if (met >= kWaiting && !ChainHolds(loaded, slot, walked)) return false;
      slot = p;
      ++met;
    } else {
      ++continuations;
    }
  }
  for (std::uint32_t k = met > kWaiting ? met - kWaiting : 0; k < met; ++k) {
    if (!ChainHolds(loaded, waiting[k % kWaiting], walked)) return false;
  }
  // A continuation block off every head's chain (a ring of blocks, or one no NEXT names) is
  // refused too.
  return faults == 0 && walked == continuations;
}

}  // namespace krolt
