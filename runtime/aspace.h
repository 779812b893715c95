// Atom space: interns the texts of long atoms (5 to 255 characters, and the short texts
// that begin with code 254) so that every text has exactly one A-value. 256 pages of 1024
// bytes: pages 0 to 15 stay in memory, pages 16 to 255 pass through a cache of 16 slots
// backed by the temporary file $$$A_TMP.TMP in the current directory, private to the run and
// without a name on disk.
//
// Page (and slot) layout: byte 0 the page number, byte 1 the changed flag, bytes 2-3 the
// fill (position of the last used byte), then up to 1020 bytes of entries, each a length
// byte and that many characters. An entry's position p (from 1) is that of its length
// byte, which lies at byte p+3 of the page.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/files.h"
#include "runtime/object.h"

namespace krolt {

constexpr std::uint32_t kAPages = 256;
constexpr std::uint32_t kResidentAPages = 16;
constexpr std::uint32_t kASlots = 32;
constexpr std::size_t kAPageBytes = 1024;
constexpr std::uint32_t kAEntryBytes = 1020;
constexpr std::size_t kABufferBytes = kASlots * kAPageBytes;
constexpr std::size_t kMaxAtomLength = 255;

// Hashes texts given as strings or as string views alike, so that a lookup makes no string.
struct TextHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view text) const {
    return std::hash<std::string_view>{}(text);
  }
};

struct ASpace {
  std::uint8_t* buffer = nullptr;  // kASlots slots of kAPageBytes
  std::uint32_t cursor = 0;        // slot last chosen for reuse
  platform::RecordFile file;
  bool file_exists = false;
  std::uint32_t reads = 0;    // page reads from the file
  std::uint32_t writes = 0;   // page writes to the file
  std::uint32_t highest = 0;  // highest (page - 16) brought into a slot as a new page
  // Every interned text with its A-value, kept beside the pages as entries are appended, so
  // that a lookup need not compare the text with every entry of the pages it passes.
  std::unordered_map<std::string, A, TextHash, std::equal_to<>> interned;
};

extern ASpace g_aspace;

// Opens atom space (its buffer from the platform heap; 1013 when there is none).
void AINIT();

// Closes atom space: the file is closed and erased, the buffer given back.
void ACLOSE();

// The A-value of the text chars[0 .. length-1] (length 0..255; a longer text is cut to 255).
// Fatal stops 1001, 1003, 1005, 1008.
void PUTATM(const char* chars, int length, A& value);

// The text of an A-value into chars (at least 255 bytes) and its length. An interned value
// whose position or length does not fit its page, or whose page was never reached, reads as
// the empty text.
void GETATM(A value, char* chars, int& length);

// The length of the text GETATM gives for an A-value, read from the same page without
// copying the text.
int AtomLength(A value);

// The text of an A-value, at most its first 80 characters.
std::string ATMSTR(A value);

// The statistics: page reads, page writes, and the highest (page - 16) reached.
void ASTAT(std::uint32_t& reads, std::uint32_t& writes, std::uint32_t& pages);

// The A-value of a text of up to 4 characters that does not begin with code 254: its
// characters in bytes 0 to 3, zero-padded. Such a text is never stored.
constexpr std::uint8_t kTaggedFirstCharacter = 254;
constexpr bool IsShortText(const char* chars, std::uint32_t length) {
  return length <= 4 &&
         (length == 0 || static_cast<std::uint8_t>(chars[0]) != kTaggedFirstCharacter);
}
inline A ShortTextValue(const char* chars, std::uint32_t length) {
  A value = 0;
  for (std::uint32_t i = 0; i < length; ++i) {
    value |= static_cast<A>(static_cast<std::uint8_t>(chars[i])) << (8 * i);
  }
  return value;
}

// PUTATM and GETATM for strings.
inline A PutAtom(std::string_view text) {
  if (IsShortText(text.data(), static_cast<std::uint32_t>(text.size()))) {
    return ShortTextValue(text.data(), static_cast<std::uint32_t>(text.size()));
  }
  A value;
  PUTATM(text.data(), static_cast<int>(text.size()), value);
  return value;
}
std::string AtomText(A value);

}  // namespace krolt
