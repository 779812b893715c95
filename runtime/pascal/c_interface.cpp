// The C interface of the run-time library for compiled KROLT programs: every operation that
// the generated Pascal calls, under the name krolt_<operation> in lower case, with plain C
// types (references and numbers as 32-bit integers, truth values as 32-bit integers in and
// bytes through pointers, cursors and places by address). The Pascal units in this folder
// declare these functions external and give them the operation names of the generated text.
//
// Descriptor addresses from krolt_pointr, krolt_points and the allocators are the addresses
// of the page frames themselves: generated code reads and writes the descriptors in place,
// in the layouts of runtime/object.h, until its next object-memory call.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/console_stream.h"
#include "platform/halt.h"
#include "platform/screen.h"
#include "printing/print_object.h"
#include "runtime/aspace.h"
#include "runtime/builtins.h"
#include "runtime/compare.h"
#include "runtime/errors.h"
#include "runtime/lists_trees.h"
#include "runtime/object_file.h"
#include "runtime/operators.h"
#include "runtime/program_frame.h"
#include "runtime/sspace.h"
#include "runtime/text_output.h"

using krolt::A;
using krolt::PTR;

namespace {

// The Pascal user procedure that receives the common memory size, when the program's
// user-procedure unit installs one.
using PascalUserProcedure = void (*)(A a1, A a2, A a3, A* rez);
PascalUserProcedure g_pascal_memory_size_hook = nullptr;

void CallPascalMemorySizeHook(A a1, A a2, A a3, A& rez) {
  g_pascal_memory_size_hook(a1, a2, a3, &rez);
}

std::string_view Bytes(const char* bytes, std::int32_t length) {
  return {bytes, length > 0 ? static_cast<std::size_t>(length) : 0};
}

}  // namespace

extern "C" {

// ---- Program frame, exit handler, screen and print streams (unit NEF) ----

// The run-time unit start-up: the exit handler, the Ctrl-Break flag, the heap-error hook.
void krolt_unit_startup() {
  krolt::MEMINIT();
}

void krolt_set_memory_size_hook(PascalUserProcedure hook) {
  g_pascal_memory_size_hook = hook;
  krolt::SetMemorySizeHook(hook != nullptr ? CallPascalMemorySizeHook : nullptr);
}

void krolt_prolog(std::int32_t argc, char** argv) {
  krolt::SetProgramParameters(argc, argv);
  krolt::PROLOG();
}

void krolt_epilog() {
  krolt::EPILOG();
  platform::StreamFlush();
}

// A Pascal run-time error or halt with a non-zero code: the exit handler's report.
void krolt_halt(std::int32_t code) {
  platform::Halt(code);
}

std::int32_t krolt_out_screen() {
  return krolt::out_screen;
}

void krolt_screen_write(const char* bytes, std::int32_t length) {
  platform::ScreenWrite(Bytes(bytes, length));
}

void krolt_print_write(const char* bytes, std::int32_t length) {
  krolt::PrintFileWrite(Bytes(bytes, length));
}

void krolt_er(std::int32_t n) {
  krolt::ER(n);
}

// ---- Structure space and atom space (unit DEFPAGE) ----

void krolt_pointr(A s, std::uint8_t** address) {
  krolt::MPD mpd;
  krolt::POINTR(s, mpd);
  *address = mpd.SA;
}

void krolt_points(A s, std::uint8_t** address) {
  krolt::MPD mpd;
  krolt::POINTS(s, mpd);
  *address = mpd.SA;
}

void krolt_gets1(A* s, std::uint8_t** address) {
  krolt::MPD mpd;
  krolt::GETS1(*s, mpd);
  *address = mpd.SA;
}

void krolt_gets2(A* s, std::uint8_t** address) {
  krolt::MPD mpd;
  krolt::GETS2(*s, mpd);
  *address = mpd.SA;
}

void krolt_gets5(A* s, std::uint8_t** address) {
  krolt::MPD mpd;
  krolt::GETS5(*s, mpd);
  *address = mpd.SA;
}

void krolt_putatm(const char* chars, std::int32_t length, A* value) {
  krolt::PUTATM(chars, length, *value);
}

// The text of an A-value into chars (room for 255 characters) and its length.
void krolt_getatm(A value, char* chars, std::int32_t* length) {
  int n = 0;
  krolt::GETATM(value, chars, n);
  *length = n;
}

// ---- Atoms, numbers, lists and trees (unit C1) ----

void krolt_mkatom(A value, std::int32_t type, A* rez) {
  krolt::MKATOM(value, type, *rez);
}

void krolt_mknumb(std::int32_t n, A* rez) {
  krolt::MKNUMB(n, *rez);
}

std::int32_t krolt_isnumb(A object, std::int32_t* value) {
  return krolt::ISNUMB(object, *value);
}

void krolt_first(A object, PTR* cursor) {
  krolt::FIRST(object, *cursor);
}

void krolt_next(PTR* cursor) {
  krolt::NEXT(*cursor);
}

void krolt_lconc(A* list, A element) {
  krolt::LCONC(*list, element);
}

void krolt_addarc(A* tree, A selector, A value) {
  krolt::ADDARC(*tree, selector, value);
}

void krolt_addel(A selector, std::int32_t dynamic, A selector_object, A value, A* tree) {
  krolt::ADDEL(selector, dynamic != 0, selector_object, value, *tree);
}

void krolt_addtre(A* first, A second) {
  krolt::ADDTRE(*first, second);
}

// ---- Equality, comparison and the simplest pattern elements (unit C2) ----

std::int32_t krolt_eqatom(A object, A value) {
  return krolt::EQATOM(object, value);
}

std::int32_t krolt_eqnum(A object, std::int32_t n) {
  return krolt::EQNUM(object, n);
}

std::int32_t krolt_eqop(std::int32_t pass_on, A x, A y) {
  return krolt::EQOP(pass_on, x, y);
}

std::int32_t krolt_compare(std::int32_t relation, A x, A y) {
  return krolt::COMPARE(relation, x, y);
}

void krolt_varpat(PTR* cursor, std::int32_t type, A* rez, bool* success) {
  krolt::VARPAT(*cursor, type, *rez, *success);
}

void krolt_atmpat(A value, PTR* cursor, A* rez, bool* success) {
  krolt::ATMPAT(value, *cursor, *rez, *success);
}

// ---- Selection, indexing and the object operators (unit C3) ----

void krolt_selop(A selector, std::int32_t dynamic, A selector_object, A tree, A* rez) {
  krolt::SELOP(selector, dynamic != 0, selector_object, tree, *rez);
}

void krolt_setsel(A selector, std::int32_t dynamic, A selector_object, A tree, A value) {
  krolt::SETSEL(selector, dynamic != 0, selector_object, tree, value);
}

void krolt_indxop(std::int32_t index, std::int32_t dynamic, A index_object, A list, A* rez) {
  krolt::INDXOP(index, dynamic != 0, index_object, list, *rez);
}

void krolt_setind(std::int32_t index, std::int32_t dynamic, A index_object, A list, A value) {
  krolt::SETIND(index, dynamic != 0, index_object, list, value);
}

void krolt_addnum(A* object, std::int32_t n) {
  krolt::ADDNUM(*object, n);
}

void krolt_concop(A* first, A second) {
  krolt::CONCOP(*first, second);
}

void krolt_copyop(A object, A* rez) {
  krolt::COPYOP(object, *rez);
}

std::int32_t krolt_numval(A object) {
  return krolt::NUMVAL(object);
}

// ---- Built-in rules, text output, PRINT, LOAD and SAVE (unit C4) ----

void krolt_bltin(krolt::V* rez, bool* success, A x, std::int32_t n) {
  krolt::BLTIN(*rez, *success, x, n);
}

void krolt_bltin1(A* rez, bool* success, PTR* cursor, std::int32_t n) {
  krolt::BLTIN1(*rez, *success, *cursor, n);
}

void krolt_implod(PTR* cursor, A* rez) {
  krolt::IMPLOD(*cursor, *rez);
}

void krolt_explod(A x, A* rez) {
  krolt::EXPLOD(x, *rez);
}

void krolt_opn(A f, A spec) {
  krolt::OPN(f, spec);
}

void krolt_outatm(A f, const char* text, std::int32_t length, std::int32_t new_line,
                  std::int32_t blank) {
  krolt::OUTATM(f, Bytes(text, length), new_line != 0, blank != 0);
}

void krolt_outxt(A f, A object, std::int32_t new_line, std::int32_t blank) {
  krolt::OUTXT(f, object, new_line != 0, blank != 0);
}

void krolt_clsfil(A f) {
  krolt::CLSFIL(f);
}

void krolt_pscr(A x) {
  printing::PSCR(x);
}

void krolt_pout(A x) {
  printing::POUT(x);
}

void krolt_loasav(A* object, A name_object, std::int32_t mode) {
  krolt::LOASAV(*object, name_object, mode);
}

// ---- The common part of the user-procedure unit (unit USEPASU) ----

// OBJTXT without its string copy: the text into chars (room for 256 bytes) with a zero byte
// after it, its length; 1 for an atom of type 5, 6, 7, 9 or 10, 0 otherwise.
std::int32_t krolt_objtxt(A object, char* chars, std::int32_t* length) {
  int n = 0;
  std::string unused;
  bool is_atom = krolt::OBJTXT(object, chars, n, false, unused);
  *length = n;
  return is_atom;
}

}  // extern "C"
