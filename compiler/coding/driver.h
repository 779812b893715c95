// The coding pass driver krl_cod <print> [N | S]: reads the module list KRLCOMP.TMP, LOADs
// the program tables <first>.KD4 and each module's rule trees <name>.KD2, and writes
// TOLP_C, TOLP_N, tolp.pas and tolp_<m>.pas, with the progress row on the screen and the
// memory rebuilt around the tables between modules. Exit code 0 when every file was
// written, 3 when the run aborted at a missing file.
#pragma once

namespace krolt::coding {

int RunCodingPass(int argc, char** argv);

}  // namespace krolt::coding
