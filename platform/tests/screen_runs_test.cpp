// Text written at once stores the same cells, cursor and attribute as the same text written
// byte by byte: long runs, runs that wrap at the window's edge, and runs broken by a cursor
// control or by a glyph below the controls at every place. On the test backend.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/console_test.h"
#include "platform/screen.h"

namespace {

using namespace platform;

struct Snapshot {
  std::vector<Cell> cells;
  int column;
  int row;
  uint8_t attribute;
  bool operator==(const Snapshot&) const = default;
};

// The screen after text (and its attributes, when not empty) is written in a window, at
// once or one byte at a time.
Snapshot Written(const TextWindow& window, const std::string& text, const std::string& attributes,
                 bool at_once) {
  test_console::Start();
  SetWindow(window.left, window.top, window.right, window.bottom);
  SetTextAttribute(0x1E);
  for (std::size_t i = 0; i < text.size(); i = at_once ? text.size() : i + 1) {
    std::size_t n = at_once ? text.size() : 1;
    if (attributes.empty()) {
      ScreenWrite(text.substr(i, n));
    } else {
      ScreenWriteInAttributes(text.substr(i, n), attributes.substr(i, n));
    }
  }
  const auto& cells = ScreenCells();
  Snapshot snapshot{{cells.begin(), cells.end()}, CursorColumn(), CursorRow(), TextAttribute()};
  test_console::Stop();
  return snapshot;
}

TEST(ScreenRuns, TextAtOnceStoresWhatItsBytesOneByOneStore) {
  const TextWindow windows[] = {{1, 1, 80, 25}, {3, 20, 12, 25}};
  for (const TextWindow& window : windows) {
    for (std::size_t length : {1, 7, 8, 9, 16, 17, 95, 200}) {
      for (char breaker : {'\n', '\r', '\b', '\x01', '\x0E', '\xC4'}) {
        for (std::size_t at : {std::size_t{0}, std::size_t{5}, std::size_t{8}, length - 1}) {
          if (at >= length) continue;
          std::string text, attributes;
          for (std::size_t i = 0; i < length; ++i) {
            text += static_cast<char>('a' + i % 26);
            attributes += static_cast<char>(0x20 + i % 64);
          }
          text[at] = breaker;
          SCOPED_TRACE("window left " + std::to_string(window.left) + ", length " +
                       std::to_string(length) + ", byte " + std::to_string(+breaker) + " at " +
                       std::to_string(at));
          for (const std::string& with : {std::string(), attributes}) {
            EXPECT_TRUE(Written(window, text, with, true) == Written(window, text, with, false))
                << (with.empty() ? "in the text attribute" : "with attributes");
          }
        }
      }
    }
  }
}

}  // namespace
