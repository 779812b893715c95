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
uint8_t ScreenAttribute() {
  return 0x07;
}
uint8_t ScreenColourAttribute(int colour) {
  return static_cast<uint8_t>(colour);
}
void WriteScreenInAttributes(std::string_view, std::string_view, uint8_t) {}
void WaitForKey() {}

}  // namespace printing
