// Structure space: the frame ring, paging to the temporary files, opening and closing.
#include "runtime/sspace.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#ifdef KROLT_STRICT_FRAMES
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <unordered_map>
#endif

#include "platform/ascii.h"
#include "platform/heap.h"
#include "platform/screen.h"
#include "runtime/errors.h"
#include "runtime/page_writes.h"

namespace krolt {

SSpace g_sspace;

namespace {

constexpr char kSFileName[] = "$$$S_TMP.TMP";
constexpr char kDFileName[] = "$$$D_TMP.TMP";

// Every frame S-space can hold, one a page, lives in one arena mapped at the first SINIT and
// kept for the process: a granted frame costs its share of the heap budget and no
// allocation, and the system gives the arena's memory as it is first touched. Frames used by
// an earlier opening of S-space are cleared before they are granted again, which costs less
// than memory given back and faulted in anew.
struct FrameArena {
  SFrame* frames = nullptr;
  bool unavailable = false;   // the system refused the mapping: no frame can be granted
  std::uint32_t touched = 0;  // frames 0 .. touched-1 have been granted: they may hold bytes
};

FrameArena g_arena;

bool MapArena() {
  if (g_arena.frames != nullptr) return true;
  if (g_arena.unavailable) return false;
  void* start = mmap(nullptr, kSPages * sizeof(SFrame), PROT_READ | PROT_WRITE,
                     MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (start == MAP_FAILED) {
    g_arena.unavailable = true;
    return false;
  }
  g_arena.frames = static_cast<SFrame*>(start);
  return true;
}

// The next frame of the arena, counted against the heap budget; nullptr when the budget has
// no room for it.
SFrame* NewFrame() {
  std::uint32_t index = g_sspace.frames;
  if (index >= kSPages || !MapArena() || !platform::HeapReserve(sizeof(SFrame))) return nullptr;
  SFrame* frame = &g_arena.frames[index];
  if (index < g_arena.touched) {
    std::memset(frame, 0, sizeof(SFrame));
  } else {
    g_arena.touched = index + 1;
  }
  return frame;
}

// Writes the page held by frame to its record.
void WritePage(const SFrame* frame) {
  SSpace& s = g_sspace;
  std::uint32_t page = frame->page;
  if (page < s.disk_pages) {
    if (!WritePageRecord(PageFile::kAdditionalDisk, s.d_file, page, frame->bytes)) {
      FATAL("1006 - Virtual disk write error");
    }
    return;
  }
  if (!s.s_file_exists) {
    if (platform::RecordCreateTemporary(s.s_file, kSFileName, kPageBytes) != 0) {
      FATAL("1001 - Current disk rewrite error");
    }
    s.s_file_exists = true;
  }
  if (!WritePageRecord(PageFile::kStructures, s.s_file, page - s.disk_pages, frame->bytes)) {
    FATAL("1005 - Current disk write error (disk is full)");
  }
  ++s.writes;
}

// Reads page into frame from its record.
void ReadPage(SFrame* frame, std::uint32_t page) {
  SSpace& s = g_sspace;
  if (page < s.disk_pages) {
    if (!platform::RecordRead(s.d_file, page, frame->bytes)) {
      FATAL("1004 - Virtual disk read error");
    }
    return;
  }
  if (!s.s_file_exists) platform::ScreenWrite("!!!! SOPEN if FALSE \n");
  if (!platform::RecordRead(s.s_file, page - s.disk_pages, frame->bytes)) {
    FATAL("1003 - Current disk read error");
  }
  ++s.reads;
}

// The next frame of the ring after the hand that is neither current nor pinned.
SFrame* ChooseVictim() {
  SSpace& s = g_sspace;
  s.hand = s.hand->next;
  if (s.hand == s.current) s.hand = s.hand->next;
  if (s.hand == s.pinned) s.hand = s.hand->next;
  if (s.hand == s.current) s.hand = s.hand->next;
  return s.hand;
}

#ifdef KROLT_STRICT_FRAMES
// The page's bytes of a frame while the frame holds the poison.
struct Shadow {
  std::unique_ptr<std::uint8_t[]> bytes = std::make_unique<std::uint8_t[]>(kPageBytes);
  bool poisoned = false;
};

// Kept off the platform heap, so that a heap budget grants the same frames, and the run
// pages the same, as in a normal build.
std::unordered_map<const SFrame*, Shadow> g_shadows;

const std::uint8_t* PoisonPage() {
  static const auto page = [] {
    auto bytes = std::make_unique<std::uint8_t[]>(kPageBytes);
    std::memset(bytes.get(), kPoisonByte, kPageBytes);
    return bytes;
  }();
  return page.get();
}

void Poison(SFrame* frame) {
  Shadow& shadow = g_shadows[frame];
  if (shadow.poisoned) return;
  std::memcpy(shadow.bytes.get(), frame->bytes, kPageBytes);
  std::memcpy(frame->bytes, PoisonPage(), kPageBytes);
  shadow.poisoned = true;
}

// Gives a poisoned frame its page's bytes back. A byte that is no longer the poison was
// written through an address kept across an access: the run stops there.
void Restore(SFrame* frame) {
  auto found = g_shadows.find(frame);
  if (found == g_shadows.end() || !found->second.poisoned) return;
  if (std::memcmp(frame->bytes, PoisonPage(), kPageBytes) != 0) {
    std::fprintf(stderr, "strict frames: page %u written through a stale address\n",
                 unsigned{frame->page});
    std::abort();
  }
  std::memcpy(frame->bytes, found->second.bytes.get(), kPageBytes);
  found->second.poisoned = false;
}

void ForgetShadows() {
  g_shadows.clear();
}

void MakeCurrent(SFrame* frame) {
  SStrictMakeCurrent(frame);
}
#else
void Restore(SFrame*) {}
void ForgetShadows() {}
void MakeCurrent(SFrame* frame) {
  g_sspace.current = frame;
}
#endif

}  // namespace

SFrame* SPageIn(std::uint32_t page) {
  SSpace& s = g_sspace;
  if (!s.heap_exhausted) {
    if (SFrame* frame = NewFrame()) {
      ++s.frames;
      frame->next = s.hand->next;
      s.hand->next = frame;
      s.hand = frame;
      frame->page = static_cast<std::uint8_t>(page);
      s.page_table[page] = frame;
      MakeCurrent(frame);
      return frame;
    }
    s.heap_exhausted = true;
    if (s.frames < kMinFrames) FATAL("1013 - Unsufficient core memory");
  }
  SFrame* victim = ChooseVictim();
  Restore(victim);
  s.page_table[victim->page] = nullptr;
  if (victim->changed) {
    victim->changed = 0;
    WritePage(victim);
  }
  victim->page = static_cast<std::uint8_t>(page);
  if (page > s.highest) {
    s.highest = page;
    std::memset(victim->bytes, 0, kPageBytes);
  } else {
    ReadPage(victim, page);
  }
  s.page_table[page] = victim;
  MakeCurrent(victim);
  return victim;
}

#ifdef KROLT_STRICT_FRAMES
void SStrictMakeCurrent(SFrame* frame) {
  SSpace& s = g_sspace;
  if (frame == s.current) return;
  Restore(frame);
  if (s.current != nullptr && s.current != s.pinned) Poison(s.current);
  s.current = frame;
}

void SStrictSetPinned(SFrame* frame) {
  SSpace& s = g_sspace;
  if (s.pinned != nullptr && s.pinned != frame && s.pinned != s.current) Poison(s.pinned);
  s.pinned = frame;
}
#endif

void SBadPointer() {
  FATAL("1014 - Internal error - wrong Spointer (bad S-code)");
}

void SNextAllocationPage() {
  std::uint32_t page = SPage(g_sspace.allocation);
  if (page == kLastSPage) FATAL("1007 - Structured object memory overflow");
  g_sspace.allocation = MakeSAddress(page + 1, 0);
}

void SINIT(char letter) {
  ForgetShadows();
  g_sspace = SSpace{};
  SSpace& s = g_sspace;
  SFrame* first = NewFrame();
  if (first == nullptr) FATAL("1013 - Unsufficient core memory");
  first->next = first;
  first->page = 0;
  s.page_table[0] = first;
  s.hand = first;
  s.current = first;
  s.frames = 1;
  s.allocation = MakeSAddress(0, 0);
  char drive = platform::UpperAscii(letter);
  if (drive == '@') return;
  std::uint64_t pages = platform::DriveFreeBytes(drive) / kPageBytes;
  s.disk_pages = static_cast<std::uint32_t>(std::min<std::uint64_t>(pages, kSPages));
  if (s.disk_pages == 0) return;
  std::string name = std::string(1, drive) + ":\\" + kDFileName;
  if (platform::RecordCreateTemporary(s.d_file, name, kPageBytes) != 0) {
    FATAL("1002 - Virtual disk rewrite error");
  }
}

void SCLOSE() {
  SSpace& s = g_sspace;
  platform::RecordClose(s.d_file);
  platform::RecordClose(s.s_file);
  if (s.hand != nullptr) {
    SFrame* frame = s.hand->next;
    s.hand->next = nullptr;
    while (frame != nullptr) {
      SFrame* next = frame->next;
      Restore(frame);
      frame = next;
    }
    platform::HeapRefund(std::size_t{s.frames} * sizeof(SFrame));
  }
  ForgetShadows();
  g_sspace = SSpace{};
}

void SSTAT(std::uint32_t& reads, std::uint32_t& writes, std::uint32_t& pages) {
  reads = g_sspace.reads;
  writes = g_sspace.writes;
  pages = g_sspace.highest;
}

}  // namespace krolt
