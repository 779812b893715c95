// The two checker programs on the checker library, so that they run in process as well as
// from their mains: KRLCHECK for the command line and krl_che for the environment.
#pragma once

namespace krolt {

// KRLCHECK name [B]: checks name.krl, saves name.KOD (or, with a second parameter, writes the
// compile batch) and writes the first error into the source. Returns the exit code 0; a wrong
// or missing program ends with exit code 3 through the exit handler.
int RunKrlcheck(int argc, char** argv);

// krl_che: checks the work file of KROLTCFG.CFG and answers in the record. Returns 0.
int RunKrlChe();

}  // namespace krolt
