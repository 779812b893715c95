// The printers' number writer: every digit count, both signs and the widths they are
// right-aligned in.
#include "printing/object_text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace {

// The text ends at the returned pointer. The room must exceed the largest width, 30, and the 20
// characters of the lowest int64_t.
std::string Written(int64_t value, int width) {
  char room[64];
  char* end = printing::WriteDecimal(room, value, width);
  return std::string(room, end);
}

// A width that is too small cuts nothing: -10 in width 1 stays "-10".
std::string Expected(int64_t value, int width) {
  std::string digits = std::to_string(value);
  if (static_cast<int>(digits.size()) < width) digits.insert(0, width - digits.size(), ' ');
  return digits;
}

TEST(WriteDecimal, WritesEveryDigitCountAndBothSignsRightAligned) {
  std::vector<int64_t> values = {std::numeric_limits<int64_t>::min(),
                                 std::numeric_limits<int64_t>::max()};
  // The bound keeps 10 * power from overflowing. Power 100 gives 99, 100, 101 and 999; the minimum
  // is listed apart, as it cannot be negated.
  for (int64_t power = 1; power <= std::numeric_limits<int64_t>::max() / 10; power *= 10) {
    for (int64_t value : {power - 1, power, power + 1, 10 * power - 1}) {
      values.push_back(value);
      values.push_back(-value);
    }
  }
  for (int64_t value : values) {
    for (int width : {0, 1, 5, 6, 12, 30}) {
      EXPECT_EQ(Written(value, width), Expected(value, width)) << value << " in " << width;
    }
  }
}

}  // namespace
