// The analysis pass krl_anl: reads the module list KRLCOMP.TMP, scans and parses every
// module, saves each module's rule trees to <module>.KD2 and, at the end, the program-tables
// tree to <first module>.KD4. Between modules the object memory is rebuilt around the
// program-tables tree, the one object kept.
#pragma once

namespace krolt::analysis {

// The main rule of krl_anl, run inside the program frame.
void AnalysisMainRule();

// True when the last run aborted (no module list, a missing source) or a module failed to
// parse: the pass then ends with exit code 3.
bool AnalysisFailed();

// Runs krl_anl on its command line: the program frame around the main rule; the exit code.
int RunAnalysis(int argc, char** argv);

}  // namespace krolt::analysis
