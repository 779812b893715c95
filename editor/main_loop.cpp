// The editor shell: frame and status line, the editing loop with the menus and function
// keys, the tool actions and the hand-over in the configuration record.
#include "editor/main_loop.h"

#include <cstdio>
#include <filesystem>

#include "editor/colours_boxes.h"
#include "editor/console.h"
#include "editor/editing.h"
#include "editor/files_menu.h"
#include "editor/keys.h"
#include "editor/menus.h"
#include "platform/file_names.h"
#include "platform/files.h"
#include "platform/heap.h"
#include "platform/keyboard.h"

namespace editor {
namespace {

// ShellKey sees these codes only for keys whose character is 0; EditorLoop sends every other key
// straight to EditKey.
constexpr uint8_t kScanAltE = 18, kScanAltR = 19, kScanAltS = 31, kScanAltF = 33, kScanAltX = 45,
                  kScanAltC = 46;
// ShellKey tests F1 to F5 and F6 to F9 as ranges and subtracts kFunctionKeyBase to get the key's
// number: scan 64 gives 64 - 58 = 6, the check in ToolKeys. F10 lies outside both ranges and has
// its own case.
constexpr uint8_t kScanF1 = 59, kScanF5 = 63, kScanF6 = 64, kScanF9 = 67, kScanF10 = 68;
constexpr int kFunctionKeyBase = 58;  // scan code of Fk is 58 + k

constexpr int kMessageRow = 23;
constexpr int kStatusColumn = 50, kStatusRow = 24;

// The menus of the menu bar, in its order.
enum BarMenu { kFilesMenu = 1, kEditMenu, kRunMenu, kCheckMenu, kSpecialMenu };
// The order must stay that of BarMenu: OpenBarMenu takes the 1-based position chosen in this list
// as a BarMenu value.
const std::vector<std::string> kBarItems{"Files", "Edit", "Run", "Check/Compile", "Special"};

const char kLegend[] = "F1-Help F2-Save F3-Load F4-Pick F5-Dir F6-Check F7-Run F8-Comp F9-Parm";
// Kept apart from kLegend because DrawFrame colours the legend character by character and its test
// does not cover the digit 0; this piece is drawn marked as a whole.
const char kMenuKey[] = " F10-Menu";

// Pads on the left to at least width characters and never cuts: 7 in width 2 gives " 7", while 123
// stays "123".
std::string Padded(int value, size_t width) {
  std::string text = std::to_string(value);
  return text.size() < width ? std::string(width - text.size(), ' ') + text : text;
}

// The name as it fits the record's work-file field: whole, or relative to the current
// directory; nullopt when neither fits.
std::optional<std::string> RecordName(const std::string& name) {
  return platform::FitName(name, krolt::kWorkFileLength);
}

// Cuts the last 4 characters without looking at them, so "PROG.KRL" gives "PROG". The size test
// matters because the subtraction is unsigned: for a shorter name it would wrap and substr would
// return the whole name instead of an empty one.
std::string WithoutExtension(const std::string& name) {
  return name.substr(0, name.size() < 4 ? 0 : name.size() - 4);
}

// F7: the internal-code file must exist and be at least as new as the saved source.
bool RunProgram(Session& session) {
  const std::string& name = session.current_name;
  // An edited text is refused before any file is looked at, because the code file can at best
  // match the source on disk.
  if (session.text.modified) {
    ErrorBox(BoxError::kChangedNotChecked, name);
    return false;
  }
  std::string code_file = WithoutExtension(name) + ".KOD";
  std::optional<platform::FileInfo> code = platform::FileStatus(code_file);
  if (!code || !code->regular) {
    ErrorBox(BoxError::kCodeFileNotFound, code_file);
    return false;
  }
  std::optional<platform::FileInfo> source = platform::FileStatus(name);
  // Equal times count as up to date. A source that is missing or not a regular file falls through
  // to the same message as an old code file.
  if (source && source->regular && code->modified_ns >= source->modified_ns) {
    session.action = krolt::Action::kRun;
    return true;
  }
  ErrorBox(BoxError::kCodeFileOld, name);
  return false;
}

// F6 and F8: a source with the extension ".KRL" is handed to the checker.
bool CheckSource(Session& session, krolt::Action action, BoxError refusal) {
  // Only the name is tested here. A modified text is still accepted, because FinishHandOver saves
  // it before the checker is started.
  std::string full = FullName(session.current_name);
  if (!HasKrlExtension(full)) {
    ErrorBox(refusal, full);
    return false;
  }
  session.action = action;
  return true;
}

void EditRunParameters(Session& session) {
  std::string parameters = std::string(krolt::Text(session.record.run_parameters));
  // The key that ended the input is not looked at: whatever the box leaves in parameters goes into
  // the record.
  InputBox(10, 16, 60, " Command line parameters ", parameters);
  krolt::SetText(session.record.run_parameters, parameters);
}

bool OpenBarMenu(Session& session, int menu) {
  switch (menu) {
    case kFilesMenu:
      return FilesMenu(session);
    case kRunMenu:
      return RunMenu(session);
    case kCheckMenu:
      return CheckMenu(session);
    case kSpecialMenu:
      return SpecialMenu(session);
    // The Edit item ends here too: false makes ShellKey ask for a redraw, which puts the user back
    // in the text.
    default:
      return false;
  }
}

// The state box of the Special menu, until a key.
void EditorState(const Session& session) {
  const krolt::ConfigRecord& record = session.record;
  DrawBox(7, 3, 70, 17, "Current state of editor", Palette().frame);
  // The window lies inside the box, so the line ends written below return to the box's left edge
  // and not to the screen's.
  SetWindow(8, 4, 69, 17);
  SetTextAttribute(Palette().frame);
  ScreenWrite("\n Version of editor  6-Dec-1989 ," + std::string(kVersion) + "\n");
  ScreenWrite(" Editor file name=" + session.current_name + "\n");
  ScreenWrite(" Run parameters  =" + std::string(krolt::Text(record.run_parameters)) + "\n");
  ScreenWrite(" PRINT file name =" + std::string(krolt::Text(record.print_file)) + "\n");
  ScreenWrite(" PRINT parameters=" + std::string(krolt::Text(record.print_parameters)) + "\n");
  ScreenWrite(" Debug level     =" +
              std::string(krolt::DebugLevelText(krolt::Get(record.debug_level))) + "\n");
  ScreenWrite(" Available memory=" + std::to_string(platform::HeapAvailable()) + " bytes\n\n");
  ScreenWrite(" ----------  Press  any  key  --------------------\n");
  // The key itself is dropped; reading it just keeps the box up. The box is removed by the full
  // redraw that follows when SpecialMenu returns false.
  InKey();
}

// The end of the editing loop for a hand-over: the record's fields are prepared, a modified
// text is saved (not when quitting) and the pick list written. False, with the editor to go
// on, when a field would not hold its name or the save failed.
bool FinishHandOver(Session& session) {
  // Worked out before the screen is cleared and before anything is saved or freed, so a refusal
  // leaves the text and the record as they were.
  std::optional<HandOverFields> fields = HandOverFor(session);
  if (!fields) return false;
  SetTextAttribute(Palette().cleared);
  SetWindow(1, 1, kScreenColumns, kScreenRows);
  ClrScr();
  // Quitting is left out because AskSave has already put the question on Alt-X, and saving here
  // would override the answer N. The save must come before FreeBuffer, and its failure returns
  // before the record is touched, so editing can go on.
  if (session.text.modified && session.action != krolt::Action::kQuit &&
      !SaveFile(session, session.current_name))
    return false;
  FreeBuffer(session.text);
  WritePicks(session, kPickFile);
  krolt::SetText(session.record.command, fields->command);
  // The work file can be absent only when quitting, since HandOverFor refuses the other actions
  // without one; the record then keeps its former name.
  if (fields->work_file) krolt::SetText(session.record.work_file, *fields->work_file);
  session.record.action = session.action;
  return true;
}

void RedrawScreen(Session& session) {
  // The frame comes first because DrawFrame also fills the text window, which would wipe out text
  // drawn before it.
  DrawFrame(session);
  Redraw(session.text);
}

// The error the checker left in the record: the cursor goes to its line and column and the
// message is shown in the window's last row.
void ShowError(Session& session, const std::string& message) {
  unsigned position = krolt::Get(session.record.error.position);
  for (unsigned i = 1; i < position / 80; ++i) EditKey(session.text, 0, kScanDown);
  for (unsigned i = 1; i < position % 80; ++i) EditKey(session.text, 0, kScanRight);
  PutText(2, kMessageRow, message, Palette().error);
}

// Puts back the window's last row over the error message, and the frame cell after it.
void HideError(Session& session) {
  // The row is drawn again from the text's bottom line, so whatever the message covered comes back
  // without a full redraw.
  DrawLine(session.text, session.text.bottom, kWindowRows);
  PutCell(kScreenColumns, kMessageRow, Cell{' ', Palette().frame});
  // An emptied message also matters for the next start: EditorLoop opens the error's file instead
  // of the work file as long as a message is in the record.
  krolt::SetText(session.record.error.message, "");
}

}  // namespace

// Draws everything around the text and blanks the text window, so a caller that wants the text
// visible must call Redraw afterwards, as RedrawScreen does. The cursor position and insert state
// are left to ShowStatus.
void DrawFrame(const Session& session) {
  const Colours& colours = Palette();
  BlankBorder(1, 1, kScreenColumns, kScreenRows, colours.frame);
  // The second border is one row shorter, so the status row gets the frame colour as well as the
  // legend row below it.
  BlankBorder(1, 1, kScreenColumns, kScreenRows - 1, colours.frame);
  PutText(1, 1, " ALT + ", colours.marked);
  PutText(8, 1, "e", colours.frame);
  PutText(9, 1, "X", colours.marked);
  PutText(10, 1, "it", colours.frame);
  // MenuBar needs a variable for the selection; here the bar is only displayed and the value is
  // not used, unlike in the F10 case of ShellKey.
  int none = 0;
  MenuBar(13, 1, static_cast<int>(kBarItems.size()), kBarItems, "u", none);
  PutText(74, 1, kVersion, colours.frame);
  // The name keeps to its field, before the cursor's place at kStatusColumn.
  const std::string workfile = " Workfile= ";
  // The label takes 11 columns, which leaves 50 - 1 - 11 = 38 for the name: columns 12 to 49, just
  // short of the cursor position shown from column 50.
  PutText(1, kStatusRow,
          workfile + platform::ShownName(session.current_name, kStatusColumn - 1 - workfile.size()),
          colours.frame);
  std::string_view legend = kLegend;
  for (size_t i = 0; i < legend.size(); ++i) {
    char ch = legend[i];
    // Key names are found by their characters alone, so a label containing a capital F or a digit
    // from 1 to 9 would be highlighted too.
    bool marked = (ch >= '1' && ch <= '9') || ch == 'F';
    PutCell(static_cast<int>(i) + 1, kScreenRows,
            Cell{static_cast<uint8_t>(ch), marked ? colours.marked : colours.frame});
  }
  // The legend is 70 characters long, so this starts at column 71 and its 9 characters end at
  // column 79.
  PutText(static_cast<int>(legend.size()) + 1, kScreenRows, kMenuKey, colours.marked);
  FillBox(kWindowLeft, kWindowTop, kWindowRight, kWindowBottom, colours.frame);
}

void ShowStatus(const Text& text) {
  // Without insert mode, blanks of the same width are written so that an earlier INS is
  // overwritten.
  std::string status = " Line=" + Padded(text.line_number, 2) + " Col=" + Padded(text.column, 2) +
                       "     " + (text.insert_mode ? " INS " : "     ");
  PutText(kStatusColumn, kStatusRow, status, Palette().frame);
  SetTextAttribute(Palette().text);
}

// Turns an extended key into what EditorLoop does next. The menus and tool keys return true only
// after setting session.action, and that becomes kHandOver; false means the screen may be covered
// by a menu or box and must be redrawn. Keys without a meaning here, such as the arrows, go back
// to be given to EditKey.
ShellAnswer ShellKey(Session& session, uint8_t scan) {
  auto answer = [](bool hand_over) { return hand_over ? kHandOver : kRedrawScreen; };
  switch (scan) {
    case kScanAltF:
      return answer(FilesMenu(session));
    case kScanAltE:
      return kRedrawScreen;
    case kScanAltR:
      return answer(RunMenu(session));
    case kScanAltC:
      return answer(CheckMenu(session));
    case kScanAltS:
      return answer(SpecialMenu(session));
    case kScanAltX:
      // ESC at the question, or a save that failed, keeps the editor running; the action is set
      // only once leaving is settled.
      if (!AskSave(session)) return kRedrawScreen;
      session.action = krolt::Action::kQuit;
      return kHandOver;
    case kScanF10: {
      int selected = 1;
      MenuBar(13, 1, static_cast<int>(kBarItems.size()), kBarItems, "m", selected);
      return answer(OpenBarMenu(session, selected));
    }
    default:
      break;
  }
  if (scan >= kScanF1 && scan <= kScanF5) {
    FileKeys(session, scan - kFunctionKeyBase);
    return kRedrawScreen;
  }
  if (scan >= kScanF6 && scan <= kScanF9) return answer(ToolKeys(session, scan - kFunctionKeyBase));
  return kGiveToEditKey;
}

// Shared by the function keys and CheckMenu, so both ways apply the same extension test and set
// the same action. True asks for a hand-over; editing the parameters never does.
bool ToolKeys(Session& session, int k) {
  switch (k) {
    case 6:
      return CheckSource(session, krolt::Action::kCheck, BoxError::kCheckNeedsKrl);
    case 7:
      return RunProgram(session);
    case 8:
      return CheckSource(session, krolt::Action::kCompileBatch, BoxError::kCompileNeedsKrl);
    case 9:
      EditRunParameters(session);
      return false;
    default:
      return false;
  }
}

bool RunMenu(Session& session) {
  krolt::ConfigRecord& record = session.record;
  int selected = 1;
  // The menu stays open after items 3 and 4, and the item texts are built anew on each pass so
  // that the changed setting shows at once.
  for (;;) {
    std::string print_file = std::string(krolt::Text(record.print_file));
    int level = krolt::Get(record.debug_level);
    std::vector<std::string> items{
        "This program Run        F7", "Command line parameters F9",
        std::string("Debug/Print =") + krolt::DebugLevelText(level),
        "Prints to   =" + (print_file.empty() ? " SCREEN " : print_file)};
    Menu(30, 2, 4, 4, items, selected);
    switch (selected) {
      case 1:
        return RunProgram(session);
      case 2:
        EditRunParameters(session);
        return false;
      case 3:
        // Steps through the levels: the two named here go on to the next number, and any other
        // value returns to kDebugRulesAndPrint, so an unexpected level in the record is brought
        // back into the cycle as well.
        krolt::Set(record.debug_level, static_cast<uint16_t>(level == krolt::kDebugRulesAndPrint ||
                                                                     level == krolt::kDebugPrintOnly
                                                                 ? level + 1
                                                                 : krolt::kDebugRulesAndPrint));
        break;
      case 4: {
        // Starts empty, so the present file name is not offered for editing. ESC stores an empty
        // name, which the menu shows as SCREEN.
        std::string answer;
        if (InputBox(30, 10, 47, "PRINT File name or press ESC for SCREEN", answer) == kKeyEsc)
          answer.clear();
        krolt::SetText(record.print_file, answer);
        break;
      }
      default:
        return false;
    }
  }
}

bool CheckMenu(Session& session) {
  const std::vector<std::string> items{"Check             F6 ", "Make batch to Compile  F8 "};
  int selected = 1;
  Menu(24, 2, 2, 2, items, selected);
  if (selected == 1) return ToolKeys(session, 6);
  if (selected == 2) return ToolKeys(session, 8);
  return false;
}

bool SpecialMenu(Session& session) {
  const std::vector<std::string> items{"Krolt Cross-Referencer",       "Krolt LINT",
                                       "PRINT Krolt object (screen) ", "PRINT Krolt object (file) ",
                                       "Graph of object    (screen) ", "Graph of object    (file) ",
                                       "Current state of editor"};
  // Must follow the order of items 3 to 6, as the choice less 3 is the index: item 4 gives index
  // 1, kPrintFile.
  const krolt::Action kPrintActions[] = {krolt::Action::kPrintScreen, krolt::Action::kPrintFile,
                                         krolt::Action::kGraphScreen, krolt::Action::kGraphFile};
  int selected = 1;
  Menu(38, 2, 7, 7, items, selected);
  switch (selected) {
    case 1:
    case 2: {
      std::string full = FullName(session.current_name);
      if (!HasKrlExtension(full)) {
        ErrorBox(BoxError::kAnalyseNeedsKrl, full);
        return false;
      }
      session.action = selected == 1 ? krolt::Action::kCrossReference : krolt::Action::kLint;
      return true;
    }
    case 3:
    case 4:
    case 5:
    case 6: {
      std::string parameters = std::string(krolt::Text(session.record.print_parameters));
      uint8_t key = InputBox(30, 9, 47, " File name [and components] ", parameters);
      // Stored before the key is examined, so the parameters are kept in the record even when
      // nothing is handed over. Only Enter with a non-empty text starts the print.
      krolt::SetText(session.record.print_parameters, parameters);
      if (key != kKeyEnter || parameters.empty()) return false;
      session.action = kPrintActions[selected - 3];
      return true;
    }
    case 7:
      EditorState(session);
      return false;
    default:
      return false;
  }
}

// Builds the launcher's command and work file for session.action without changing the session or
// the record, so FinishHandOver can still back out. On refusal the error box has already been
// shown and the result is nullopt.
std::optional<HandOverFields> HandOverFor(const Session& session) {
  const krolt::ConfigRecord& record = session.record;
  const std::string home = std::string(krolt::Text(record.home));
  const std::string print = std::string(krolt::Text(record.print_parameters));
  const std::string& name = session.current_name;
  HandOverFields fields;
  std::optional<std::string> work = RecordName(name);
  fields.work_file = work;
  auto refused = [](const std::string& shown) {
    ErrorBox(BoxError::kWrongFileName, shown);
    return std::nullopt;
  };
  switch (session.action) {
    case krolt::Action::kQuit:
      // Returns ahead of the checks at the end, so a name too long for the record does not keep
      // the user from quitting.
      fields.command = krolt::kQuitCommand;
      return fields;
    case krolt::Action::kCheck:
    case krolt::Action::kCompileBatch:
      fields.command = home + "krl_che";
      break;
    case krolt::Action::kRun:
      fields.command = home + "krl_int";
      break;
    case krolt::Action::kOsShell:
      break;
    case krolt::Action::kCrossReference:
    case krolt::Action::kLint: {
      // The listing takes the source's place as work file, and the tool gets the same name without
      // extension. If "/w/PROG.CRF" fits the record, the command ends in "krl_crf n /w/PROG"; if
      // only the relative form fits, the argument is relative too.
      std::string output = WithoutExtension(name) +
                           (session.action == krolt::Action::kCrossReference ? ".CRF" : ".LNT");
      work = fields.work_file = RecordName(output);
      if (!work) return refused(output);
      fields.command =
          home + (session.action == krolt::Action::kCrossReference ? "krl_crf n " : "krl_lint n ") +
          WithoutExtension(*work);
      break;
    }
    case krolt::Action::kPrintScreen:
      fields.command = home + "krl_pnt s s p " + print;
      break;
    case krolt::Action::kGraphScreen:
      fields.command = home + "krl_pnt n s g " + print;
      break;
    case krolt::Action::kPrintFile:
    case krolt::Action::kGraphFile:
      // Replacing work as well means the length of the edited file's name no longer matters: the
      // fixed listing name passes the check below.
      work = fields.work_file = "KRL_SHOW.LST";
      fields.command =
          home +
          (session.action == krolt::Action::kPrintFile ? "krl_pnt KRL_SHOW.LST KRL_SHOW.LST p "
                                                       : "krl_pnt KRL_SHOW.LST s v ") +
          print;
      break;
    default:
      break;
  }
  if (!work) return refused(name);
  // The home directory and the user's print parameters can make the command too long for its
  // field; it is refused as a whole, with the edited file's name in the box.
  if (fields.command.size() > krolt::kCommandLength) return refused(name);
  return fields;
}

// Runs from the configuration record to the hand-over: it picks the file, loads it, then takes
// keys until FinishHandOver succeeds. The other way out is a ProgramEnd thrown while a key is
// read.
void EditorLoop(Session& session) {
  Text& text = session.text;
  krolt::ConfigRecord& record = session.record;
  session.action = krolt::Action::kQuit;
  // A copy is needed because HideError empties the record's message later. When there is a
  // message, the file it concerns is opened rather than the last work file.
  const std::string message = std::string(krolt::Text(record.error.message));
  std::string name =
      std::string(message.empty() ? krolt::Text(record.work_file) : krolt::Text(record.error.file));
  session.current_name = FullName(name.empty() ? kDefaultWorkFile : name);
  text.insert_mode = true;
  // Must be cleared before the first LoadFile, which would otherwise put the not-saved question
  // for a text that does not exist yet.
  text.modified = false;
  ReadPicks(session, kPickFile);
  LoadFile(session, "");
  // For a missing file the next LoadFile shows an error box before RedrawScreen is reached;
  // drawing the frame now gives that box the editor's screen behind it.
  if (!platform::FileExists(session.current_name)) DrawFrame(session);
  LoadFile(session, session.current_name);
  RedrawScreen(session);
  bool message_shown = !message.empty();
  if (message_shown) ShowError(session, message);
  for (;;) {
    ShowStatus(text);
    // Set again on every pass, since the status line and any menu or box write elsewhere on the
    // screen; the cursor must be back in the text while a key is awaited.
    UseTextWindow();
    GotoXY(text.x, text.y);
    KeyPair key = InKey();
    // The message goes at the first key of any kind, and that key still has its normal effect.
    if (message_shown) {
      HideError(session);
      message_shown = false;
    }
    if (key.ch != 0) {
      EditKey(text, key.ch, key.scan);
      if (key.ch == kCtrlB) RedrawScreen(session);
      continue;
    }
    switch (ShellKey(session, key.scan)) {
      case kRedrawScreen:
        RedrawScreen(session);
        break;
      case kGiveToEditKey:
        EditKey(text, 0, key.scan);
        break;
      case kHandOver:
        if (FinishHandOver(session)) return;
        // FinishHandOver may have cleared the screen before its save failed, so everything is
        // drawn again.
        RedrawScreen(session);
        break;
    }
  }
}

namespace {

// The session whose text a SIGTERM or SIGHUP saves to a recovery file.
const Session* g_running_session = nullptr;

std::string SaveOnTermination() {
  return g_running_session != nullptr ? WriteRecoveryFile(*g_running_session) : "";
}

}  // namespace

// The return value is the exit code: 0 after a hand-over or quit, otherwise the code carried by
// ProgramEnd. In that second case CfgWrite is not reached, so the record on disk is left as it
// was.
int EditorMain(const std::vector<std::string>& args) {
  try {
    // Inside the try block because a script that cannot be opened throws ProgramEnd. The script is
    // the second parameter; the first is not used here.
    OpenKeyScript(args.size() > 1 ? args[1] : "");
    Session session;
    krolt::CfgRead(session.record);
    // Ctrl-C is a key without a command; a closed terminal or a kill keeps the edits.
    platform::TakeCtrlCAsKey();
    // Set before the saver is installed and cleared after it is removed, so the saver finds the
    // session while it is active. The pointer refers to a local object and must not outlive this
    // function.
    g_running_session = &session;
    platform::SetTerminationSaver(SaveOnTermination);
    StartFullScreen();
    EditorLoop(session);
    platform::SetTerminationSaver(nullptr);
    g_running_session = nullptr;
    krolt::CfgWrite(session.record);
    CloseKeyScript();
    return 0;
  } catch (const ProgramEnd& end) {
    platform::SetTerminationSaver(nullptr);
    g_running_session = nullptr;
    CloseKeyScript();
    if (!end.message.empty()) {
      // The full screen is left first so that the message lands on the ordinary terminal. An abort
      // by ESC has an empty message and prints nothing.
      LeaveFullScreen();
      std::fprintf(stderr, "krl_edit: %s\n", end.message.c_str());
    }
    return end.code;
  }
}

}  // namespace editor
