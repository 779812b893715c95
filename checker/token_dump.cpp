// The token-list dump: walks the list block by block and prints each token descriptor.
#include "checker/token_dump.h"

#include <algorithm>
#include <string_view>

#include "runtime/aspace.h"
#include "runtime/sspace.h"

namespace krolt {
namespace {

// Turns a token list into text by following the chain from the head block through its fragments,
// with one line for each element. DumpTokens copies a block's elements and its link to the next
// block before it formats any of them, because DumpToken makes POINTR calls of its own. KindName
// supplies the first word of each line, and its fallback name is also the signal that the type
// number must be added. The error record is formatted separately and needs no list.
std::string_view KindName(int type) {
  switch (type) {
    case ATOM:
      return "ATOM";
    case IDATOM:
      return "IDATOM";
    case KEYWORD:
      return "KEYWORD";
    case NUMBER:
      return "NUMBER";
    case TATOM:
      return "TATOM";
    case VARDESC:
      return "VARDESC";
    case IDVARDESC:
      return "IDVARDESC";
    case NUMVARDESC:
      return "NUMVARDESC";
    case RULEDESC:
      return "RULEDESC";
    case SPECDESC:
      return "SPECDESC";
    default:
      return "TYPE";
  }
}

// Writes kind, position and content. A number 7 whose position word is 117 comes out as "NUMBER
// 117 7".
std::string DumpToken(A token) {
  MPD address;
  POINTR(token, address);
  AtomDescriptor d = *address.SAD;
  std::string line(KindName(d.DTYPE));
  // A type without a case above still shows which one it is: type n prints as TYPEn.
  if (line == "TYPE") line += std::to_string(d.DTYPE);
  line += " " + std::to_string(d.POS) + " ";
  if (d.DTYPE == NUMBER) {
    line += std::to_string(d.VAL);
  } else if (d.DTYPE == SPECDESC) {
    line += std::to_string(d.SPEC);
  } else {
    line += AtomText(d.NAME);
  }
  return line + "\n";
}

}  // namespace

std::string DumpTokens(A tokens) {
  if (tokens == A_NULL) return "tokens NULL\n";
  MPD address;
  POINTR(tokens, address);
  std::string dump = "tokens " + std::to_string(address.SMLD->TOTALELNUM) + "\n";
  // The loop has no step of its own; block moves on inside the body, once the link has been read.
  for (A block = tokens; block != A_NULL;) {
    POINTR(block, address);
    bool head = address.SA[0] == LISTMAIN;
    int count = head ? address.SMLD->ELNUM : address.SA[2];
    // One buffer serves both block shapes, as a fragment holds more elements than the head.
    A elements[kFragmentElements];
    const A* first = head ? address.SMLD->ELT : reinterpret_cast<ListFragment*>(address.SA)->ELT;
    std::copy(first, first + count, elements);
    block = head ? address.SMLD->NEXT : reinterpret_cast<ListFragment*>(address.SA)->NEXT;
    for (int i = 0; i < count; ++i) dump += DumpToken(elements[i]);
  }
  return dump;
}

// The message alone decides: when it is empty, the file and position are not looked at.
std::string DumpErrorRecord(const ErrorRecord& error) {
  if (error.message.length == 0) return "no error\n";
  return "error \"" + std::string(Text(error.message)) + "\" file \"" +
         std::string(Text(error.file)) + "\" position " + std::to_string(Get(error.position)) +
         "\n";
}

}  // namespace krolt
