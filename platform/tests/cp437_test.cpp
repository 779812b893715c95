// Code page 437: glyphs, UTF-8 and the reverse lookup.
#include "platform/cp437.h"

#include <gtest/gtest.h>

namespace {

TEST(Cp437, BoxCharactersAndAccentsAsUtf8) {
  EXPECT_EQ(platform::Cp437ToUtf8Stream("\xC9\xCD\xBB\xB3 ab\x82\n"), "╔═╗│ abé\n");
  // Bytes such as BEL, CR and LF pass through the stream form unchanged, while Cp437Glyph gives
  // byte 1 its picture.
  EXPECT_EQ(platform::Cp437ToUtf8Stream("\x07\r\n"), "\x07\r\n");
  EXPECT_EQ(platform::Cp437Glyph(0), U' ');
  EXPECT_EQ(platform::Cp437Glyph(1), U'☺');
  EXPECT_EQ(platform::Cp437Glyph(0xFF), U'\u00A0');
}

TEST(Cp437, EveryHighByteMapsBack) {
  for (int b = 128; b < 256; ++b) {
    EXPECT_EQ(platform::UnicodeToCp437(platform::Cp437Glyph(static_cast<uint8_t>(b))), b) << b;
  }
  EXPECT_EQ(platform::UnicodeToCp437(U'A'), 'A');
  // The result has to be wider than a byte so that -1 can mark a character the page lacks.
  EXPECT_EQ(platform::UnicodeToCp437(U'€'), -1);
}

}  // namespace
