// What the editor's in-process tests share: a fixture that starts each test on a blank
// screen with an empty key queue and no key script, and short ways to queue keys and read
// cells.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "config/records.h"
#include "editor/colours_boxes.h"
#include "editor/console.h"
#include "editor/keys.h"
#include "platform/console_test.h"
#include "platform/cp437.h"
#include "platform/testing/test_support.h"

namespace editor::testing {

// The console test backend as the editor's tests use it: a key queue, the virtual clock,
// the tone log and the cells.
namespace backend {

// A fresh backend: keys from its queue, nothing drawn or streamed.
inline void ResetConsole() {
  platform::test_console::Start();
}
inline void PushKey(uint8_t ch, uint8_t scan) {
  platform::test_console::QueueKey({ch, scan});
}
inline void PushText(const std::string& text) {
  platform::test_console::QueueText(text);
}
inline uint64_t VirtualTime() {
  return platform::NowMs();
}

// Every tone sounded so far: (frequency in Hz, duration in ms).
inline std::vector<std::pair<int, int>> Tones() {
  std::vector<std::pair<int, int>> tones;
  for (const platform::ToneRecord& tone : platform::test_console::Tones())
    tones.emplace_back(tone.frequency, tone.duration_ms);
  return tones;
}

// The characters of a screen row (1 to 25).
inline std::string RowText(int row) {
  std::string text;
  for (int column = 1; column <= kScreenColumns; ++column)
    text += static_cast<char>(GetCell(column, row).ch);
  return text;
}

inline int CursorColumn() {
  return platform::CursorColumn();
}
inline int CursorRow() {
  return platform::CursorRow();
}

}  // namespace backend

// Screen rows as UTF-8 glyphs without their trailing blanks, the way a terminal shows them.
inline std::vector<std::string> ShownRows() {
  std::vector<std::string> rows;
  for (int row = 1; row <= kScreenRows; ++row) {
    std::string text;
    for (int column = 1; column <= kScreenColumns; ++column)
      platform::AppendUtf8(text, platform::Cp437Glyph(GetCell(column, row).ch));
    while (!text.empty() && text.back() == ' ') text.pop_back();
    rows.push_back(text);
  }
  return rows;
}

// The number of screens in a screen dump, and the text rows of the last one (without their
// trailing blanks).
inline int DumpedScreens(const std::string& dump) {
  size_t at = dump.rfind("screen ");
  return at == std::string::npos ? 0 : std::stoi(dump.substr(at + 7));
}

inline std::vector<std::string> LastDumpedRows(const std::string& dump) {
  std::vector<std::string> rows;
  size_t at = dump.rfind("screen ");
  for (size_t line = dump.find('\n', at);
       at != std::string::npos && line != std::string::npos && rows.size() < kScreenRows;) {
    size_t next = dump.find('\n', line + 1);
    std::string text = dump.substr(line + 1, next - line - 1);
    if (text.size() > 4 && text[2] == '|' && text.back() == '|') {
      text = text.substr(3, text.size() - 4);
      while (!text.empty() && text.back() == ' ') text.pop_back();
      rows.push_back(text);
    }
    line = next;
  }
  return rows;
}

// The rows of one screen of a dump (the first is screen 1): its 25 text rows (trailing blanks
// kept) and its 25 lines of attribute runs.
struct DumpedScreen {
  std::string cursor;  // "<column> <row>"
  std::vector<std::string> rows;
  std::vector<std::string> attributes;
};

inline DumpedScreen ScreenOfDump(const std::string& dump, int number) {
  DumpedScreen screen;
  size_t at = dump.find("screen " + std::to_string(number) + "\n");
  if (at == std::string::npos) return screen;
  std::vector<std::string> lines;
  for (size_t start = dump.find('\n', at) + 1; lines.size() < 54;) {
    size_t end = dump.find('\n', start);
    if (end == std::string::npos) break;
    lines.push_back(dump.substr(start, end - start));
    start = end + 1;
  }
  if (lines.size() < 54) return screen;
  screen.cursor = lines[0].substr(7);
  for (int row = 0; row < kScreenRows; ++row) {
    const std::string& text = lines[3 + row];
    screen.rows.push_back(text.substr(3, text.size() - 4));
    screen.attributes.push_back(lines[3 + kScreenRows + row].substr(3));
  }
  return screen;
}

// The text of dumped screen row `row` (from 1) in `length` columns from `column` on (rows
// are UTF-8: a column is a glyph).
inline std::string At(const DumpedScreen& screen, int row, int column, size_t length) {
  if (screen.rows.size() < static_cast<size_t>(row)) return "";
  const std::string& shown = screen.rows[row - 1];
  auto next_glyph = [&shown](size_t byte) {
    ++byte;
    while (byte < shown.size() && (static_cast<uint8_t>(shown[byte]) & 0xC0) == 0x80) ++byte;
    return byte;
  };
  size_t start = 0;
  for (int c = 1; c < column && start < shown.size(); ++c) start = next_glyph(start);
  size_t end = start;
  for (size_t c = 0; c < length && end < shown.size(); ++c) end = next_glyph(end);
  return shown.substr(start, end - start);
}

// The number of glyphs of a UTF-8 text.
inline size_t Glyphs(const std::string& utf8) {
  size_t glyphs = 0;
  for (char byte : utf8) glyphs += (static_cast<uint8_t>(byte) & 0xC0) != 0x80;
  return glyphs;
}

// A configuration record as the launcher leaves it for the editor. Every byte that carries
// no field value (after each string's text, the reserved bytes, the error position) holds a
// pattern, so that a test sees each byte the editor changes.
inline krolt::ConfigRecord LauncherRecord(const std::string& work_file,
                                          const std::string& home = "/opt/krolt/") {
  krolt::ConfigRecord record;
  auto* bytes = reinterpret_cast<uint8_t*>(&record);
  for (size_t i = 0; i < sizeof record; ++i) bytes[i] = static_cast<uint8_t>(0xA0 + i % 37);
  std::memcpy(record.signature, krolt::kConfigSignature.data(), sizeof record.signature);
  krolt::SetText(record.command, "");
  krolt::SetText(record.home, home);
  record.disk = '@';
  krolt::SetText(record.work_file, work_file);
  krolt::SetText(record.run_parameters, "");
  krolt::SetText(record.print_parameters, "");
  krolt::SetText(record.print_file, "");
  krolt::Set(record.debug_level, krolt::kDebugPrintOnly);
  krolt::SetText(record.error.message, "");
  krolt::SetText(record.error.file, "");
  record.action = krolt::Action::kCrossReference;
  krolt::Set(record.memory_size, 999);
  return record;
}

inline std::string RecordBytes(const krolt::ConfigRecord& record) {
  return std::string(reinterpret_cast<const char*>(&record), sizeof record);
}

inline krolt::ConfigRecord RecordOf(const std::string& bytes) {
  krolt::ConfigRecord record{};
  std::memcpy(&record, bytes.data(), std::min(bytes.size(), sizeof record));
  return record;
}

class EditorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CloseKeyScript();
    backend::ResetConsole();
    UseMonochrome(false);
    OpenKeyScript("");
  }
  void TearDown() override {
    CloseKeyScript();
    platform::test_console::Stop();
  }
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
  backend::PushKey(ch, kOrdinaryScan);
}
inline void Extended(uint8_t scan) {
  backend::PushKey(0, scan);
}
inline void Type(const std::string& text) {
  backend::PushText(text);
}

// Characters of screen row `row` from column `from` to column `to`.
inline std::string ScreenText(int row, int from = 1, int to = kScreenColumns) {
  return backend::RowText(row).substr(from - 1, to - from + 1);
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
  for (const auto& tone : backend::Tones())
    if (tone == std::pair<int, int>{700, 60}) ++beeps;
  return beeps;
}

}  // namespace editor::testing
