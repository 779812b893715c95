// The test backend: key queue with times, virtual clock, tone list.
#include "platform/console_test.h"

#include <deque>

#include "platform/clock.h"
#include "platform/console_internal.h"

namespace platform::test_console {
namespace {

// Stands in for keyboard and speaker with one shared Backend: tests queue keys, the console layer
// takes them through TestTakeKey, and tones and screen dumps pile up for the test to read. Waiting
// for a key costs no real time, as the virtual clock jumps to the key's time. Start and Stop both
// replace the whole Backend, so nothing carries over between cases.
struct QueuedKey {
  Key key;
  uint64_t at_ms;
};

struct Backend {
  bool active = false;
  std::deque<QueuedKey> keys;
  std::vector<ToneRecord> tones;
  std::string dumps;
};

Backend& State() {
  static Backend backend;
  return backend;
}

void ResetConsole() {
  console_internal::ResetScreenModel();
  console_internal::ResetKeyboard();
  console_internal::ResetClock();
  console_internal::ResetSpeaker();
  console_internal::ResetScreenDumps();
  SetRandomSeed(0);
}

}  // namespace

void Start() {
  State() = Backend{};
  // Set before the reset, so that the parts being reset already find the test backend on.
  State().active = true;
  ResetConsole();
}

void Stop() {
  State() = Backend{};
  ResetConsole();
}

void QueueKey(Key key, uint64_t at_ms) {
  State().keys.push_back(QueuedKey{key, at_ms});
}

void QueueText(std::string_view text, uint64_t at_ms) {
  for (char ch : text) QueueKey(Key{static_cast<uint8_t>(ch), 0}, at_ms);
}

void QueueExtended(uint8_t scan, uint64_t at_ms) {
  QueueKey(Key{0, scan}, at_ms);
}

// The reference is to the live list: later tones appear in it, and Start or Stop empties it.
const std::vector<ToneRecord>& Tones() {
  return State().tones;
}

void RecordTone(const ToneRecord& record) {
  State().tones.push_back(record);
}

const std::string& ScreenDumps() {
  return State().dumps;
}

void KeepScreenDump(const std::string& dump) {
  State().dumps += dump;
}

}  // namespace platform::test_console

namespace platform::console_internal {

bool TestBackendActive() {
  return test_console::State().active;
}

bool TestTakeKey(bool wait, Key& key) {
  auto& keys = test_console::State().keys;
  if (keys.empty()) return false;
  const test_console::QueuedKey& next = keys.front();
  // Keys leave in the order queued, whatever their times. With keys at 500 and then 100, a waiting
  // read takes the first at 500, and the second follows at once with the clock still at 500.
  if (next.at_ms > NowMs()) {
    if (!wait) return false;
    AdvanceVirtualClockTo(next.at_ms);
  }
  key = next.key;
  keys.pop_front();
  return true;
}

}  // namespace platform::console_internal
