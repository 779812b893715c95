// The printers' output goes to the screen driver of the console layer and to the print file
// of the program frame.
#include "printing/targets.h"

#include <array>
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
  // A colour keeps the background of the attribute, so each colour gives one attribute here:
  // it is learnt at its first change.
  std::array<int, 256> attribute_of;
  attribute_of.fill(-1);
  int last = platform::TextAttribute();
  for (std::size_t i = 0; i < changes.size(); ++i) {
    int& attribute = attribute_of[changes[i].colour & 0xFF];
    if (attribute < 0) {
      platform::SetTextColor(changes[i].colour);
      attribute = platform::TextAttribute();
    }
    last = attribute;
    std::size_t end = i + 1 < changes.size() ? changes[i + 1].offset : bytes.size();
    for (std::size_t k = changes[i].offset; k < end; ++k) attributes[k] = static_cast<char>(last);
  }
  platform::ScreenWriteInAttributes(bytes, attributes);
  platform::SetTextAttribute(static_cast<uint8_t>(last));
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
