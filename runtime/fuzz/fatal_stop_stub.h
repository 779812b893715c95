// The fatal stop of the fuzz harnesses: instead of ending the process it returns to the
// harness, which then closes the object memory and goes on with the next input.
#pragma once

namespace krolt_fuzz {

// Runs work; a fatal stop inside it ends work early. Files that work left open are closed.
void RunUntilFatal(void (*work)());

}  // namespace krolt_fuzz
