// The text form of the screen model and its appending to KROLT_SCREEN_DUMP's file.
#include "platform/screen_dump.h"

#include <cstdio>
#include <cstdlib>

#include "platform/console_internal.h"
#include "platform/console_test.h"
#include "platform/cp437.h"
#include "platform/screen.h"

namespace platform {
namespace {

const char kHex[] = "0123456789ABCDEF";

// The high four bits pick the first digit and the low four the second, so the result is two digits
// for any byte: 0x07 gives "07", 0x1F gives "1F".
std::string Hex(uint8_t b) {
  return {kHex[b >> 4], kHex[b & 0x0F]};
}

std::string RowNumber(int row) {
  return (row < 10 ? " " : "") + std::to_string(row);
}

}  // namespace

// Reads the model cell by cell through GetCell, which finds each row by its screen position, so
// the rows come out in order even after scrolling. Neither the cursor nor the model changes.
std::string FormatScreenDump(int number) {
  TextWindow w = CurrentWindow();
  std::string out = "screen " + std::to_string(number) + "\n";
  out += "cursor " + std::to_string(CursorColumn()) + " " + std::to_string(CursorRow()) + "\n";
  out += "window " + std::to_string(w.left) + " " + std::to_string(w.top) + " " +
         std::to_string(w.right) + " " + std::to_string(w.bottom) + "\n";
  out += "attribute " + Hex(TextAttribute()) + "\n";
  for (int row = 1; row <= kScreenRows; ++row) {
    out += RowNumber(row) + "|";
    for (int column = 1; column <= kScreenColumns; ++column) {
      AppendUtf8(out, Cp437Glyph(GetCell(column, row).ch));
    }
    out += "|\n";
  }
  for (int row = 1; row <= kScreenRows; ++row) {
    out += RowNumber(row);
    int column = 1;
    // Each pass takes one run. The inner loop accepts at least the cell that gave the attribute,
    // so column moves on, and a run ends at the row's edge: 10 cells of 07 and 70 of 1F give "
    // 07*10 1F*70".
    while (column <= kScreenColumns) {
      uint8_t attribute = GetCell(column, row).attribute;
      int count = 0;
      while (column <= kScreenColumns && GetCell(column, row).attribute == attribute) {
        ++column;
        ++count;
      }
      out += " " + Hex(attribute) + "*" + std::to_string(count);
    }
    out += "\n";
  }
  return out + "\n";
}

namespace {

// Shared by the test backend and the file, and raised only when a dump is made.
int g_dumps = 0;  // screens dumped in this run

}  // namespace

void DumpScreenBeforeKey() {
  if (console_internal::TestBackendActive()) {
    test_console::KeepScreenDump(FormatScreenDump(++g_dumps));
    return;
  }
  const char* name = std::getenv("KROLT_SCREEN_DUMP");
  if (name == nullptr || *name == '\0') return;
  // Opened and closed for each dump, so earlier dumps are complete in the file while the program
  // runs on. If opening fails, no number is used up.
  if (FILE* file = std::fopen(name, "ab")) {
    std::string dump = FormatScreenDump(++g_dumps);
    std::fwrite(dump.data(), 1, dump.size(), file);
    std::fclose(file);
  }
}

namespace console_internal {

void ResetScreenDumps() {
  g_dumps = 0;
}

}  // namespace console_internal
}  // namespace platform
