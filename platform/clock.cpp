// The real and the virtual clock, delays, and the random generator (a 32-bit linear
// congruential generator whose high bits are scaled to the range asked for).
#include "platform/clock.h"

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "platform/console_internal.h"
#include "platform/halt.h"
#include "platform/screen.h"

namespace platform {
namespace {

namespace ci = console_internal;

// Two clocks sit behind NowMs: steady time since this state was first used, and a counter that
// moves only through PassTime and AdvanceVirtualClockTo. VirtualTime picks one of them for NowMs,
// PassTime and Randomize alike. The random seed lives in the same state, so ResetClock sets it
// back to 0 along with the time.
struct ClockState {
  bool checked = false;
  bool is_virtual = false;
  uint64_t virtual_ms = 0;
  std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
  uint32_t seed = 0;
};

ClockState& State() {
  static ClockState state;
  return state;
}

}  // namespace

bool VirtualTime() {
  ClockState& s = State();
  // Asked on every call and kept out of the cached answer, which holds just what the environment
  // variable said.
  if (ci::TestBackendActive()) return true;
  if (!s.checked) {
    const char* value = std::getenv("KROLT_VIRTUAL_TIME");
    s.is_virtual = value != nullptr && std::strcmp(value, "1") == 0;
    s.checked = true;
  }
  return s.is_virtual;
}

uint64_t NowMs() {
  ClockState& s = State();
  if (VirtualTime()) return s.virtual_ms;
  auto elapsed = std::chrono::steady_clock::now() - s.start;
  return static_cast<uint64_t>(
      std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
}

void DelayMs(int ms) {
  PollBreak();
  ScreenSync();
  // PassTime leaves a group of tones open, so a delay has to close it here for the next tone to
  // ring the bell.
  ci::EndToneGroup();
  ci::PassTime(ms);
}

void Randomize() {
  if (VirtualTime()) {
    SetRandomSeed(static_cast<uint32_t>(NowMs()));
    return;
  }
  auto now = std::chrono::system_clock::now().time_since_epoch();
  SetRandomSeed(
      static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count()));
}

void SetRandomSeed(uint32_t seed) {
  State().seed = seed;
}

int Random(int range) {
  if (range <= 0) return 0;
  uint32_t& seed = State().seed;
  // Unsigned arithmetic wraps modulo 2^32, which the generator relies on.
  seed = seed * 1664525u + 1013904223u;
  // The seed is below 2^32, so the result stays below range. From seed 0 with range 6, the new
  // seed 1013904223 times 6 is 6083425338, and its upper 32 bits give 1.
  return static_cast<int>((static_cast<uint64_t>(seed) * static_cast<uint64_t>(range)) >> 32);
}

namespace console_internal {

void PassTime(int ms) {
  if (ms <= 0) return;
  if (VirtualTime()) {
    State().virtual_ms += static_cast<uint64_t>(ms);
  } else {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
  }
}

void AdvanceVirtualClockTo(uint64_t ms) {
  if (ms > State().virtual_ms) State().virtual_ms = ms;
}

void ResetClock() {
  State() = ClockState{};
}

}  // namespace console_internal
}  // namespace platform
