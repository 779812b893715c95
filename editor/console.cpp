// Keys as pairs of character and scan code, read from the console layer one code at a time.
#include "editor/console.h"

namespace editor {

bool ReadKeyPair(KeyPair& key) {
  constexpr uint8_t kEnter = 13;  // what the keyboard gives once the input has ended
  uint8_t ch = platform::ReadKey();
  if (ch == kEnter && platform::KeyInputEnded()) return false;
  key.ch = ch;
  key.scan = ch == 0 ? platform::ReadKey() : 0;
  return true;
}

}  // namespace editor
