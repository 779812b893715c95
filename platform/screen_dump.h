// The screen dump: the whole screen model as text, for tests of full-screen programs. With
// KROLT_SCREEN_DUMP=<file> a dump is appended to that file every time a program starts to
// read a new key. A dump is:
//   screen <n>                                  n counts the dumps of this run, from 1
//   cursor <column> <row>                       screen coordinates, from 1
//   window <left> <top> <right> <bottom>
//   attribute <XX>                              the text attribute, two hex digits
//   <row>|<80 cells as UTF-8 glyphs>|           25 lines, row right-aligned in 2
//   <row> <XX>*<count> <XX>*<count> ...         25 lines: the attributes as runs
// and an empty line.
#pragma once

#include <string>

namespace platform {

std::string FormatScreenDump(int number);

// Appends the dump to KROLT_SCREEN_DUMP's file (when it names one) as a program does before
// it reads a new key; the keyboard calls it, and so does a program that takes its keys from
// elsewhere (a key script), so that one count numbers every screen of the run. While the
// in-process test backend is on the dumps are kept there instead (test_console::ScreenDumps).
void DumpScreenBeforeKey();

}  // namespace platform
