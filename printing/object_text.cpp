// Reading descriptor heads and atom texts for the printers.
#include "printing/object_text.h"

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

std::string AtomText(krolt::A value) {
  return krolt::ATMSTR(value);
}

std::string DoubleQuotes(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    out += c;
    if (c == '\'') out += c;
  }
  return out;
}

std::string RealText(krolt::A value) {
  return krolt::RealText(krolt::FATVAL(value));
}

std::string Decimal(int64_t value, int width) {
  std::string digits = std::to_string(value);
  if (static_cast<int>(digits.size()) < width) digits.insert(0, width - digits.size(), ' ');
  return digits;
}

int DepthLimit() {
  return krolt::print_depth_limit;
}

}  // namespace printing
