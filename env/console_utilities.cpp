// waitbeep and getkey.
#include "env/console_utilities.h"

#include "platform/clock.h"
#include "platform/keyboard.h"
#include "platform/screen.h"
#include "platform/speaker.h"

namespace env {
namespace {

// Counts a pause down in 100 ms steps while watching the keyboard, then beeps. Waitbeep turns its
// text parameters into numbers, shows a message on the bottom row and polls between steps; a key
// hands control to a blocking loop that takes only Enter or ESC.
constexpr uint8_t kMessageAttribute = 0x4A;  // light green on red
constexpr int kMessageColumn = 20;
constexpr uint8_t kEnter = 13;
constexpr uint8_t kEscape = 27;
constexpr int kStepMs = 100;

void BottomMessage(std::string_view text) {
  platform::GotoXY(kMessageColumn, platform::kScreenRows);
  platform::ScreenWrite(text);
}

// Reads keys (an extended key as its two codes) until Enter or ESC; returns which came.
uint8_t WaitForEnterOrEscape() {
  for (;;) {
    uint8_t key = platform::ReadKey();
    if (key == 0) {
      platform::ReadKey();
    } else if (key == kEnter || key == kEscape) {
      return key;
    }
  }
}

}  // namespace

int16_t WaitbeepParameter(std::string_view text) {
  text = text.substr(0, 5);
  size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  if (i == text.size()) return 0;
  int value = 0;
  for (; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return 0;
    value = value * 10 + (text[i] - '0');
  }
  // Five characters keep value at 99999 or less, so int cannot overflow; the casts then wrap it:
  // "40000" gives -25536.
  return static_cast<int16_t>(static_cast<uint16_t>(negative ? -value : value));
}

int Waitbeep(const std::vector<std::string>& args) {
  platform::Randomize();
  int saved_x = platform::WhereX();
  int saved_y = platform::WhereY();
  uint8_t saved_attribute = platform::TextAttribute();

  int n = WaitbeepParameter(args.empty() ? "" : args[0]);
  int m = args.size() < 2 || args[1].empty() ? 100 : WaitbeepParameter(args[1]);
  // With n = 10 and m missing, 1000 - 300 leaves 700 ms, so 7 steps; a result below 100 skips the
  // loop.
  int32_t pause = n * m - 300;
  int32_t steps = pause / kStepMs;

  platform::SetWindow(1, 1, platform::kScreenColumns, platform::kScreenRows);
  platform::SetTextAttribute(kMessageAttribute);
  BottomMessage("Press any key to suspend execution or ESC to exit");

  bool interrupted = false;
  for (int32_t step = 1; step <= steps && !interrupted; ++step) {
    platform::DelayMs(kStepMs);
    if (!platform::KeyPressed()) continue;
    // Both messages are 49 characters long, so this one fully covers the first. The pressed key is
    // still unread, so ESC exits at once.
    BottomMessage("   Press  ENTER  to  continue  or  ESC  to  exit ");
    if (WaitForEnterOrEscape() == kEscape) return 3;
    // Enter ends the pause; the remaining steps are dropped.
    interrupted = true;
  }
  if (!interrupted && pause > 10000) {
    platform::Tone(500, 100);
    platform::DelayMs(2000);
  }

  platform::GotoXY(saved_x, saved_y);
  platform::SetTextAttribute(saved_attribute);
  for (int i = 0; i < 3; ++i) platform::Tone(400 + platform::Random(600), 100);
  return 0;
}

int Getkey() {
  platform::ReadKey();
  return 0;
}

}  // namespace env
