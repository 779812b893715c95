// What the editor's in-process tests share: a fixture that starts each test on a blank
// screen with an empty key queue and no key script, and short ways to queue keys and read
// cells.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "editor/console.h"
#include "editor/console_stand_in.h"
#include "editor/keys.h"
#include "editor/screen.h"
#include "platform/testing/test_support.h"

namespace editor::testing {

class EditorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CloseKeyScript();
    stand_in::ResetConsole();
    UseMonochrome(false);
    OpenKeyScript("");
  }
  void TearDown() override { CloseKeyScript(); }
};

// Runs each test in a scratch directory of its own, so that files have short relative names.
class InScratchDirTest : public EditorTest {
 protected:
  void SetUp() override {
    EditorTest::SetUp();
    home_ = std::filesystem::current_path();
    std::filesystem::current_path(scratch_.path());
  }
  void TearDown() override {
    EditorTest::TearDown();
    std::filesystem::current_path(home_);
  }
  testing_support::ScratchDir scratch_;
  std::filesystem::path home_;
};

inline void Key(uint8_t ch) {
  stand_in::PushKey(ch, kOrdinaryScan);
}
inline void Extended(uint8_t scan) {
  stand_in::PushKey(0, scan);
}
inline void Type(const std::string& text) {
  stand_in::PushText(text);
}

// Characters of screen row `row` from column `from` to column `to`.
inline std::string ScreenText(int row, int from = 1, int to = kScreenColumns) {
  return stand_in::RowText(row).substr(from - 1, to - from + 1);
}

inline uint8_t AttributeAt(int column, int row) {
  return GetCell(column, row).attribute;
}
inline uint8_t CharAt(int column, int row) {
  return GetCell(column, row).ch;
}

// Number of Beep calls among the tones sounded (each Beep is 700 Hz then 900 Hz).
inline int BeepCount() {
  int beeps = 0;
  for (const auto& tone : stand_in::Tones())
    if (tone == std::pair<int, int>{700, 60}) ++beeps;
  return beeps;
}

}  // namespace editor::testing
