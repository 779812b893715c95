// The five text-file slots and the flat text form of objects.
#include "runtime/text_output.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "platform/halt.h"
#include "platform/screen.h"
#include "runtime/aspace.h"
#include "runtime/blocks.h"
#include "runtime/errors.h"
#include "runtime/lists_trees.h"
#include "runtime/program_frame.h"
#include "runtime/sspace.h"

namespace krolt {
namespace {

TextSlot g_slots[kTextSlotCount];

// The two markers of the flat form, each counted 20 wide by the line-break rule.
constexpr std::string_view kTreeMarker = " <!<!<*TREE*>!>!> ";
constexpr std::string_view kUnknownMarker = " <!<!<UNK***>!>!> ";
constexpr int kMarkerWidth = 20;
constexpr std::size_t kMaxItemText = 80;
constexpr std::size_t kMaxSpecification = 80;

TextSlot* FindSlot(A f) {
  for (TextSlot& slot : g_slots) {
    if (slot.OPENED && slot.FILEATOM == f) return &slot;
  }
  return nullptr;
}

bool WritesToStream(const TextSlot& slot) {
  return slot.TOSCREEN || slot.on_screen_device;
}

void Write(TextSlot& slot, std::string_view bytes) {
  const void* line_end = memrchr(bytes.data(), '\n', bytes.size());
  if (line_end == nullptr) {
    slot.line_bytes += static_cast<int>(bytes.size());
  } else {
    slot.line_bytes =
        static_cast<int>(bytes.data() + bytes.size() - static_cast<const char*>(line_end) - 1);
  }
  if (WritesToStream(slot)) {
    platform::ScreenWrite(bytes);
  } else {
    platform::TextWrite(slot.file, bytes);
  }
}

// Every string goes out through this step, which keeps its first 80 characters.
void WriteCut(TextSlot& slot, std::string_view text) {
  Write(slot, text.substr(0, kMaxItemText));
}

void LineEnd(TextSlot& slot) {
  Write(slot, "\n");
}

// The line-break rule for an item of width w: only with the blank flag is a line broken,
// when the item does not fit on the rest of the line.
void BreakRule(TextSlot& slot, int width, bool blank) {
  if (blank && slot.COLUMN + width > slot.RECLEN) {
    if (width > slot.RECLEN) ER(17);
    LineEnd(slot);
    slot.COLUMN = static_cast<int16_t>(width);
  } else {
    slot.COLUMN = static_cast<int16_t>(slot.COLUMN + width);
  }
}

void TrailingBlank(TextSlot& slot, bool blank) {
  if (!blank) return;
  BreakRule(slot, 1, true);
  Write(slot, " ");
}

void WriteQuoted(TextSlot& slot, std::string_view text, bool blank) {
  BreakRule(slot, static_cast<int>(text.size()) + 2, blank);
  char quoted[2 * kMaxAtomLength + 2];
  std::size_t length = 0;
  quoted[length++] = '\'';
  for (char c : text) {
    quoted[length++] = c;
    if (c == '\'') quoted[length++] = '\'';
  }
  quoted[length++] = '\'';
  // Written character by character in the original, so never cut.
  Write(slot, std::string_view(quoted, length));
  TrailingBlank(slot, blank);
}

void WriteNamed(TextSlot& slot, std::string_view prefix, std::string_view text, bool blank) {
  BreakRule(slot, static_cast<int>(text.size()), blank);
  Write(slot, prefix);
  WriteCut(slot, text);
  TrailingBlank(slot, blank);
}

void WriteMarker(TextSlot& slot, std::string_view marker, bool blank) {
  BreakRule(slot, kMarkerWidth, blank);
  WriteCut(slot, marker);
}

void WriteForm(TextSlot& slot, A object, bool blank, int depth);

// A list is written as the forms of its elements, block by block.
void WriteList(TextSlot& slot, A list, bool blank, int depth) {
  A block = list;
  while (block != 0) {
    ListBlockCopy copy = CopyListBlock(block);
    for (int i = 0; i < copy.elnum; ++i) WriteForm(slot, copy.elt[i], blank, depth + 1);
    block = copy.next;
  }
}

void WriteForm(TextSlot& slot, A object, bool blank, int depth) {
  if (object == 0) return;
  // A raw value (an operation word of the internal code) or an A-value is no object: it has
  // no form of its own and is never dereferenced.
  if (!IsSAddress(object)) {
    WriteMarker(slot, kUnknownMarker, blank);
    return;
  }
  platform::CheckRecursionDepth(depth);
  MPD address;
  POINTR(object, address);
  uint8_t type = address.SAD->DTYPE;
  A value = address.SAD->NAME;
  // The text of an atom's value, read into a buffer of its own.
  char chars[kMaxAtomLength];
  int length = 0;
  auto text = [&] {
    GETATM(value, chars, length);
    return std::string_view(chars, static_cast<std::size_t>(length));
  };
  switch (type) {
    case LISTMAIN:
      WriteList(slot, object, blank, depth);
      return;
    case TREEMAIN:
      WriteMarker(slot, kTreeMarker, blank);
      return;
    case ATOM:
    case IDATOM:
    case KEYWORD:
      WriteNamed(slot, "", text(), blank);
      return;
    case TATOM:
      WriteQuoted(slot, text(), blank);
      return;
    case VARDESC:
    case IDVARDESC:
    case NUMVARDESC:
    case RESVARDESC:
      WriteNamed(slot, "$", text(), blank);
      return;
    case RULEDESC:
      WriteNamed(slot, "#", text(), blank);
      return;
    case NUMBER: {
      std::string digits = NUMTXT(static_cast<int32_t>(value));
      int width = static_cast<int>(digits.size()) - (digits[0] == '-' ? 1 : 0);
      BreakRule(slot, width, blank);
      WriteCut(slot, digits);
      TrailingBlank(slot, blank);
      return;
    }
    case FATOM: {
      BreakRule(slot, 12, blank);
      WriteCut(slot, REALTX(FATVAL(value)));
      if (blank) Write(slot, " ");
      return;
    }
    default:
      WriteMarker(slot, kUnknownMarker, blank);
      return;
  }
}

// Reads the digits after a comma as the record length: each character counts as the
// digit of its code minus 48, without a check, in 16-bit arithmetic.
int16_t SpecificationNumber(std::string_view digits) {
  uint16_t value = 0;
  for (char c : digits) {
    value = static_cast<uint16_t>(value * 10 + (static_cast<uint8_t>(c) - 48));
  }
  return static_cast<int16_t>(value);
}

// Opens an existing file for appending into a text output.
int TextAppend(platform::TextOutput& file, std::string_view name) {
  platform::ResolvedName resolved = platform::ResolveName(name);
  if (resolved.dos_error != 0) return resolved.dos_error;
  int fd = open(resolved.path.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
  if (fd < 0) return platform::OpenErrorCode(resolved, errno);
  file.fd = fd;
  file.buffer.clear();
  return 0;
}

std::size_t FileSize(std::string_view name) {
  struct stat st;
  platform::ResolvedName resolved = platform::ResolveName(name);
  if (stat(resolved.path.c_str(), &st) != 0) return 0;
  return static_cast<std::size_t>(st.st_size);
}

}  // namespace

TextSlot* TextSlots() {
  return g_slots;
}

namespace {

// The free slot an OPEN under f takes; nullptr after error 16 (a slot is open under f) or
// error 13 (none is free).
TextSlot* FreeSlotFor(A f) {
  if (FindSlot(f) != nullptr) {
    ER(16);
    return nullptr;
  }
  for (TextSlot& candidate : g_slots) {
    if (!candidate.OPENED) return &candidate;
  }
  ER(13);
  return nullptr;
}

void TakeSlot(TextSlot& slot, A f, int16_t record_length) {
  slot.OPENED = true;
  slot.RECLEN = record_length;
  slot.COLUMN = 0;
  slot.line_bytes = 0;
  slot.FILEATOM = f;
}

}  // namespace

void OPN(A f, A spec) {
  TextSlot* slot = FreeSlotFor(f);
  if (slot == nullptr) return;
  if (!IsSAddress(spec)) {
    ER(11);
    return;
  }
  MPD address;
  POINTR(spec, address);
  uint8_t type = address.SAD->DTYPE;
  if (type != ATOM && type != IDATOM && type != TATOM) {
    ER(11);
    return;
  }
  std::string text = AtomText(address.SAD->NAME);
  if (text.size() > kMaxSpecification) {
    ER(12);
    return;
  }
  int16_t record_length = 80;
  std::size_t end = text.size();
  for (std::size_t i = text.size(); i-- > 0;) {
    if (text[i] == ',') {
      record_length = SpecificationNumber(std::string_view(text).substr(i + 1, end - i - 1));
      end = i;
    }
  }
  std::string name = text.substr(0, end);
  slot->TOSCREEN = name == " ";
  slot->on_screen_device = false;
  if (!slot->TOSCREEN) {
    bool append = !name.empty() && name.back() == '+';
    if (append) name.pop_back();
    if (!FWRTOK(name)) {
      ERFIL(19, name);
      return;
    }
    int error = 0;
    if (name.empty()) {
      slot->on_screen_device = true;
    } else if (append && platform::FileExists(name) && FileSize(name) > 3) {
      error = TextAppend(slot->file, name);
    } else {
      error = platform::TextCreate(slot->file, name);
    }
    if (error != 0) platform::Halt(error);
  }
  TakeSlot(*slot, f, record_length);
}

bool OpenNamedFile(A f, std::string_view name) {
  TextSlot* slot = FreeSlotFor(f);
  if (slot == nullptr) return false;
  if (name.empty() || platform::TextCreate(slot->file, name) != 0) return false;
  slot->TOSCREEN = false;
  slot->on_screen_device = false;
  TakeSlot(*slot, f, 80);
  return true;
}

namespace {

// The slot open under f with the new-line flag handled; nullptr after error 14.
TextSlot* StartItem(A f, bool new_line) {
  TextSlot* slot = FindSlot(f);
  if (slot == nullptr) {
    ER(14);
    return nullptr;
  }
  if (new_line) {
    LineEnd(*slot);
    slot->COLUMN = 0;
  }
  return slot;
}

}  // namespace

void OUTATM(A f, std::string_view text, bool new_line, bool blank) {
  text = text.substr(0, kMaxItemText);
  TextSlot* slot = StartItem(f, new_line);
  if (slot == nullptr) return;
  BreakRule(*slot, static_cast<int>(text.size()), blank);
  Write(*slot, text);
  TrailingBlank(*slot, blank);
}

void OUTXT(A f, A object, bool new_line, bool blank) {
  TextSlot* slot = StartItem(f, new_line);
  if (slot != nullptr) WriteForm(*slot, object, blank, 0);
}

namespace {

// A line end, then the file closed unless the slot writes to the screen; the slot is freed.
void EndSlot(TextSlot& slot) {
  LineEnd(slot);
  slot.OPENED = false;
  if (WritesToStream(slot)) return;
  int error = platform::TextClose(slot.file);
  if (error != 0) platform::Halt(error);
}

}  // namespace

void CLSFIL(A f) {
  for (TextSlot& slot : g_slots) {
    if (slot.OPENED && slot.FILEATOM == f) EndSlot(slot);
  }
}

void ResetTextSlots() {
  for (TextSlot& slot : g_slots) slot.OPENED = false;
}

void EndTextSlots() {
  for (TextSlot& slot : g_slots) {
    if (slot.OPENED) EndSlot(slot);
  }
}

void CloseTextSlotsQuietly() {
  for (TextSlot& slot : g_slots) {
    if (slot.OPENED && !WritesToStream(slot)) platform::TextClose(slot.file);
    slot.OPENED = false;
  }
}

}  // namespace krolt
