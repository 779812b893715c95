// The printers' output goes to the screen driver of the console layer and to the print file
// of the program frame.
#include "printing/targets.h"

#include <cstdint>
#include <string>

#include "platform/keyboard.h"
#include "platform/screen.h"
#include "runtime/program_frame.h"

namespace printing {

bool PrintFileOpen() {
  return krolt::print_file_open;
}

void WritePrintFile(std::string_view bytes) {
  krolt::PrintFileWrite(bytes);
}

void WriteScreen(std::string_view bytes) {
  platform::ScreenWrite(bytes);
}

void SetScreenColour(int colour) {
  platform::SetTextColor(colour);
}

uint8_t ScreenAttribute() {
  return platform::TextAttribute();
}

uint8_t ScreenColourAttribute(int colour) {
  uint8_t now = platform::TextAttribute();
  platform::SetTextColor(colour);
  uint8_t attribute = platform::TextAttribute();
  platform::SetTextAttribute(now);
  return attribute;
}

void WriteScreenInAttributes(std::string_view bytes, std::string_view attributes, uint8_t after) {
  platform::ScreenWriteInAttributes(bytes, attributes);
  platform::SetTextAttribute(after);
}

void WaitForKey() {
  // An extended key comes as 0 and its scan code: both are read.
  if (platform::ReadKey() == 0 && !platform::KeyInputEnded()) platform::ReadKey();
}

void PrintLine(std::string_view text) {
  std::string line = std::string(text) + "\n";
  if (krolt::out_screen) {
    WriteScreen(line);
  } else {
    WritePrintFile(line);
  }
}

}  // namespace printing
