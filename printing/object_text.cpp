// Reading descriptor heads and atom texts for the printers.
#include "printing/object_text.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

#include "runtime/aspace.h"
#include "runtime/builtins.h"
#include "runtime/lists_trees.h"
#include "runtime/program_frame.h"
#include "runtime/sspace.h"

namespace printing {

ObjectHead ReadHead(krolt::A x) {
  ObjectHead head;
  if (!krolt::IsSAddress(x)) return head;
  krolt::MPD address;
  krolt::POINTR(x, address);
  // Bytes 0..11 cover every field used; a frame has room past its last block.
  uint8_t bytes[12];
  std::memcpy(bytes, address.SA, sizeof bytes);
  head.type = bytes[0];
  std::memcpy(&head.total, bytes + 4, 4);
  std::memcpy(&head.value, bytes + 4, 4);
  std::memcpy(&head.name, bytes + 8, 4);
  std::memcpy(head.bytes, bytes, 8);
  return head;
}

// The printers take at most the first 80 characters of an atom.
constexpr int kPrintedAtomLength = 80;

std::string AtomText(krolt::A value) {
  return krolt::ATMSTR(value);
}

std::string RealText(krolt::A value) {
  return krolt::RealText(krolt::FATVAL(value));
}

char* WriteAtomText(char* p, krolt::A value, int& length) {
  krolt::GETATM(value, p, length);
  length = std::min(length, kPrintedAtomLength);
  char* end = p + length;
  // Most texts hold no quote and stay where GETATM put them.
  char* quote = std::find(p, end, '\'');
  if (quote == end) return end;
  char chars[kPrintedAtomLength];
  std::size_t rest = static_cast<std::size_t>(end - quote);
  std::memcpy(chars, quote, rest);
  for (char c : std::string_view(chars, rest)) {
    *quote++ = c;
    if (c == '\'') *quote++ = c;
  }
  return quote;
}

// The decimal digits of 0 to 99, two characters each.
constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// 10 to the power of i.
constexpr auto kPowersOfTen = [] {
  std::array<std::uint64_t, 20> powers{};
  std::uint64_t power = 1;
  for (std::uint64_t& p : powers) {
    p = power;
    power *= 10;
  }
  return powers;
}();

char* WriteDecimal(char* p, int64_t value, int width) {
  std::uint64_t magnitude = value < 0 ? 0 - static_cast<std::uint64_t>(value) : value;
  // The number of digits from the bit width: log10(2) is about 1233 / 4096.
  int digits = (std::bit_width(magnitude | 1) * 1233) >> 12;
  digits += (magnitude | 1) >= kPowersOfTen[digits] ? 1 : 0;
  int length = digits + (value < 0 ? 1 : 0);
  if (length < width) {
    int blanks = width - length;
    if (blanks <= 8) {
      std::memcpy(p, "        ", 8);
    } else {
      std::memset(p, ' ', blanks);
    }
    p += blanks;
  }
  if (value < 0) *p = '-';
  char* end = p + length;
  char* digit = end;
  for (; magnitude >= 100; magnitude /= 100) {
    digit -= 2;
    std::memcpy(digit, kDigitPairs + 2 * (magnitude % 100), 2);
  }
  if (magnitude >= 10) {
    std::memcpy(digit - 2, kDigitPairs + 2 * magnitude, 2);
  } else {
    digit[-1] = static_cast<char>('0' + magnitude);
  }
  return end;
}

bool StructuresStayPut() {
  for (uint32_t page = 0; page <= krolt::SPage(krolt::g_sspace.allocation); ++page) {
    if (krolt::g_sspace.page_table[page] == nullptr) return false;
  }
  return true;
}

int DepthLimit() {
  return krolt::print_depth_limit;
}

}  // namespace printing
