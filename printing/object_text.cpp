// Reading descriptor heads and atom texts for the printers.
#include "printing/object_text.h"

#include <algorithm>
#include <charconv>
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

AtomChars ReadAtom(krolt::A value) {
  AtomChars atom;
  krolt::GETATM(value, atom.chars, atom.length);
  atom.length = std::min(atom.length, kPrintedAtomLength);
  return atom;
}

std::string AtomText(krolt::A value) {
  return std::string(ReadAtom(value).Text());
}

void AppendDoubleQuoted(std::string& out, std::string_view text) {
  for (char c : text) {
    out += c;
    if (c == '\'') out += c;
  }
}

std::string DoubleQuotes(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  AppendDoubleQuoted(out, text);
  return out;
}

std::string RealText(krolt::A value) {
  return krolt::RealText(krolt::FATVAL(value));
}

void AppendDecimal(std::string& out, int64_t value, int width) {
  char digits[24];
  auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  int length = static_cast<int>(end - digits);
  if (length < width) out.append(width - length, ' ');
  out.append(digits, end);
}

std::string Decimal(int64_t value, int width) {
  std::string digits;
  AppendDecimal(digits, value, width);
  return digits;
}

int DepthLimit() {
  return krolt::print_depth_limit;
}

}  // namespace printing
