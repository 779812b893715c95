// The editor's view of the console layer: the text screen model (cells, cursor, window,
// attribute), the keyboard as pairs of character and scan code, the clock and the speaker.
// Every screen, key, delay and tone of the editor goes through these names.
#pragma once

#include <cstdint>

#include "platform/clock.h"
#include "platform/keyboard.h"
#include "platform/screen.h"
#include "platform/speaker.h"

namespace editor {

using platform::kScreenColumns;
using platform::kScreenRows;

using platform::Cell;
using platform::ScreenState;
using platform::TextWindow;

using platform::ClrEol;
using platform::ClrScr;
using platform::CurrentWindow;
using platform::DelLine;
using platform::GotoXY;
using platform::InsLine;
using platform::ScreenWrite;
using platform::SetTextAttribute;
using platform::SetWindow;
using platform::TextAttribute;
using platform::WhereX;

using platform::GetCell;
using platform::PutCell;
using platform::PutText;
using platform::RestoreScreenState;
using platform::SaveScreenState;

using platform::StartFullScreen;

using platform::Tone;

// A key as the PC keyboard gives it: ch its character, or 0 for an extended key whose scan
// code is then in scan.
using KeyPair = platform::Key;

// Waits for a key. Returns false when there is no keyboard any more (end of input).
bool ReadKeyPair(KeyPair& key);
// True when a key is waiting to be read.
inline bool KeyWaiting() {
  return platform::KeyPressed();
}

// Gives the terminal back (raw mode and the alternate screen left), for a last message.
inline void LeaveFullScreen() {
  platform::ConsoleSuspend();
}

}  // namespace editor
