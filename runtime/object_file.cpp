// SAVE, LOAD and the graph copy. The copy of a graph is built in free structure space above
// the allocation point: each reachable object is copied once, breadth-first, and its source
// is marked with the copy flag and a forwarding code (its position in the copy, in units) in
// unit 1, so that shared objects and cycles are stored once. SAVE renumbers the atoms as it
// copies and streams the copy to a file of 512-byte records; the graph copy COMPAC writes it
// back packed from page 0. LOAD validates every count, type, reference and continuation
// chain of a file's objects before it places them from the allocation point, 8192 units to a
// page.
#include "runtime/object_file.h"

#include <sys/mman.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "platform/files.h"
#include "runtime/aspace.h"
#include "runtime/errors.h"
#include "runtime/file_checks.h"
#include "runtime/load_check.h"
#include "runtime/sspace.h"

namespace krolt {
namespace {

constexpr std::size_t kRecordBytes = 512;
constexpr uint32_t kRecordUnits = 128;
constexpr uint32_t kPackedPageUnits = 8192;  // LOAD and COMPAC fill pages to this offset
constexpr uint32_t kMaxUnits = 10;           // the largest descriptor
constexpr uint32_t kRestoreUnits = 2;        // source address and unit 1, kept by SAVFIL
constexpr std::size_t kMaxFileName = 80;

constexpr uint32_t FlagBits(uint32_t unit0) {
  return (unit0 >> 8) & 0xFF;
}
constexpr uint32_t WithoutFlags(uint32_t unit0) {
  return unit0 & ~uint32_t{0xFF00};
}
constexpr uint32_t PositionCode(uint32_t position, uint8_t tag) {
  return position << 8 | tag;
}

bool MaskHas(uint32_t mask, uint32_t unit) {
  return (mask >> unit) & 1;
}

// The units of the descriptor at s; valid until the next S-space access.
const uint32_t* UnitsForReading(A s) {
  return reinterpret_cast<const uint32_t*>(PointRead(s));
}
uint32_t* UnitsForWriting(A s) {
  return reinterpret_cast<uint32_t*>(PointWrite(s));
}

A AllocationPoint() {
  return g_sspace.allocation;
}
void SetAllocationPoint(A point) {
  g_sspace.allocation = point;
}

const TypeEntry& EntryOf(uint32_t unit0) {
  uint32_t type = unit0 & 0xFF;
  if (type > kLastDescriptorType) FATAL("1014 - Internal error - wrong Spointer (bad S-code)");
  return kTypeTable[type];
}

// The page rule of allocation for a pointer into the copy: past offset 8307 the next page.
A AdvanceCopyPointer(A pointer, uint32_t units) {
  uint32_t page = SPage(pointer);
  uint32_t offset = SOffset(pointer) + units;
  if (offset >= kAllocationLimit) {
    if (page == kLastSPage) FATAL("1007 - Structured object memory overflow");
    ++page;
    offset = 0;
  }
  return MakeSAddress(page, offset);
}

// The atom table of SAVE: A-values numbered in order of first appearance, and an
// open-addressed table of the A-values (never 0) with their numbers, at most half full.
using AtomSlots = std::vector<std::pair<A, uint32_t>>;

struct AtomTable {
  std::vector<A> values;
  AtomSlots slots = AtomSlots(1024);
};

// The slot that holds value, or the empty slot where it goes.
std::size_t SlotOf(const AtomSlots& slots, A value) {
  std::size_t mask = slots.size() - 1;
  std::size_t i = (uint64_t{value} * 0x9E3779B97F4A7C15u >> 40) & mask;
  while (slots[i].first != value && slots[i].first != 0) i = (i + 1) & mask;
  return i;
}

// The number of value; a value met for the first time takes the next number.
uint32_t AtomNumber(AtomTable& atoms, A value) {
  std::size_t i = SlotOf(atoms.slots, value);
  if (atoms.slots[i].first == value) return atoms.slots[i].second;
  uint32_t number = static_cast<uint32_t>(atoms.values.size());
  atoms.slots[i] = {value, number};
  atoms.values.push_back(value);
  if (2 * atoms.values.size() > atoms.slots.size()) {
    AtomSlots old(2 * atoms.slots.size());
    old.swap(atoms.slots);
    for (const auto& entry : old) {
      if (entry.first != 0) atoms.slots[SlotOf(atoms.slots, entry.first)] = entry;
    }
  }
  return number;
}

// The copy of a graph: from start (the allocation point) to end, count objects of units
// units in all, each followed by extra restore units. Without restore units the objects of
// a page lie one after the other: page_ends holds, for each page the copy left, the offset
// its objects end at.
struct GraphCopy {
  A start = 0;
  A end = 0;
  uint32_t extra = 0;
  uint32_t count = 0;
  uint32_t units = 0;
  std::vector<uint32_t> page_ends;
};

// Copies count units (the sizes are those of the descriptors, with and without restore
// units), each size a copy of its own width, in the loop that calls it.
[[gnu::always_inline]] inline void CopyUnits(uint32_t* to, const uint32_t* from, uint32_t count) {
  switch (count) {
    case 2:
      std::memcpy(to, from, 2 * 4);
      return;
    case 4:
      std::memcpy(to, from, 4 * 4);
      return;
    case 10:
      std::memcpy(to, from, 10 * 4);
      return;
    default:
      std::memcpy(to, from, count * 4);
  }
}

// Copies source, whose units are at from, to the end of the copy and marks it; returns its
// position code.
uint32_t CopyObject(GraphCopy& copy, A source, const uint32_t* from) {
  uint32_t buffer[kMaxUnits + kRestoreUnits];
  uint32_t size = EntryOf(from[0]).units;
  CopyUnits(buffer, from, size);
  buffer[0] = WithoutFlags(buffer[0]);
  buffer[size] = source;
  buffer[size + 1] = from[1];
  CopyUnits(UnitsForWriting(copy.end), buffer, size + copy.extra);
  uint32_t code = PositionCode(copy.units, kSTag);
  uint32_t* marked = UnitsForWriting(source);
  marked[0] |= uint32_t{kCopyMark} << 8;
  marked[1] = code;
  copy.units += size;
  A next = AdvanceCopyPointer(copy.end, size + copy.extra);
  if (SPage(next) != SPage(copy.end)) copy.page_ends.push_back(SOffset(copy.end) + size);
  copy.end = next;
  return code;
}

// The objects that the copies a stretch ahead of the scan refer to are asked into the cache
// before the scan reads them: the sources lie spread over the memory, and a scan that reads
// each only when it gets there waits for memory every time.
constexpr uint32_t kPrefetchDistance = 32;  // copies

struct Prefetch {
  A next = 0;           // the next copy whose targets are asked for
  uint32_t number = 0;  // its number in the copy
};

// Asks for the targets of the copies up to kPrefetchDistance after the one about to be
// scanned (number scanned, at scan). Only pages in frames are looked at and no address is
// kept, so it is no object-memory access; it stops at a copy whose page cannot be reached
// so (with strict frames, any page but the current one).
void PrefetchTargets(const GraphCopy& copy, Prefetch& ahead, A scan, uint32_t scanned) {
  if (ahead.number < scanned) ahead = {scan, scanned};
  for (; ahead.next != copy.end && ahead.number < scanned + kPrefetchDistance; ++ahead.number) {
    const SFrame* frame = SResidentFrame(SPage(ahead.next));
    if (frame == nullptr) return;
    const uint32_t* units = reinterpret_cast<const uint32_t*>(frame->bytes) + SOffset(ahead.next);
    const TypeEntry& type = kTypeTable[units[0] & 0xFF];
    for (uint32_t bits = type.s_mask; bits != 0; bits &= bits - 1) {
      A target = units[std::countr_zero(bits)];
      if (!IsDescriptorAddress(target)) continue;
      if (const SFrame* at = SResidentFrame(SPage(target))) {
        const uint8_t* block = at->bytes + 4 * SOffset(target);
        __builtin_prefetch(block);
        __builtin_prefetch(block + 4 * (kMaxUnits - 1));  // a block may cross a cache line
      }
    }
    ahead.next = AdvanceCopyPointer(ahead.next, type.units + copy.extra);
  }
}

// Copies the graph reachable from root breadth-first: each copy is scanned in turn (its
// frame pinned) and its references replaced by position codes, copying what is not yet
// marked. With an atom table, its interned atoms are renumbered too, in the order a walk of
// the copy meets them.
GraphCopy CopyGraph(A root, uint32_t extra, AtomTable* atoms) {
  GraphCopy copy;
  copy.start = copy.end = AllocationPoint();
  copy.extra = extra;
  CopyObject(copy, root, UnitsForReading(root));
  Prefetch ahead{copy.start, 0};
  for (A scan = copy.start; scan != copy.end; ++copy.count) {
    PrefetchTargets(copy, ahead, scan, copy.count);
    uint32_t* units = UnitsForWriting(scan);
    SPinCurrent();
    const TypeEntry& type = EntryOf(units[0]);
    uint32_t a_mask = atoms != nullptr ? type.a_mask : 0;
    for (uint32_t bits = type.s_mask | a_mask; bits != 0; bits &= bits - 1) {
      int k = std::countr_zero(bits);
      if (MaskHas(a_mask, k)) {
        if (IsInterned(units[k])) units[k] = PositionCode(AtomNumber(*atoms, units[k]), kATag);
        continue;
      }
      if (!IsSAddress(units[k])) continue;
      const uint32_t* target = UnitsForReading(units[k]);
      units[k] = (FlagBits(target[0]) & kCopyMark) ? target[1] : CopyObject(copy, units[k], target);
    }
    SUnpin();
    scan = AdvanceCopyPointer(scan, type.units + extra);
  }
  return copy;
}

// Gives every source of the copy its first units back and takes its mark away.
void RestoreSources(const GraphCopy& copy) {
  for (A scan = copy.start; scan != copy.end;) {
    const uint32_t* units = UnitsForReading(scan);
    uint32_t size = EntryOf(units[0]).units;
    A source = units[size];
    uint32_t unit1 = units[size + 1];
    uint32_t* original = UnitsForWriting(source);
    original[0] &= ~(uint32_t{kCopyMark} << 8);
    original[1] = unit1;
    scan = AdvanceCopyPointer(scan, size + copy.extra);
  }
}

// Writes records of 512 bytes one after the other, a run of them (64 KiB) with each write.
// The run is filled as one stream of bytes; its records are finished as it fills. A written
// run's bytes stay in the buffer, so closing a part at a record boundary repeats the record
// before it even when that went with the run before.
constexpr uint32_t kRunRecords = 128;
constexpr std::size_t kRunBytes = kRunRecords * kRecordBytes;

//
// An old file is written over in place and cut to its new length at the end. Meanwhile its
// record 0 holds an object count of 0, which LOAD refuses, and gets its real count last: a
// run ended half-way (killed) never leaves new records before old ones that read as a whole
// file.
struct RecordWriter {
  platform::RecordFile file;
  std::vector<uint8_t> run = std::vector<uint8_t>(kRunBytes);
  std::size_t used = 0;                // bytes of the run not yet written
  uint32_t first = 0;                  // file record of the run's first record
  bool count_last = false;             // the file held bytes: record 0 is written again at the end
  uint8_t record0[kRecordBytes] = {};  // record 0 as it ends up, kept when count_last is set
};

// The object file being written. A half-written object file is never left as if whole: a
// failed write erases it, and so does a fatal stop on the way (a paging failure of either
// space while the copies and the atom texts are read), through the stop's closers.
RecordWriter* g_unfinished = nullptr;

// Closes and erases the object file being written (a device is left alone).
void DiscardUnfinished() {
  if (g_unfinished == nullptr) return;
  std::string path = g_unfinished->file.path;
  platform::RecordClose(g_unfinished->file);
  g_unfinished = nullptr;
  if (platform::FileExists(path)) platform::EraseFile(path);
}

[[noreturn]] void SaveWriteFailed() {
  DiscardUnfinished();
  FATAL("1010 - Disk error during SAVE");
}

// Writes the finished records of the run.
void WriteRun(RecordWriter& writer) {
  uint32_t records = static_cast<uint32_t>(writer.used / kRecordBytes);
  if (records == 0) return;
  bool holds_record0 = writer.first == 0 && writer.count_last;
  if (holds_record0) {
    std::memcpy(writer.record0, writer.run.data(), kRecordBytes);
    std::memset(writer.run.data(), 0, 4);
  }
  if (!platform::RecordWriteRun(writer.file, writer.first, writer.run.data(), records)) {
    SaveWriteFailed();
  }
  if (holds_record0) std::memcpy(writer.run.data(), writer.record0, 4);
  writer.first += records;
  writer.used = 0;
}

// Writes the last finished records, cuts the file after them and, over an old file, gives
// record 0 its count.
void FinishFile(RecordWriter& writer) {
  WriteRun(writer);
  if (!platform::RecordSetLength(writer.file, writer.first)) SaveWriteFailed();
  if (writer.count_last && !platform::RecordWrite(writer.file, 0, writer.record0)) {
    SaveWriteFailed();
  }
}

void PutBytes(RecordWriter& writer, const void* bytes, std::size_t count) {
  const uint8_t* from = static_cast<const uint8_t*>(bytes);
  while (count > 0) {
    std::size_t part = std::min(count, kRunBytes - writer.used);
    std::memcpy(writer.run.data() + writer.used, from, part);
    writer.used += part;
    from += part;
    count -= part;
    if (writer.used == kRunBytes) WriteRun(writer);
  }
}

void PutUnit(RecordWriter& writer, uint32_t unit) {
  PutBytes(writer, &unit, 4);
}

// Ends a part: the last record with zero filler; when the part ended on a record boundary
// the object part repeats its last record and the atom part writes one of filler only.
void EndPart(RecordWriter& writer, bool repeat_when_full) {
  std::size_t fill = writer.used % kRecordBytes;
  uint8_t* record = writer.run.data() + writer.used - fill;
  if (fill > 0 || !repeat_when_full) {
    std::memset(record + fill, 0, kRecordBytes - fill);
  } else {
    std::size_t last = writer.used == 0 ? kRunBytes - kRecordBytes : writer.used - kRecordBytes;
    std::memcpy(record, writer.run.data() + last, kRecordBytes);
  }
  writer.used += kRecordBytes - fill;
  if (writer.used == kRunBytes) WriteRun(writer);
}

// The objects of the copy: page by page where they lie one after the other, else one by one.
void PutObjects(RecordWriter& writer, const GraphCopy& copy) {
  if (copy.extra != 0) {
    for (A scan = copy.start; scan != copy.end;) {
      const uint32_t* units = UnitsForReading(scan);
      uint32_t size = EntryOf(units[0]).units;
      PutBytes(writer, units, size * 4);
      scan = AdvanceCopyPointer(scan, size + copy.extra);
    }
    return;
  }
  A from = copy.start;
  for (uint32_t end : copy.page_ends) {
    PutBytes(writer, UnitsForReading(from), (end - SOffset(from)) * 4);
    from = MakeSAddress(SPage(from) + 1, 0);
  }
  if (from != copy.end)
    PutBytes(writer, UnitsForReading(from), (SOffset(copy.end) - SOffset(from)) * 4);
}

void WriteObjectFile(std::string_view name, const GraphCopy& copy, const AtomTable& atoms,
                     bool name_in_message) {
  RecordWriter writer;
  if (platform::RecordOverwrite(writer.file, name, kRecordBytes, writer.count_last) != 0) {
    FATAL(name_in_message ? "1010 - Disk error during SAVE (" + std::string(name) + " )"
                          : std::string("1010 - Disk error during SAVE"));
  }
  g_unfinished = &writer;
  AddFatalCloser(DiscardUnfinished);
  PutUnit(writer, copy.count);
  PutObjects(writer, copy);
  EndPart(writer, true);
  PutUnit(writer, static_cast<uint32_t>(atoms.values.size()));
  for (A value : atoms.values) {
    char text[256];
    int length = 0;
    GETATM(value, text + 1, length);
    text[0] = static_cast<char>(length);
    PutBytes(writer, text, static_cast<std::size_t>(length) + 1);
  }
  EndPart(writer, false);
  FinishFile(writer);
  g_unfinished = nullptr;
  platform::RecordClose(writer.file);
}

void Save(std::string_view name, A root, bool final_save) {
  AtomTable atoms;
  GraphCopy copy = CopyGraph(root, final_save ? 0 : kRestoreUnits, &atoms);
  if (!final_save) RestoreSources(copy);
  WriteObjectFile(name, copy, atoms, !final_save);
}

// The memory LOAD reads the object part into, with the check's notes and the positions of the
// blocks before it, kept for the process: a later LOAD reuses what an earlier one touched
// instead of taking fresh memory (and freeing it again) each time. It has small pages: a huge
// page whose memory the host of a virtual machine has taken back costs several milliseconds
// at its first touch, more than the faults of its small pages.
struct LoadMemory {
  uint8_t* start = nullptr;
  std::size_t bytes = 0;  // of the mapping at start
  std::size_t dirty = 0;  // bytes from start on that a LOAD may have written
};

LoadMemory g_load_memory;

constexpr std::size_t RoundUp(std::size_t bytes, std::size_t to) {
  return (bytes + to - 1) / to * to;
}

// The bytes of notes for room records of units: one a unit and two more, rounded to a page.
constexpr std::size_t NotesBytes(uint32_t room) {
  return RoundUp(std::size_t{room} * kRecordUnits + 2, 4096);
}

// The bytes of the positions of the blocks among room records of units (a block takes 10
// units) and one more, rounded to a page.
constexpr std::size_t BlocksBytes(uint32_t room) {
  return RoundUp((std::size_t{room} * kRecordUnits / kMaxUnits + 2) * 4, 4096);
}

// Room for the notes, the block positions and the units of room records, the notes zeroed.
void TakeLoadMemory(uint32_t room) {
  LoadMemory& memory = g_load_memory;
  std::size_t notes = NotesBytes(room);
  std::size_t wanted = notes + BlocksBytes(room) + std::size_t{room} * kRecordBytes;
  if (wanted > memory.bytes) {
    if (memory.start != nullptr) munmap(memory.start, memory.bytes);
    memory = LoadMemory{};
    void* mapping =
        mmap(nullptr, wanted, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapping == MAP_FAILED) FATAL("1013 - Unsufficient core memory");
    memory.start = static_cast<uint8_t*>(mapping);
    memory.bytes = wanted;
  }
  // Any byte an earlier LOAD wrote, as notes, block positions or units, may lie among the
  // notes of this one, which must be zero.
  std::memset(memory.start, 0, std::min(memory.dirty, notes));
  memory.dirty = std::max(memory.dirty, wanted);
}

uint8_t* LoadNotes() {
  return g_load_memory.start;
}

uint32_t* LoadBlocks(uint32_t room) {
  return reinterpret_cast<uint32_t*>(g_load_memory.start + NotesBytes(room));
}

uint32_t* LoadUnits(uint32_t room) {
  return reinterpret_cast<uint32_t*>(g_load_memory.start + NotesBytes(room) + BlocksBytes(room));
}

// The object part of a file: its records from record 0 on, one after the other, read a run at
// a time as the objects need them, so that each run is checked while it is still in the
// cache; room for every record the objects could need is taken at once.
struct ObjectPart {
  uint32_t* units = nullptr;
  uint32_t room = 0;     // records the memory holds
  uint32_t records = 0;  // records read
  bool ended = false;    // a run came short: the file has no more whole records
};

// Reads an object file through a buffer of two records; the second half moves to the front
// whenever the first is used up, and the next record is copied behind it from the object
// part's records or the records read ahead.
struct RecordReader {
  platform::RecordFile file;
  std::string name;
  uint8_t buffer[2 * kRecordBytes] = {};
  uint32_t next_record = 0;
  std::size_t position = 0;  // next byte of the buffer
  const ObjectPart* part = nullptr;
  // Records read ahead past the object part, a run (64 KiB) with each read: records
  // ahead_first on, ahead_count of them.
  std::vector<uint8_t> ahead;
  uint32_t ahead_first = 0;
  uint32_t ahead_count = 0;
};

// Copies record index of the file into record, from the object part or the records read ahead
// (reading the run from index on when it is not among them); false when the file has no
// whole record there.
bool ReadRecord(RecordReader& reader, uint32_t index, uint8_t* record) {
  if (reader.part != nullptr && index < reader.part->records) {
    std::memcpy(record, reader.part->units + std::size_t{index} * kRecordUnits, kRecordBytes);
    return true;
  }
  if (index < reader.ahead_first || index >= reader.ahead_first + reader.ahead_count) {
    reader.ahead.resize(kRunRecords * kRecordBytes);
    reader.ahead_first = index;
    reader.ahead_count =
        platform::RecordReadRun(reader.file, index, reader.ahead.data(), kRunRecords);
    if (reader.ahead_count == 0) return false;
  }
  std::memcpy(record, reader.ahead.data() + (index - reader.ahead_first) * kRecordBytes,
              kRecordBytes);
  return true;
}

[[noreturn]] void LoadFailed(RecordReader& reader, const std::string& message) {
  platform::RecordClose(reader.file);
  FATAL(message);
}

// A file whose contents do not hold together.
[[noreturn]] void LoadInvalid(RecordReader& reader) {
  LoadFailed(reader, "1009 - Disk error during LOAD (" + reader.name + " )");
}

void ShiftBuffer(RecordReader& reader, const char* failure) {
  std::memcpy(reader.buffer, reader.buffer + kRecordBytes, kRecordBytes);
  if (!ReadRecord(reader, reader.next_record, reader.buffer + kRecordBytes)) {
    LoadFailed(reader, failure);
  }
  ++reader.next_record;
  reader.position -= kRecordBytes;
}

uint32_t BufferUnit(const RecordReader& reader, std::size_t byte) {
  uint32_t unit;
  std::memcpy(&unit, reader.buffer + byte, 4);
  return unit;
}

// True when record index of the file is in the part, reading runs up to it as needed.
bool HasRecord(RecordReader& reader, ObjectPart& part, uint32_t index) {
  while (index >= part.records && !part.ended) {
    uint32_t wanted = std::min(kRunRecords, part.room - part.records);
    uint32_t got = platform::RecordReadRun(reader.file, part.records,
                                           part.units + part.records * kRecordUnits, wanted);
    part.records += got;
    if (got < wanted || wanted == 0) part.ended = true;
  }
  return index < part.records;
}

// Reads the first two records and the count of objects; false when they are not whole. The
// room covers the most units the objects can take before structure space overflows (1007),
// and the record after their last one, where the atom part begins.
bool OpenObjectPart(RecordReader& reader, ObjectPart& part, int32_t& count) {
  uint32_t first[2 * kRecordUnits];
  if (platform::RecordReadRun(reader.file, 0, first, 2) < 2) return false;
  count = static_cast<int32_t>(first[0]);
  uint64_t most =
      std::min<uint64_t>(uint64_t{kMaxUnits} * static_cast<uint32_t>(std::max(count, 0)),
                         uint64_t{kSPages} * kPackedPageUnits + kMaxUnits);
  part.room = static_cast<uint32_t>((1 + most) / kRecordUnits + 2);
  TakeLoadMemory(part.room);
  part.units = LoadUnits(part.room);
  std::memcpy(part.units, first, 2 * kRecordBytes);
  part.records = 2;
  return true;
}

// True when reading the units of the part from from to to uses up a record, so that the
// reading through two records needs the record after the next.
bool CrossesRecord(uint32_t from, uint32_t to) {
  return from / kRecordUnits != to / kRecordUnits;
}

uint8_t NextAtomByte(RecordReader& reader) {
  if (reader.position >= 2 * kRecordBytes) ShiftBuffer(reader, "1009 - Disk error during LOAD 3");
  return reader.buffer[reader.position++];
}

// Placement of loaded or packed objects: pages filled to offset 8192, an object started
// below it may run past it; the units of the next page before its first object are zeroed.
struct Placement {
  uint32_t page = 0;
  uint32_t offset = 0;
};

A PlacementAddress(const Placement& place) {
  return MakeSAddress(place.page, place.offset);
}

// Moves a placement that has reached offset 8192 on to the next page, whose units before its
// first object are zeroed.
[[gnu::noinline]] void NextPlacementPage(Placement& place) {
  if (place.page == kLastSPage) FATAL("1007 - Structured object memory overflow");
  place.offset -= kPackedPageUnits;
  ++place.page;
  if (place.offset > 0) {
    std::memset(UnitsForWriting(MakeSAddress(place.page, 0)), 0, place.offset * 4);
  }
}

void AdvancePlacement(Placement& place, uint32_t units) {
  place.offset += units;
  if (place.offset >= kPackedPageUnits) NextPlacementPage(place);
}

// A unit of a loaded object where the graph is placed from start: a reference (the position
// of its target) becomes the target's S-address; any other unit stays as it is.
uint32_t Relocated(uint32_t unit, const Placement& start) {
  uint32_t s = start.offset + (unit >> 8);
  uint32_t relocated =
      MakeSAddress((start.page + s / kPackedPageUnits) & 0xFF, s % kPackedPageUnits);
  return IsSAddress(unit) ? relocated : unit;
}

// The references of a list block are its units from the first element (or a head's NAME) to
// its NEXT, the last unit.
constexpr uint32_t kHeadLinksFrom = 2;
constexpr uint32_t kFragmentLinksFrom = 1;
constexpr uint32_t UnitsFrom(uint32_t from) {
  return ((1u << kMaxUnits) - 1) & ~((1u << from) - 1);
}
static_assert(kTypeTable[LISTMAIN].s_mask == UnitsFrom(kHeadLinksFrom));
static_assert(kTypeTable[LISTFRAGMENT].s_mask == UnitsFrom(kFragmentLinksFrom));

// Relocates units From..To-1, a run of a fixed length, so that the compiler can take them
// together.
template <uint32_t From, uint32_t To>
void RelocateUnits(uint32_t* units, const Placement& start) {
  for (uint32_t j = From; j < To; ++j) units[j] = Relocated(units[j], start);
}

// The S-address of unit position i of a graph packed from (page, offset).
A PackedAddress(uint32_t start_page, uint32_t start_offset, uint32_t position) {
  uint32_t s = start_offset + position;
  return MakeSAddress((start_page + s / kPackedPageUnits) & 0xFF, s % kPackedPageUnits);
}

}  // namespace

void SAVFIL(std::string_view name, A root) {
  Save(name, root, false);
}

void SAVFL2(std::string_view name, A root) {
  Save(name, root, true);
}

void LOAFIL(std::string_view name, A& object) {
  A point = AllocationPoint();
  Placement start{SPage(point), SOffset(point)};
  if (start.offset >= kPackedPageUnits) {
    if (start.page == kLastSPage) FATAL("1007 - Structured object memory overflow");
    ++start.page;
    start.offset = 0;
  }

  RecordReader reader;
  reader.name = std::string(name);
  if (platform::RecordOpen(reader.file, name, kRecordBytes) != 0) {
    FATAL("1009 - Disk error during LOAD (" + reader.name + " )");
  }
  // The object part is read into one buffer, whole runs of records as the objects need them,
  // and its units are checked and placed from there. It stops the load where the reading
  // through two records would: a record is read once the one before it is used up.
  int32_t count = 0;
  ObjectPart part;
  if (!OpenObjectPart(reader, part, count)) LoadFailed(reader, "1009 - Disk error during LOAD(1)");
  if (count < 1) LoadInvalid(reader);
  reader.part = &part;

  // The objects' units, kept where they were read so that the graph is checked once the whole
  // object part is read and placed once the atoms are known. The place of each object is
  // followed as it is read, so that a graph too big for structure space stops the load where
  // it is met: the objects fill the pages from the start on, so the units that fit are
  // known. An object that ends well before the last record read needs no test of the records.
  uint8_t* marks = LoadNotes();
  uint32_t* blocks = LoadBlocks(part.room);
  uint32_t block_count = 0;
  uint32_t space = (kSPages - start.page) * kPackedPageUnits - start.offset;
  uint32_t* file_units = part.units;
  uint32_t limit = (part.records - 1) * kRecordUnits;
  uint32_t used = 1;  // units of the part read: the count and the objects so far
  for (int32_t k = 0; k < count; ++k) {
    uint32_t unit0 = file_units[used];
    bool near_end = used + kMaxUnits >= limit;
    if (near_end && CrossesRecord(used, used + 1) &&
        !HasRecord(reader, part, (used + 1) / kRecordUnits + 1)) {
      LoadFailed(reader, "1009 - Disk error during LOAD(2)");
    }
    // Type 0 is never made: its single unit could not carry the copy mark of a later SAVE.
    uint32_t dtype = unit0 & 0xFF;
    if (dtype == 0 || dtype > kLastDescriptorType) LoadInvalid(reader);
    uint32_t size = kTypeTable[dtype].units;
    uint32_t end = used + size;
    if (near_end) {
      if (CrossesRecord(used + 1, end) && !HasRecord(reader, part, end / kRecordUnits + 1)) {
        LoadFailed(reader, "1009 - Disk error during LOAD(2)");
      }
      limit = (part.records - 1) * kRecordUnits;
    }
    file_units[used] = WithoutFlags(unit0);
    marks[used - 1] = StartNote(dtype);
    blocks[block_count] = used - 1;
    block_count += dtype <= TREEFRAGMENT ? 1 : 0;
    used = end;
    if (end - 1 >= space) FATAL("1007 - Structured object memory overflow");
  }
  LoadedUnits loaded;
  loaded.units = file_units + 1;
  loaded.size = used - 1;
  loaded.marks = marks;
  loaded.blocks = blocks;
  loaded.block_count = block_count;
  if (!GraphHoldsTogether(loaded)) LoadInvalid(reader);

  // The atom part begins with the record after the one the objects end in; both are read.
  uint32_t last_record = used / kRecordUnits;
  std::memcpy(reader.buffer, file_units + last_record * kRecordUnits, 2 * kRecordBytes);
  reader.next_record = last_record + 2;
  int32_t atom_count = static_cast<int32_t>(BufferUnit(reader, kRecordBytes));
  reader.position = kRecordBytes + 4;
  std::vector<A> atoms;
  for (int32_t k = 0; k < atom_count; ++k) {
    char text[256];
    uint8_t length = NextAtomByte(reader);
    for (uint8_t j = 0; j < length; ++j) text[j] = static_cast<char>(NextAtomByte(reader));
    A value = 0;
    PUTATM(text, length, value);
    atoms.push_back(value);
  }
  platform::RecordClose(reader.file);

  // The objects placed from the allocation point, their references relocated and their
  // atoms renumbered back to A-values where they are placed; the allocation point moves past
  // them. The objects that begin on a page are copied to it at once, when its first object is
  // placed: they run to the first object that begins past offset 8192, found by its note.
  Placement walk = start;
  uint32_t* page_units = nullptr;
  uint32_t filled_page = kSPages;
  for (uint32_t p = 0; p < loaded.size;) {
    const TypeEntry& type = kTypeTable[loaded.units[p] & 0xFF];
    if (walk.page != filled_page) {
      page_units = UnitsForWriting(MakeSAddress(walk.page, 0));
      filled_page = walk.page;
      uint32_t run_end = std::min(loaded.size, p + kPackedPageUnits - walk.offset);
      while ((marks[run_end] & kStartNote) == 0) ++run_end;
      std::memcpy(page_units + walk.offset, loaded.units + p, std::size_t{run_end - p} * 4);
    }
    uint32_t* units = page_units + walk.offset;
    uint32_t dtype = loaded.units[p] & 0xFF;
    if (dtype == LISTMAIN) {
      RelocateUnits<kHeadLinksFrom, kMaxUnits>(units, start);
    } else if (dtype == LISTFRAGMENT) {
      RelocateUnits<kFragmentLinksFrom, kMaxUnits - 1>(units, start);
      units[kMaxUnits - 1] = Relocated(units[kMaxUnits - 1], start);
    } else {
      for (uint32_t bits = type.s_mask; bits != 0; bits &= bits - 1) {
        int j = std::countr_zero(bits);
        units[j] = Relocated(units[j], start);
      }
    }
    for (uint32_t bits = type.a_mask; bits != 0; bits &= bits - 1) {
      int j = std::countr_zero(bits);
      if (!IsInterned(units[j])) continue;
      uint32_t number = units[j] >> 8;
      if (number >= atoms.size()) FATAL("1009 - Disk error during LOAD (" + reader.name + " )");
      units[j] = atoms[number];
    }
    AdvancePlacement(walk, type.units);
    p += type.units;
  }
  SetAllocationPoint(PlacementAddress(walk));
  object = PlacementAddress(start);
}

void COMPAC(A& root, A& rez) {
  if (root == 0) {
    SetAllocationPoint(MakeSAddress(0, 0));
    rez = 0;
    return;
  }
  GraphCopy copy = CopyGraph(root, 0, nullptr);
  Placement place;
  A scan = copy.start;
  for (uint32_t k = 0; k < copy.count; ++k) {
    uint32_t units[kMaxUnits];
    const uint32_t* from = UnitsForReading(scan);
    const TypeEntry& type = EntryOf(from[0]);
    std::memcpy(units, from, type.units * 4);
    for (uint32_t j = 0; j < type.units; ++j) {
      if (MaskHas(type.s_mask, j) && IsSAddress(units[j])) {
        units[j] = PackedAddress(0, 0, units[j] >> 8);
      }
    }
    std::memcpy(UnitsForWriting(PlacementAddress(place)), units, type.units * 4);
    AdvancePlacement(place, type.units);
    scan = AdvanceCopyPointer(scan, type.units);
  }
  SetAllocationPoint(PlacementAddress(place));
  rez = MakeSAddress(0, 0);
}

void LOASAV(A& object, A name_object, int mode) {
  std::string name;
  bool is_atom = false;
  if (IsSAddress(name_object)) {
    const uint32_t* units = UnitsForReading(name_object);
    uint8_t type = units[0] & 0xFF;
    is_atom = type == ATOM || type == IDATOM || type == KEYWORD || type == TATOM;
    if (is_atom) name = AtomText(units[1]);
  }
  if (!is_atom) {
    ER(11);
    return;
  }
  if (mode == 1 || mode == 2) {
    if (object == 0) return;
    if (name.empty() || name.size() > kMaxFileName || !FWRTOK(name)) {
      ERFIL(15, name);
      return;
    }
    if (mode == 1) {
      SAVFIL(name, object);
    } else {
      SAVFL2(name, object);
    }
    return;
  }
  if (name.size() <= kMaxFileName && FEXIST(name)) {
    LOAFIL(name, object);
  } else {
    object = 0;
    ERFIL(18, name);
  }
}

}  // namespace krolt
