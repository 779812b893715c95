// Text-file output of KROLT programs: the five numbered slots that OPEN, <<, <] and CLOSE
// write through, the file specification (screen, "+" to append, ",length" for the record
// length), the flat text form of objects and the line-break rule at each slot's record length.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/files.h"
#include "runtime/object.h"

namespace krolt {

constexpr int kTextSlotCount = 5;

// One slot: the file atom that names it in the program, whether it is in use, whether it
// writes to the screen, its record length and the column counted by the line-break rule.
struct TextSlot {
  A FILEATOM = 0;
  bool OPENED = false;
  bool TOSCREEN = false;
  int16_t RECLEN = 80;
  int16_t COLUMN = 0;
  int line_bytes = 0;             // bytes written on the current line, as they stand in the file
  bool on_screen_device = false;  // bound to the screen by an empty file name
  platform::TextOutput file;
};

// The slots, numbered 1 to 5 as TextSlots()[0] to [4].
TextSlot* TextSlots();

// OPEN f spec: takes a free slot for the file atom f, reads the file specification object.
void OPN(A f, A spec);
// OPEN of a file under f whose name is taken as it stands, of any length: no record length
// after a comma, no "+" to append. The file is created (an existing one overwritten) with
// record length 80. False when no slot is free for f (errors 16, 13 as OPEN) or the file
// cannot be created (the slot stays free, nothing is reported).
bool OpenNamedFile(A f, std::string_view name);
// << or <] of a constant item: the text (cut to 80 characters), a new line first when
// new_line, a blank after it when blank.
void OUTATM(A f, std::string_view text, bool new_line, bool blank);
// << or <] of an expression: the flat text form of the object.
void OUTXT(A f, A object, bool new_line, bool blank);
// CLOSE f: a line end to every slot open under f, the file closed, the slot freed.
void CLSFIL(A f);

// Marks all five slots free (the start-up of a program).
void ResetTextSlots();
// The closing of a program: every open slot in slot order gets a line end, file slots are
// closed; a failed write ends the program with code 101 through the exit handler.
void EndTextSlots();
// The fatal stop's closing: every slot open on a file is closed without a line end; never
// halts.
void CloseTextSlotsQuietly();

}  // namespace krolt
