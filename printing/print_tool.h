// The print tool krl_pnt on the printing library, so that it runs in process as well as from
// its main: it loads an object file, walks into the object by the steps of its command line
// and prints what it reached.
//
//   krl_pnt print message layout file [step ...]
#pragma once

namespace printing {

// Runs the print tool on the command line; returns the exit code.
int RunPrintTool(int argc, char** argv);

}  // namespace printing
