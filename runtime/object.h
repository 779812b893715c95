// Object references and descriptors: the 32-bit reference A in its four forms, the variant
// place V, the byte layouts of every descriptor (also the unit-for-unit form of object
// files, little-endian), the memory view MPD and the type table of sizes and reference masks.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>

namespace krolt {

static_assert(std::endian::native == std::endian::little,
              "descriptors and object files are little-endian words");

// An object reference. Byte 0 is the lowest byte.
//   0                        NULL: no object, also the empty list and tree
//   byte 0 = 0xFF            S-address: bytes 1-2 unit offset in the S-page, byte 3 page
//   byte 0 = 0xFE            A-value of an interned text: bytes 1-2 entry position, byte 3
//                            the A-page
//   otherwise                A-value of a short text of 1 to 4 characters, zero-padded
using A = std::uint32_t;

constexpr A A_NULL = 0;
constexpr std::uint8_t kSTag = 0xFF;
constexpr std::uint8_t kATag = 0xFE;

constexpr bool IsSAddress(A v) {
  return (v & 0xFF) == kSTag;
}
constexpr bool IsInterned(A v) {
  return (v & 0xFF) == kATag;
}
constexpr std::uint32_t SPage(A v) {
  return v >> 24;
}
constexpr std::uint32_t SOffset(A v) {
  return (v >> 8) & 0xFFFF;
}
constexpr A MakeSAddress(std::uint32_t page, std::uint32_t offset) {
  return (page << 24) | (offset << 8) | kSTag;
}
constexpr std::uint32_t APage(A v) {
  return v >> 24;
}
constexpr std::uint32_t APosition(A v) {
  return (v >> 8) & 0xFFFF;
}
constexpr A MakeInterned(std::uint32_t page, std::uint32_t position) {
  return (page << 24) | (position << 8) | kATag;
}
// A raw value: NULL or an operation word k*512 of the internal code; never dereferenced.
constexpr bool IsRawValue(A v) {
  return v < 65536 && v % 512 == 0;
}

// The variant place: the cell in which generated programs keep values.
union V {
  A SA;             // object reference
  std::int32_t NU;  // plain number
  std::uint8_t BO;  // truth value (byte 0)
};
static_assert(sizeof(V) == 4);

// DTYPE, byte 0 of every descriptor.
enum DESCRIPTORTYPE : std::uint8_t {
  LISTMAIN = 1,
  LISTFRAGMENT = 2,
  TREEMAIN = 3,
  TREEFRAGMENT = 4,
  ATOM = 5,
  IDATOM = 6,
  KEYWORD = 7,
  NUMBER = 8,
  TATOM = 9,
  FATOM = 10,
  VARDESC = 11,
  IDVARDESC = 12,
  NUMVARDESC = 13,
  RESVARDESC = 14,
  RULEDESC = 15,
  SPECDESC = 18,
};
constexpr int kLastDescriptorType = 26;

// Bit 0 of the flag byte (byte 1): the copy mark of SAVE and the graph copy.
constexpr std::uint8_t kCopyMark = 0x01;

// An 8-byte descriptor (types 5 to 14, 17 and 18 up): atoms, numbers, variable names,
// special values. The value unit holds the A-value NAME, the number VAL or a 32-bit value.
struct AtomDescriptor {
  std::uint8_t DTYPE;
  std::uint8_t FLAGS;
  std::uint16_t POS;  // source position; byte 3 is VARNUM in variable names of the code
  union {
    A NAME;
    std::int32_t VAL;
    std::uint32_t SPEC;
  };
};
using NumberDescriptor = AtomDescriptor;

// The 16-byte rule-name descriptor (type 15; type 16 has the same size).
struct RuleDescriptor {
  std::uint8_t DTYPE;
  std::uint8_t FLAGS;
  std::uint16_t POS;
  A NAME;
  std::uint32_t RESERVED[2];
};

constexpr int kHeadElements = 5;
constexpr int kFragmentElements = 8;
constexpr int kHeadArcs = 3;
constexpr int kFragmentArcs = 4;

// List head (40 bytes).
struct ListHead {
  std::uint8_t DTYPE;  // LISTMAIN
  std::uint8_t FLAGS;
  std::uint8_t RESERVED;
  std::uint8_t ELNUM;       // elements in this block, 0..5
  std::int32_t TOTALELNUM;  // elements of the whole list
  A NAME;                   // S-address of the name atom, or NULL
  A ELT[kHeadElements];
  A LASTFRAGMENT;  // last block (the head itself while it is the only one)
  A NEXT;          // first LISTFRAGMENT, or NULL
};

// List continuation block (40 bytes).
struct ListFragment {
  std::uint8_t DTYPE;  // LISTFRAGMENT
  std::uint8_t FLAGS;
  std::uint8_t ELNUM;  // 1..8
  std::uint8_t RESERVED;
  A ELT[kFragmentElements];
  A NEXT;
};

// A tree arc: the selector's A-value and the value's reference.
struct Arc {
  A SELECTOR;
  A VALUE;
};

// Tree head (40 bytes).
struct TreeHead {
  std::uint8_t DTYPE;  // TREEMAIN
  std::uint8_t FLAGS;
  std::uint8_t ARCNUM;  // arcs in this block, 0..3
  std::uint8_t RESERVED;
  std::int32_t TOTALARCNUM;
  A NAME;
  Arc ARCS[kHeadArcs];
  A NEXT;  // first TREEFRAGMENT, or NULL
};

// Tree continuation block (40 bytes).
struct TreeFragment {
  std::uint8_t DTYPE;  // TREEFRAGMENT
  std::uint8_t FLAGS;
  std::uint8_t ARCNUM;  // 0..4
  std::uint8_t RESERVED;
  Arc ARCS[kFragmentArcs];
  A NEXT;
};

// The memory address of a descriptor, valid until the next object-memory operation.
union MPD {
  std::uint8_t* SA;
  ListHead* SMLD;
  TreeHead* SMTD;
  AtomDescriptor* SAD;
  NumberDescriptor* SND;
};

// One entry of the type table: size in 4-byte units, and the masks of the units that hold
// A-values (bit k = unit k) and references that may be S-addresses.
struct TypeEntry {
  std::uint8_t units;
  std::uint8_t a_mask;
  std::uint16_t s_mask;
};
static_assert(sizeof(TypeEntry) == 4);

inline constexpr TypeEntry kTypeTable[kLastDescriptorType + 1] = {
    {1, 0x00, 0x0000},   // 0
    {10, 0x00, 0x03FC},  // 1 LISTMAIN: NAME, ELT[1..5], LASTFRAGMENT, NEXT
    {10, 0x00, 0x03FE},  // 2 LISTFRAGMENT: ELT[1..8], NEXT
    {10, 0xA8, 0x0354},  // 3 TREEMAIN: selectors; NAME, values, NEXT
    {10, 0xAA, 0x0354},  // 4 TREEFRAGMENT: selectors; values, NEXT
    {2, 0x02, 0x0000},   // 5 ATOM
    {2, 0x02, 0x0000},   // 6 IDATOM
    {2, 0x02, 0x0000},   // 7 KEYWORD
    {2, 0x00, 0x0000},   // 8 NUMBER
    {2, 0x02, 0x0000},   // 9 TATOM
    {2, 0x02, 0x0000},   // 10 FATOM
    {2, 0x02, 0x0000},   // 11 VARDESC
    {2, 0x02, 0x0000},   // 12 IDVARDESC
    {2, 0x02, 0x0000},   // 13 NUMVARDESC
    {2, 0x02, 0x0000},   // 14 RESVARDESC
    {4, 0x02, 0x0000},   // 15 RULEDESC: NAME
    {4, 0x00, 0x0000},   // 16
    {2, 0x00, 0x0000},   // 17
    {2, 0x00, 0x0000},   // 18 SPECDESC
    {2, 0x00, 0x0000},   // 19
    {2, 0x00, 0x0000},   // 20
    {2, 0x00, 0x0000},   // 21
    {2, 0x00, 0x0000},   // 22
    {2, 0x00, 0x0000},   // 23
    {2, 0x00, 0x0000},   // 24
    {2, 0x00, 0x0000},   // 25
    {2, 0x00, 0x0000},   // 26
};

// Unit k of a descriptor lies at byte 4k; the masks name units by these offsets.
constexpr std::uint16_t UnitBit(std::size_t byte_offset) {
  return static_cast<std::uint16_t>(1u << (byte_offset / 4));
}

static_assert(sizeof(AtomDescriptor) == 8 && alignof(AtomDescriptor) == 4);
static_assert(offsetof(AtomDescriptor, DTYPE) == 0 && offsetof(AtomDescriptor, FLAGS) == 1);
static_assert(offsetof(AtomDescriptor, POS) == 2 && offsetof(AtomDescriptor, NAME) == 4);
static_assert(offsetof(AtomDescriptor, VAL) == 4 && offsetof(AtomDescriptor, SPEC) == 4);
static_assert(sizeof(RuleDescriptor) == 16);
static_assert(offsetof(RuleDescriptor, POS) == 2 && offsetof(RuleDescriptor, NAME) == 4);
static_assert(offsetof(RuleDescriptor, RESERVED) == 8);

static_assert(sizeof(ListHead) == 40);
static_assert(offsetof(ListHead, FLAGS) == 1 && offsetof(ListHead, RESERVED) == 2);
static_assert(offsetof(ListHead, ELNUM) == 3 && offsetof(ListHead, TOTALELNUM) == 4);
static_assert(offsetof(ListHead, NAME) == 8 && offsetof(ListHead, ELT) == 12);
static_assert(offsetof(ListHead, LASTFRAGMENT) == 32 && offsetof(ListHead, NEXT) == 36);
static_assert(sizeof(ListFragment) == 40);
static_assert(offsetof(ListFragment, ELNUM) == 2 && offsetof(ListFragment, RESERVED) == 3);
static_assert(offsetof(ListFragment, ELT) == 4 && offsetof(ListFragment, NEXT) == 36);

static_assert(sizeof(Arc) == 8 && offsetof(Arc, VALUE) == 4);
static_assert(sizeof(TreeHead) == 40);
static_assert(offsetof(TreeHead, ARCNUM) == 2 && offsetof(TreeHead, RESERVED) == 3);
static_assert(offsetof(TreeHead, TOTALARCNUM) == 4 && offsetof(TreeHead, NAME) == 8);
static_assert(offsetof(TreeHead, ARCS) == 12 && offsetof(TreeHead, NEXT) == 36);
static_assert(sizeof(TreeFragment) == 40);
static_assert(offsetof(TreeFragment, ARCNUM) == 2 && offsetof(TreeFragment, ARCS) == 4);
static_assert(offsetof(TreeFragment, NEXT) == 36);
static_assert(sizeof(MPD) == sizeof(void*));

// The masks of the table name exactly the reference fields of the layouts.
static_assert(kTypeTable[LISTMAIN].s_mask ==
              (UnitBit(offsetof(ListHead, NAME)) | UnitBit(offsetof(ListHead, ELT)) |
               UnitBit(offsetof(ListHead, ELT) + 4) | UnitBit(offsetof(ListHead, ELT) + 8) |
               UnitBit(offsetof(ListHead, ELT) + 12) | UnitBit(offsetof(ListHead, ELT) + 16) |
               UnitBit(offsetof(ListHead, LASTFRAGMENT)) | UnitBit(offsetof(ListHead, NEXT))));
static_assert(kTypeTable[LISTFRAGMENT].s_mask == (0x01FE | UnitBit(offsetof(ListFragment, NEXT))));
static_assert(kTypeTable[TREEMAIN].a_mask ==
              (UnitBit(offsetof(TreeHead, ARCS)) | UnitBit(offsetof(TreeHead, ARCS) + 8) |
               UnitBit(offsetof(TreeHead, ARCS) + 16)));
static_assert(kTypeTable[TREEMAIN].s_mask ==
              (UnitBit(offsetof(TreeHead, NAME)) | UnitBit(offsetof(TreeHead, ARCS) + 4) |
               UnitBit(offsetof(TreeHead, ARCS) + 12) | UnitBit(offsetof(TreeHead, ARCS) + 20) |
               UnitBit(offsetof(TreeHead, NEXT))));
static_assert(kTypeTable[TREEFRAGMENT].a_mask ==
              (UnitBit(offsetof(TreeFragment, ARCS)) | UnitBit(offsetof(TreeFragment, ARCS) + 8) |
               UnitBit(offsetof(TreeFragment, ARCS) + 16) |
               UnitBit(offsetof(TreeFragment, ARCS) + 24)));
static_assert(kTypeTable[TREEFRAGMENT].s_mask ==
              (UnitBit(offsetof(TreeFragment, ARCS) + 4) |
               UnitBit(offsetof(TreeFragment, ARCS) + 12) |
               UnitBit(offsetof(TreeFragment, ARCS) + 20) |
               UnitBit(offsetof(TreeFragment, ARCS) + 28) | UnitBit(offsetof(TreeFragment, NEXT))));
static_assert(kTypeTable[ATOM].a_mask == UnitBit(offsetof(AtomDescriptor, NAME)));
static_assert(kTypeTable[RULEDESC].a_mask == UnitBit(offsetof(RuleDescriptor, NAME)));
static_assert(kTypeTable[LISTMAIN].units * 4 == sizeof(ListHead));
static_assert(kTypeTable[TREEFRAGMENT].units * 4 == sizeof(TreeFragment));
static_assert(kTypeTable[NUMBER].units * 4 == sizeof(NumberDescriptor));
static_assert(kTypeTable[RULEDESC].units * 4 == sizeof(RuleDescriptor));

}  // namespace krolt
