// Stand-ins for the printers' targets in the fuzz harnesses: the print file is open and its
// text, like the screen's, is dropped; key waits return at once. The PRINT depth limit is the
// one a program starts with.
#include <cstdint>

#include "printing/targets.h"

namespace krolt {

std::int16_t print_depth_limit = 15;

}  // namespace krolt

namespace printing {

bool PrintFileOpen() {
  return true;
}
void WritePrintFile(std::string_view) {}
void WriteScreen(std::string_view) {}
void SetScreenColour(int) {}
void WriteScreenInColours(std::string_view, const std::vector<ColourChange>&) {}
void WaitForKey() {}

}  // namespace printing
