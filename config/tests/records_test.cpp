// Tests of the error and configuration records: their string fields, and KROLTCFG.CFG read
// and written byte for byte, with its failures as run-time input/output errors.
#include "config/records.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/testing/test_support.h"

namespace krolt {
namespace {

using testing_support::ReadFile;
using testing_support::ScratchDir;
using testing_support::WriteFile;

// Runs the test body in a scratch directory as the current directory.
class ConfigFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = std::filesystem::current_path();
    std::filesystem::current_path(dir_.path());
  }
  void TearDown() override { std::filesystem::current_path(saved_); }

  // Stores bytes as the file name, reads the record and writes it back; the file's bytes.
  std::string RoundTrip(const std::string& name, const std::string& bytes) {
    WriteFile(dir_ / name, bytes);
    ConfigRecord record;
    CfgRead(record);
    CfgWrite(record);
    return ReadFile(dir_ / name);
  }
  ScratchDir dir_;
  std::filesystem::path saved_;
};

// A record as another program could have left it: every byte set, the bytes after each
// string's text not blank, a length byte too large for its field, reserved bytes and the
// memory size set.
std::string Fixture() {
  std::string bytes(sizeof(ConfigRecord), '\0');
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>((i * 37 + 11) % 251);
  auto put = [&](std::size_t offset, std::string_view text) {
    bytes[offset] = static_cast<char>(text.size());
    bytes.replace(offset + 1, text.size(), text);
  };
  bytes.replace(0, 20, kConfigSignature);
  put(20, "C:\\KROLT\\krl_che");
  put(276, "C:\\KROLT\\");
  bytes[532] = 'D';
  put(533, "PROG.KRL");
  put(614, "run params");
  put(870, "PROG.KOD 1 2");
  bytes[1126] = static_cast<char>(200);  // a long print file name: the filler bytes count
  bytes[1382] = 2;
  bytes[1383] = 0;
  put(1384, "22 THE MESSAGE");
  bytes[1465] = static_cast<char>(255);  // damaged: longer than its 80-character field
  bytes[1546] = 0x47;
  bytes[1547] = 0x01;
  bytes[1548] = 'c';
  bytes[1549] = static_cast<char>(0xA5);
  bytes[1550] = 0x5A;
  bytes[1551] = static_cast<char>(0xB8);
  bytes[1552] = 0x0B;
  bytes[1553] = 0;
  bytes[1554] = 0;
  return bytes;
}

TEST(ErrorRecordTest, MessageOf81CharactersIsCutTo80) {
  ErrorRecord record{};
  std::string message(81, 'M');
  message[79] = 'Y';
  message[80] = 'Z';
  SetText(record.message, message);
  EXPECT_EQ(record.message.length, 80);
  EXPECT_EQ(Text(record.message), message.substr(0, 80));
}

TEST(ErrorRecordTest, SettingATextLeavesTheBytesAfterItAlone) {
  ErrorRecord record{};
  SetText(record.file, "LONGER_NAME.KRL");
  SetText(record.file, "A.KRL");
  EXPECT_EQ(Text(record.file), "A.KRL");
  EXPECT_EQ(std::string(record.file.text, 15), "A.KRLR_NAME.KRL");
}

TEST(ErrorRecordTest, AnEmptyTextEmptiesTheField) {
  ErrorRecord record{};
  SetText(record.message, "OLD");
  SetText(record.message, std::string_view());
  EXPECT_EQ(record.message.length, 0);
  EXPECT_EQ(Text(record.message), "");
}

TEST(ErrorRecordTest, PositionIsALittleEndianWord) {
  ErrorRecord record{};
  Set(record.position, 3 * 80 + 7);
  EXPECT_EQ(record.position.bytes[0], 247);
  EXPECT_EQ(record.position.bytes[1], 0);
  Set(record.position, 65535);
  EXPECT_EQ(Get(record.position), 65535);
}

TEST_F(ConfigFileTest, ReadThenWriteKeepsEveryByte) {
  std::string fixture = Fixture();
  EXPECT_EQ(RoundTrip("KROLTCFG.CFG", fixture), fixture);
}

TEST_F(ConfigFileTest, FieldsReadFromTheirOffsets) {
  WriteFile(dir_ / "KROLTCFG.CFG", Fixture());
  ConfigRecord record;
  CfgRead(record);
  EXPECT_EQ(std::string_view(record.signature, 20), kConfigSignature);
  EXPECT_EQ(Text(record.command), "C:\\KROLT\\krl_che");
  EXPECT_EQ(Text(record.home), "C:\\KROLT\\");
  EXPECT_EQ(record.disk, 'D');
  EXPECT_EQ(Text(record.work_file), "PROG.KRL");
  EXPECT_EQ(Text(record.run_parameters), "run params");
  EXPECT_EQ(Text(record.print_parameters), "PROG.KOD 1 2");
  EXPECT_EQ(Text(record.print_file).size(), 200u);
  EXPECT_EQ(Get(record.debug_level), 2);
  EXPECT_EQ(Text(record.error.message), "22 THE MESSAGE");
  EXPECT_EQ(Text(record.error.file).size(), 80u);  // a damaged length stays in its field
  EXPECT_EQ(Get(record.error.position), 0x0147);
  EXPECT_EQ(record.action, Action::kCheck);
  EXPECT_EQ(Get(record.memory_size), 3000);
}

TEST_F(ConfigFileTest, ChangingOneFieldChangesOnlyItsBytes) {
  std::string fixture = Fixture();
  WriteFile(dir_ / "KROLTCFG.CFG", fixture);
  ConfigRecord record;
  CfgRead(record);
  SetText(record.command, "TOL");
  record.error.message.length = 0;
  CfgWrite(record);
  std::string expected = fixture;
  expected[20] = 3;
  expected.replace(21, 3, "TOL");
  expected[1384] = 0;
  EXPECT_EQ(ReadFile(dir_ / "KROLTCFG.CFG"), expected);
}

TEST_F(ConfigFileTest, NameIsFoundWithoutRegardToCase) {
  std::string fixture = Fixture();
  EXPECT_EQ(RoundTrip("kroltcfg.cfg", fixture), fixture);
  EXPECT_FALSE(std::filesystem::exists(dir_ / "KROLTCFG.CFG"));
}

TEST_F(ConfigFileTest, MissingFileIsFileNotFound) {
  ConfigRecord record{};
  EXPECT_EXIT(CfgRead(record), ::testing::ExitedWithCode(2), "");
}

TEST_F(ConfigFileTest, ShortFileIsADiskReadError) {
  WriteFile(dir_ / "KROLTCFG.CFG", Fixture().substr(0, 1554));
  ConfigRecord record{};
  EXPECT_EXIT(CfgRead(record), ::testing::ExitedWithCode(100), "");
}

TEST_F(ConfigFileTest, LongerFileReadsItsFirstRecord) {
  std::string fixture = Fixture();
  EXPECT_EQ(RoundTrip("KROLTCFG.CFG", fixture + "extra"), fixture);
}

TEST_F(ConfigFileTest, ReadingADirectoryIsAccessDenied) {
  std::filesystem::create_directory(dir_ / "KROLTCFG.CFG");
  ConfigRecord record{};
  EXPECT_EXIT(CfgRead(record), ::testing::ExitedWithCode(5), "");
}

TEST_F(ConfigFileTest, WritingOverADirectoryIsAccessDenied) {
  std::filesystem::create_directory(dir_ / "KROLTCFG.CFG");
  ConfigRecord record{};
  EXPECT_EXIT(CfgWrite(record), ::testing::ExitedWithCode(5), "");
}

}  // namespace
}  // namespace krolt
