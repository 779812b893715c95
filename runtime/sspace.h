// Structure space: up to 256 pages of 8320 four-byte units holding every descriptor of a
// run, kept in page frames from the platform heap while it lasts and swapped to the
// temporary files $$$D_TMP.TMP (on the additional disk) and $$$S_TMP.TMP (in the current
// directory) when it does not; both are private to the run and have no name on disk, so two
// runs in one folder never share them. Objects are allocated by advancing one allocation point and
// are never freed one by one.
//
// Access goes through POINTR (read) and POINTS (write) or their function forms PointRead and
// PointWrite: each pages the descriptor's page in and returns its memory address, which is
// valid only until the next S-space access (that access may reuse the frame). A caller that
// holds an address across further accesses pins its frame (SPinCurrent) or copies the block.
// Hot paths reach a page that is already in a frame without the paging path
// (SResidentFrame), and a walk along blocks looks a page up only when the page changes
// (SReadWalk).
//
// Built with KROLT_STRICT_FRAMES (a test build), every frame but the current and the pinned
// one holds a poison pattern instead of its page: the page's bytes wait in a shadow copy and
// come back when the frame becomes current again, is chosen for reuse or S-space closes. An
// address kept across an access to another page then reads the poison at once.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "platform/files.h"
#include "runtime/object.h"

namespace krolt {

constexpr std::uint32_t kSPages = 256;
constexpr std::uint32_t kLastSPage = kSPages - 1;
constexpr std::uint32_t kPageUnits = 8320;
constexpr std::size_t kPageBytes = kPageUnits * 4;
// The allocation point moves to the next page when it would reach this offset.
constexpr std::uint32_t kAllocationLimit = 8308;
// The largest block (10 units) starting here still ends inside the page: POINTR and POINTS
// refuse higher offsets.
constexpr std::uint32_t kMaxDescriptorOffset = kPageUnits - 10;
// Fewer frames than this cannot run.
constexpr std::uint32_t kMinFrames = 3;

// A page frame: the page's bytes, then the ring link, the page held and the changed flag.
struct SFrame {
  std::uint8_t bytes[kPageBytes];
  std::uint8_t slack[40];  // a block read at the page's last unit stays inside the frame
  SFrame* next;
  std::uint8_t page;
  std::uint8_t changed;
};

// What one frame takes from the platform heap.
constexpr std::size_t kFrameHeapBytes = sizeof(SFrame);

// The state of S-space. The allocation point, the pinned frame and the page table are also
// used by SAVE, LOAD and the graph copy, which move the allocation point themselves.
struct SSpace {
  SFrame* page_table[kSPages] = {};  // the frame holding each page, or nullptr
  SFrame* current = nullptr;         // frame of the last access
  SFrame* hand = nullptr;            // frame last added to the ring or last reused
  SFrame* pinned = nullptr;          // never reused while set
  A allocation = 0;                  // S-address where the next object goes
  std::uint32_t frames = 0;          // frames obtained
  bool heap_exhausted = false;       // no further frame will be asked for
  std::uint32_t disk_pages = 0;      // pages 0 .. disk_pages-1 go to the D file
  platform::RecordFile d_file;
  platform::RecordFile s_file;
  bool s_file_exists = false;
  std::uint32_t reads = 0;    // S-file page reads
  std::uint32_t writes = 0;   // S-file page writes
  std::uint32_t highest = 0;  // highest page brought into a frame by reuse
};

extern SSpace g_sspace;

// Opens S-space (once; SCLOSE before opening it again): the first frame for page 0, the
// allocation point at page 0 offset 0, and, unless letter is '@', the D file on that drive
// when its free space (capped at 256 pages) holds at least one page. Fatal stops 1013, 1002.
void SINIT(char letter);

// Closes S-space: the temporary files are closed (which erases them), the frames given back.
void SCLOSE();

// The S-file statistics: page reads, page writes and the highest page reused.
void SSTAT(std::uint32_t& reads, std::uint32_t& writes, std::uint32_t& pages);

// Brings page into a frame (a new frame while the heap lasts, else the next frame of the
// ring) and makes it current. Out of line: the paging path.
[[gnu::cold]] SFrame* SPageIn(std::uint32_t page);

// The fatal stop "1014 - Internal error - wrong Spointer (bad S-code)".
[[noreturn, gnu::cold]] void SBadPointer();

// Moves the allocation point to offset 0 of the next page; "1007 - Structured object
// memory overflow" past page 255.
void SNextAllocationPage();

#ifdef KROLT_STRICT_FRAMES
// The byte that fills a frame that is neither current nor pinned.
constexpr std::uint8_t kPoisonByte = 0xA5;

// Makes frame current: its page's bytes come back, the frame left (unless pinned) is
// poisoned.
void SStrictMakeCurrent(SFrame* frame);

// Pins frame (nullptr: none); the frame no longer pinned is poisoned unless it is current.
void SStrictSetPinned(SFrame* frame);
#endif

// The frame of page (paged in when needed), made current.
inline SFrame* SFrameOf(std::uint32_t page) {
  SFrame* frame = g_sspace.page_table[page];
  if (frame == nullptr) frame = SPageIn(page);
#ifdef KROLT_STRICT_FRAMES
  if (frame != g_sspace.current) SStrictMakeCurrent(frame);
#endif
  g_sspace.current = frame;
  return frame;
}

// The frame of page when the page can be reached without paging: nullptr when the page is
// not in a frame (with strict frames, also when its frame is not the current one).
inline SFrame* SResidentFrame(std::uint32_t page) {
  SFrame* frame = g_sspace.page_table[page];
#ifdef KROLT_STRICT_FRAMES
  if (frame != g_sspace.current) return nullptr;
#endif
  return frame;
}

// True for an S-address that POINTR and POINTS accept.
constexpr bool IsDescriptorAddress(A s) {
  return IsSAddress(s) && SOffset(s) <= kMaxDescriptorOffset;
}

// Function form of read access: no tag test; the offset must lie in the page.
inline std::uint8_t* PointRead(A s) {
  if (SOffset(s) >= kPageUnits) SBadPointer();
  return SFrameOf(SPage(s))->bytes + 4 * SOffset(s);
}

// Function form of write access: as PointRead, and the page is marked changed.
inline std::uint8_t* PointWrite(A s) {
  if (SOffset(s) >= kPageUnits) SBadPointer();
  SFrame* frame = SFrameOf(SPage(s));
  frame->changed = 1;
  return frame->bytes + 4 * SOffset(s);
}

// Read access to the descriptor at S-address s; 1014 when s is not an S-address or its
// offset lies past the page's last block.
inline void POINTR(A s, MPD& address) {
  if (!IsDescriptorAddress(s)) SBadPointer();
  address.SA = SFrameOf(SPage(s))->bytes + 4 * SOffset(s);
}

// Write access: as POINTR, and the page is marked changed.
inline void POINTS(A s, MPD& address) {
  if (!IsDescriptorAddress(s)) SBadPointer();
  SFrame* frame = SFrameOf(SPage(s));
  frame->changed = 1;
  address.SA = frame->bytes + 4 * SOffset(s);
}

// Read access for a walk along blocks that makes no other object-memory call between its
// reads: a block on the page of the walk's last read is reached without looking the page up
// again, since that page's frame is still the current one.
struct SReadWalk {
  std::uint32_t page = kSPages;  // none yet
  std::uint8_t* bytes = nullptr;

  // As POINTR.
  std::uint8_t* Read(A s) {
    if (!IsDescriptorAddress(s)) SBadPointer();
    if (SPage(s) != page) {
      page = SPage(s);
      bytes = SFrameOf(page)->bytes;
    }
    return bytes + 4 * SOffset(s);
  }
};

// Write access to the descriptor that the last access reached, without translating its
// address again: the current frame is marked changed.
inline void SMarkCurrentChanged() {
  g_sspace.current->changed = 1;
}

// Allocates a zeroed block of units (2, 4 or 10) at the allocation point; s receives its
// S-address, the result is its memory address (write access).
inline std::uint8_t* SAllocate(std::uint32_t units, A& s) {
  A point = g_sspace.allocation;
  if (SOffset(point) + units >= kAllocationLimit) {
    SNextAllocationPage();
  } else {
    g_sspace.allocation = point + (units << 8);
  }
  s = point;
  std::uint8_t* block = PointWrite(point);
  std::memset(block, 0, units * 4);
  return block;
}

// An 8-byte descriptor (atoms, numbers, variable names).
inline void GETS1(A& s, MPD& address) {
  address.SA = SAllocate(2, s);
}
// A 16-byte descriptor (rule names).
inline void GETS2(A& s, MPD& address) {
  address.SA = SAllocate(4, s);
}
// A 40-byte block (list and tree heads and fragments).
inline void GETS5(A& s, MPD& address) {
  address.SA = SAllocate(10, s);
}

// Pins the current frame: it is not reused until SUnpin.
inline void SPinCurrent() {
#ifdef KROLT_STRICT_FRAMES
  SStrictSetPinned(g_sspace.current);
#endif
  g_sspace.pinned = g_sspace.current;
}
inline void SUnpin() {
#ifdef KROLT_STRICT_FRAMES
  SStrictSetPinned(nullptr);
#endif
  g_sspace.pinned = nullptr;
}

}  // namespace krolt
