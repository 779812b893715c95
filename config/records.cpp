// Reading and writing the configuration record file KROLTCFG.CFG: one record of 1555 bytes.
// Every failure ends the program with its run-time input/output error.
#include "config/records.h"

#include "platform/files.h"
#include "platform/halt.h"

namespace krolt {

void CfgRead(ConfigRecord& record) {
  platform::RecordFile file;
  if (int code = platform::RecordOpen(file, kConfigFileName, sizeof(ConfigRecord)); code != 0) {
    platform::Halt(code);
  }
  ConfigRecord read;
  bool whole = platform::RecordRead(file, 0, &read);
  platform::RecordClose(file);
  if (!whole) platform::Halt(platform::kHaltDiskRead);
  record = read;
}

void CfgWrite(const ConfigRecord& record) {
  platform::RecordFile file;
  if (int code = platform::RecordCreate(file, kConfigFileName, sizeof(ConfigRecord)); code != 0) {
    platform::Halt(code);
  }
  bool whole = platform::RecordWrite(file, 0, &record);
  platform::RecordClose(file);
  if (!whole) platform::Halt(platform::kHaltDiskWrite);
}

}  // namespace krolt
