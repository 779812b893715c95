// What both printers read from an object: its descriptor head and the texts of atoms, numbers
// and special values in the forms the printers write them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "runtime/aspace.h"
#include "runtime/object.h"

namespace printing {

// The fields of one descriptor that the printers use, copied out of the object memory so
// that no address is held across a further access. A value that is not an S-address (NULL,
// a raw value, an A-value) has no descriptor: its head is all zero, type 0.
struct ObjectHead {
  uint8_t type = 0;       // DTYPE
  int32_t total = 0;      // TOTALELNUM of a list head, TOTALARCNUM of a tree head
  krolt::A name = 0;      // NAME of a list or tree head
  uint32_t value = 0;     // value unit of an 8- or 16-byte descriptor (A-value, number, special)
  uint8_t bytes[8] = {};  // the first 8 bytes of the descriptor in memory order
};
ObjectHead ReadHead(krolt::A x);

// An atom's text as the printers take it: at most its first 80 characters.
std::string AtomText(krolt::A value);

// The same text read into a buffer of its own, for the printers' inner loops.
struct AtomChars {
  char chars[krolt::kMaxAtomLength];
  int length = 0;
  std::string_view Text() const { return {chars, static_cast<std::size_t>(length)}; }
};
AtomChars ReadAtom(krolt::A value);

// The text with every quote character written twice.
std::string DoubleQuotes(std::string_view text);
void AppendDoubleQuoted(std::string& out, std::string_view text);

// The real number a FATOM's text holds, 17 characters wide in scientific form.
std::string RealText(krolt::A value);

// A signed number in decimal, right-aligned in at least width characters.
std::string Decimal(int64_t value, int width = 0);
void AppendDecimal(std::string& out, int64_t value, int width = 0);

// Writers into a buffer with room: each stores at p and returns the end of what it stored.
// An atom's text as AtomText takes it, every quote written twice; length receives the length
// before the doubling. GETATM's whole text is stored first: p needs room for kMaxAtomLength.
char* WriteAtomText(char* p, krolt::A value, int& length);
// AppendDecimal's text; p needs room for 28 characters or width, whichever is more.
char* WriteDecimal(char* p, int64_t value, int width = 0);

// The PRINT depth limit of the program frame.
int DepthLimit();

}  // namespace printing
