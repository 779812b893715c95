// The terminal key decoder against the sequences xterm, tmux and the Linux console send.
#include "platform/key_decoder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using platform::DecodeTerminalKey;
using platform::DecodeTerminalKeys;
using platform::Key;

Key Ext(uint8_t scan) {
  return Key{0, scan};
}
Key Ch(uint8_t ch) {
  return Key{ch, 0};
}

struct Case {
  const char* terminal;  // who sends it
  std::string bytes;
  std::vector<Key> keys;
};

const std::vector<Case> kCases = {
    // Cursor keys, normal and application mode.
    {"xterm", "\x1b[A", {Ext(72)}},
    {"xterm", "\x1b[B", {Ext(80)}},
    {"xterm", "\x1b[C", {Ext(77)}},
    {"xterm", "\x1b[D", {Ext(75)}},
    {"xterm", "\x1bOA", {Ext(72)}},
    {"xterm", "\x1bOD", {Ext(75)}},
    {"xterm", "\x1b[H", {Ext(71)}},
    {"xterm", "\x1b[F", {Ext(79)}},
    {"xterm", "\x1bOH", {Ext(71)}},
    {"xterm", "\x1bOF", {Ext(79)}},
    {"xterm", "\x1b[E", {Ext(76)}},
    {"xterm", "\x1b[2~", {Ext(82)}},
    {"xterm", "\x1b[3~", {Ext(83)}},
    {"xterm", "\x1b[5~", {Ext(73)}},
    {"xterm", "\x1b[6~", {Ext(81)}},
    {"xterm", "\x1bOP", {Ext(59)}},
    {"xterm", "\x1bOQ", {Ext(60)}},
    {"xterm", "\x1bOR", {Ext(61)}},
    {"xterm", "\x1bOS", {Ext(62)}},
    {"xterm", "\x1b[15~", {Ext(63)}},
    {"xterm", "\x1b[17~", {Ext(64)}},
    {"xterm", "\x1b[18~", {Ext(65)}},
    {"xterm", "\x1b[19~", {Ext(66)}},
    {"xterm", "\x1b[20~", {Ext(67)}},
    {"xterm", "\x1b[21~", {Ext(68)}},
    {"xterm", "\x1b[23~", {Ext(133)}},
    {"xterm", "\x1b[24~", {Ext(134)}},
    // Modifiers: Shift, Alt, Ctrl.
    {"xterm", "\x1b[1;5D", {Ext(115)}},
    {"xterm", "\x1b[1;5C", {Ext(116)}},
    {"xterm", "\x1b[1;5H", {Ext(119)}},
    {"xterm", "\x1b[1;5F", {Ext(117)}},
    {"xterm", "\x1b[5;5~", {Ext(132)}},
    {"xterm", "\x1b[6;5~", {Ext(118)}},
    {"xterm", "\x1b[1;2P", {Ext(84)}},
    {"xterm", "\x1b[21;2~", {Ext(93)}},
    {"xterm", "\x1b[1;5P", {Ext(94)}},
    {"xterm", "\x1b[1;3P", {Ext(104)}},
    {"xterm", "\x1b[1;2A", {Ext(72)}},
    {"xterm", "\x1b[Z", {Ext(15)}},
    // Alt with a letter or digit (ESC prefix), Enter, Backspace, control keys.
    {"xterm", "\x1bx", {Ext(45)}},
    {"xterm", "\x1bX", {Ext(45)}},
    {"xterm", "\x1bO", {Ext(24)}},  // Alt-O with Shift or Caps Lock: no SS3 key follows
    {"xterm",
     "\x1b"
     "f",
     {Ext(33)}},
    {"xterm", "\x1bq", {Ext(16)}},
    {"xterm", "\x1bm", {Ext(50)}},
    {"xterm",
     "\x1b"
     "1",
     {Ext(120)}},
    {"xterm",
     "\x1b"
     "0",
     {Ext(129)}},
    {"xterm", "\r", {Ch(13)}},
    {"xterm", "\x7f", {Ch(8)}},
    {"xterm", "\x08", {Ch(8)}},
    {"xterm", "\x19", {Ch(25)}},
    {"xterm", "\t", {Ch(9)}},
    {"xterm", std::string("\0", 1), {Ext(3)}},
    // tmux (TERM=screen or tmux) sends Home and End as CSI 1 ~ and CSI 4 ~.
    {"tmux", "\x1b[1~", {Ext(71)}},
    {"tmux", "\x1b[4~", {Ext(79)}},
    {"tmux", "\x1b[A", {Ext(72)}},
    {"tmux", "\x1bOA", {Ext(72)}},
    {"tmux", "\x1bOP", {Ext(59)}},
    {"tmux", "\x1b[21~", {Ext(68)}},
    // rxvt-style Home and End.
    {"rxvt", "\x1b[7~", {Ext(71)}},
    {"rxvt", "\x1b[8~", {Ext(79)}},
    {"rxvt", "\x1b[11~", {Ext(59)}},
    {"rxvt", "\x1b[14~", {Ext(62)}},
    // The Linux console.
    {"linux", "\x1b[[A", {Ext(59)}},
    {"linux", "\x1b[[B", {Ext(60)}},
    {"linux", "\x1b[[E", {Ext(63)}},
    {"linux", "\x1b[1~", {Ext(71)}},
    {"linux", "\x1b[4~", {Ext(79)}},
    {"linux", "\x1b[G", {Ext(76)}},
    {"linux", "\x1b[17~", {Ext(64)}},
    // A lone ESC (the terminal went quiet after it), and ESC ESC.
    {"any", "\x1b", {Ch(27)}},
    {"any", "\x1b\x1b", {Ch(27), Ch(27)}},
    {"any", "\x1b\r", {Ch(27), Ch(13)}},
    // Unknown sequences are dropped whole; the keys around them stay.
    {"any", "a\x1b[99~b", {Ch('a'), Ch('b')}},
    {"any", "\x1b[?1;2c", {}},
    {"any", "\x1b[200~", {}},
    {"any", "\x1b[1;5X", {}},
    {"any", "\x1bOz", {}},
    {"any", "\x1b[[Z", {}},
    {"any", "\x1b!", {}},
    {"any", "\x1b[12$x", {}},
    {"any", "\x1b[1;5Dq", {Ext(115), Ch('q')}},
    // UTF-8 back to code page 437; characters it lacks are dropped.
    {"any", "\xc3\xa9", {Ch(0x82)}},
    {"any", "\xe2\x94\x80", {Ch(0xC4)}},
    {"any", "\xe2\x82\xac", {}},
    {"any", "\xf0\x9f\x98\x80x", {Ch('x')}},
    {"any", "\x80y", {Ch('y')}},
    {"any", "\xc3z", {Ch('z')}},
    {"any", "ab", {Ch('a'), Ch('b')}},
};

TEST(KeyDecoder, SequencesOfXtermTmuxAndTheLinuxConsole) {
  for (const Case& c : kCases) {
    std::vector<Key> keys = DecodeTerminalKeys(c.bytes);
    ASSERT_EQ(keys.size(), c.keys.size()) << c.terminal << " " << testing::PrintToString(c.bytes);
    for (size_t i = 0; i < keys.size(); ++i) {
      EXPECT_EQ(keys[i].ch, c.keys[i].ch) << c.terminal << " " << testing::PrintToString(c.bytes);
      EXPECT_EQ(keys[i].scan, c.keys[i].scan)
          << c.terminal << " " << testing::PrintToString(c.bytes);
    }
  }
}

TEST(KeyDecoder, WaitsForTheRestOfASequenceUntilTheTerminalGoesQuiet) {
  for (std::string start : {"\x1b", "\x1b[", "\x1b[1;", "\x1bO", "\x1b[[", "\xe2\x94"}) {
    std::vector<Key> keys;
    EXPECT_EQ(DecodeTerminalKey(start, false, keys), 0u) << testing::PrintToString(start);
    EXPECT_TRUE(keys.empty());
  }
  std::vector<Key> keys;
  EXPECT_EQ(DecodeTerminalKey("\x1b", true, keys), 1u);
  ASSERT_EQ(keys.size(), 1u);
  EXPECT_EQ(keys[0].ch, 27);
  keys.clear();
  EXPECT_EQ(DecodeTerminalKey("\x1b[1;", true, keys), 4u);
  EXPECT_TRUE(keys.empty());
  EXPECT_EQ(DecodeTerminalKey("\x1b[A\x1b[B", false, keys), 3u);
  ASSERT_EQ(keys.size(), 1u);
  EXPECT_EQ(keys[0].scan, 72);
}

}  // namespace
