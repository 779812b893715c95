// The printers' output goes to the screen driver of the console layer and to the print file
// of the program frame.
#include "printing/targets.h"

#include <algorithm>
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

void WriteScreenInColours(std::string_view bytes, const std::vector<ColourChange>& changes) {
  std::string attributes(bytes.size(), static_cast<char>(platform::TextAttribute()));
  for (std::size_t i = 0; i < changes.size(); ++i) {
    platform::SetTextColor(changes[i].colour);
    std::size_t end = i + 1 < changes.size() ? changes[i + 1].offset : bytes.size();
    std::fill(attributes.begin() + static_cast<std::ptrdiff_t>(changes[i].offset),
              attributes.begin() + static_cast<std::ptrdiff_t>(end),
              static_cast<char>(platform::TextAttribute()));
  }
  uint8_t last = platform::TextAttribute();
  platform::ScreenWriteInAttributes(bytes, attributes);
  platform::SetTextAttribute(last);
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
