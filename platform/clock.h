// The clock: milliseconds, delays and the clock-seeded random generator. With
// KROLT_VIRTUAL_TIME=1 (and on the test backend) the clock is virtual: it starts at 0 and a
// delay returns at once with the clock moved on, so timed programs run at full speed and the
// same every time.
#pragma once

#include <cstdint>

namespace platform {

// Milliseconds since the program started (the virtual clock's value when it is virtual).
uint64_t NowMs();

// Whether the clock is virtual.
bool VirtualTime();

// Waits ms milliseconds (nothing for ms <= 0), showing the screen model first.
void DelayMs(int ms);

// Seeds the random generator from the clock (the time of day, or the virtual clock).
void Randomize();
// Seeds the random generator with a given value.
void SetRandomSeed(uint32_t seed);
// A random number from 0 to range - 1 (0 when range <= 0).
int Random(int range);

}  // namespace platform
