// Atom space: resident pages, the slot cache with its file, interning and reading texts.
#include "runtime/aspace.h"

#include <unistd.h>

#include <algorithm>
#include <cstring>

#include "platform/heap.h"
#include "runtime/errors.h"
#include "runtime/page_writes.h"

namespace krolt {

ASpace g_aspace;

namespace {

constexpr char kAFileName[] = "$$$A_TMP.TMP";
constexpr std::uint32_t kFirstCacheSlot = kResidentAPages;
constexpr std::uint32_t kLastCacheSlot = kASlots - 1;

std::uint8_t* Slot(std::uint32_t i) {
  return g_aspace.buffer + i * kAPageBytes;
}

std::uint32_t Fill(const std::uint8_t* page) {
  return static_cast<std::uint32_t>(page[2] | (page[3] << 8));
}

void SetFill(std::uint8_t* page, std::uint32_t fill) {
  page[2] = static_cast<std::uint8_t>(fill);
  page[3] = static_cast<std::uint8_t>(fill >> 8);
}

// True when page holds data of this run: the resident pages, the pages the cache started
// with, and the overflow pages reached so far.
bool PageReached(std::uint32_t page) {
  return page < kASlots || page - kResidentAPages <= g_aspace.highest;
}

// The slot holding page (pages 16 and up are brought into the cache when needed).
std::uint8_t* SlotOfPage(std::uint32_t page) {
  if (page < kResidentAPages) return Slot(page);
  for (std::uint32_t i = kFirstCacheSlot; i <= kLastCacheSlot; ++i) {
    if (Slot(i)[0] == page) return Slot(i);
  }
  ASpace& a = g_aspace;
  if (!a.file_exists) {
    if (platform::RecordCreateTemporary(a.file, kAFileName, kAPageBytes) != 0) {
      FATAL("1001 - Current disk rewrite error");
    }
    a.file_exists = true;
  }
  a.cursor = a.cursor == kLastCacheSlot ? kFirstCacheSlot : a.cursor + 1;
  std::uint8_t* slot = Slot(a.cursor);
  if (slot[1] != 0) {
    slot[1] = 0;
    if (!WritePageRecord(PageFile::kAtoms, a.file, slot[0] - kResidentAPages, slot)) {
      FATAL("1005 - Current disk write error (disk is full)");
    }
    ++a.writes;
  }
  std::uint32_t record = page - kResidentAPages;
  if (record > a.highest) {
    a.highest = record;
    std::memset(slot, 0, kAPageBytes);
    slot[0] = static_cast<std::uint8_t>(page);
  } else {
    if (!platform::RecordRead(a.file, record, slot)) FATAL("1003 - Current disk read error");
    ++a.reads;
    slot[0] = static_cast<std::uint8_t>(page);
    slot[1] = 0;
  }
  return slot;
}

// Appends the text to page when it fits. Returns the entry's position, or 0 when it does
// not fit.
std::uint32_t Append(std::uint8_t* page, const std::uint8_t* text, std::uint32_t length) {
  std::uint32_t fill = std::min(Fill(page), kAEntryBytes);
  if (length >= kAEntryBytes - fill) return 0;
  std::uint32_t position = fill + 1;
  page[position + 3] = static_cast<std::uint8_t>(length);
  std::memcpy(page + position + 4, text, length);
  SetFill(page, position + length);
  page[1] = 1;
  return position;
}

}  // namespace

void AINIT() {
  ASpace& a = g_aspace;
  a = ASpace{};
  a.buffer = static_cast<std::uint8_t*>(platform::HeapAllocate(kABufferBytes));
  if (a.buffer == nullptr) FATAL("1013 - Unsufficient core memory");
  a.cursor = kFirstCacheSlot - 1;
  for (std::uint32_t i = 0; i < kASlots; ++i) {
    Slot(i)[0] = static_cast<std::uint8_t>(i);
    Slot(i)[1] = 1;
  }
}

void ACLOSE() {
  ASpace& a = g_aspace;
  platform::RecordClose(a.file);
  platform::HeapFree(a.buffer, kABufferBytes);
  a = ASpace{};
}

namespace {

// The A-value of a text that is stored: the text is stored once, on the first page of its
// walk that had room for it. The walk (home page, then 16, 17, ...) brings the same pages
// into the cache as a search of each page would, and stops on the page that holds the text
// or has room for it.
[[gnu::noinline]] A InternText(const std::uint8_t* text, std::uint32_t n) {
  std::string_view key(reinterpret_cast<const char*>(text), n);
  auto stored = g_aspace.interned.find(key);
  std::uint32_t home = (text[0] & 7u) + (n > 9 ? 8u : 0u);
  for (std::uint32_t page = home;; page = page == home ? kResidentAPages : page + 1) {
    if (page >= kAPages) FATAL("1008 - Atomic memory overflow");
    std::uint8_t* slot = SlotOfPage(page);
    if (stored != g_aspace.interned.end()) {
      if (APage(stored->second) == page) return stored->second;
      continue;
    }
    std::uint32_t position = Append(slot, text, n);
    if (position != 0) {
      A value = MakeInterned(page, position);
      g_aspace.interned.emplace(key, value);
      return value;
    }
  }
}

}  // namespace

void PUTATM(const char* chars, int length, A& value) {
  std::uint32_t n = static_cast<std::uint32_t>(std::clamp<int>(length, 0, kMaxAtomLength));
  if (IsShortText(chars, n)) {
    value = ShortTextValue(chars, n);
    return;
  }
  value = InternText(reinterpret_cast<const std::uint8_t*>(chars), n);
}

namespace {

// The entry of an interned value in its page: its length byte, or nullptr when the value's
// position or length does not fit its page or its page was never reached.
const std::uint8_t* InternedEntry(A value) {
  std::uint32_t page_number = APage(value);
  std::uint32_t position = APosition(value);
  if (g_aspace.buffer == nullptr || !PageReached(page_number)) return nullptr;
  const std::uint8_t* page = SlotOfPage(page_number);
  std::uint32_t fill = std::min(Fill(page), kAEntryBytes);
  if (position < 1 || position > fill) return nullptr;
  const std::uint8_t* entry = page + position + 3;
  if (position + entry[0] > fill) return nullptr;
  return entry;
}

// The length of a text held in the value itself: its bytes up to the first zero.
int ShortTextLength(A value) {
  int length = 0;
  while (length < 4 && ((value >> (8 * length)) & 0xFF) != 0) ++length;
  return length;
}

}  // namespace

void GETATM(A value, char* chars, int& length) {
  if (!IsInterned(value)) {
    length = ShortTextLength(value);
    for (int i = 0; i < length; ++i) chars[i] = static_cast<char>((value >> (8 * i)) & 0xFF);
    return;
  }
  length = 0;
  const std::uint8_t* entry = InternedEntry(value);
  if (entry == nullptr) return;
  std::memcpy(chars, entry + 1, entry[0]);
  length = entry[0];
}

int AtomLength(A value) {
  if (!IsInterned(value)) return ShortTextLength(value);
  const std::uint8_t* entry = InternedEntry(value);
  return entry == nullptr ? 0 : entry[0];
}

std::string ATMSTR(A value) {
  std::string text = AtomText(value);
  if (text.size() > 80) text.resize(80);
  return text;
}

void ASTAT(std::uint32_t& reads, std::uint32_t& writes, std::uint32_t& pages) {
  reads = g_aspace.reads;
  writes = g_aspace.writes;
  pages = g_aspace.highest;
}

std::string AtomText(A value) {
  char chars[kMaxAtomLength];
  int length;
  GETATM(value, chars, length);
  return std::string(chars, static_cast<std::size_t>(length));
}

}  // namespace krolt
