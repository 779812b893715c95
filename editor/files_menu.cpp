// File names, loading and saving, the not-saved question, the error box, the pick list, the
// directory list, the Files menu, the file keys and the help screen.
#include "editor/files_menu.h"

#include <algorithm>
#include <ctime>
#include <vector>

#include "editor/colours_boxes.h"
#include "editor/console.h"
#include "editor/editing.h"
#include "editor/keys.h"
#include "editor/menus.h"
#include "platform/ascii.h"
#include "platform/file_names.h"
#include "platform/files.h"
#include "platform/heap.h"

namespace editor {
namespace {

// Moves texts between disk and session and runs the boxes, lists and menus by which the user picks
// a file. Menu choices and function keys meet in FileKeys, which gets a name and passes it to
// LoadFile or SaveFile; both complete it with FullName and enter it in the pick list. LoadFile
// first calls AskSave, which may call SaveFile, and a refusal there leaves the text alone. The
// session carries the shared state: the text with its modified flag, the current name, the picks
// and the action set on leaving.
constexpr size_t kPickEntries = 16;
constexpr size_t kPickNameLength = 255;
constexpr size_t kLowMemory = 2000;
constexpr int kWriteControlLines = 1000;
// With the "more" line in front, a full page makes 18 items, the number of rows in kDirectoryRows.
constexpr int kPageLines = 17;
constexpr int kDirectoryRows = 18;

// The window of the error and not-saved boxes (its right column is the box's border), and the
// room for a name in two rows inside the border after " File " at the fifth column.
constexpr int kBoxLeft = 34, kBoxTop = 19, kBoxRight = 79, kBoxBottom = 22;
// 79 - 34 = 45 columns, screen columns 34 to 78, without the border in column 79.
constexpr size_t kBoxInside = kBoxRight - kBoxLeft;
// Two rows hold 90 characters. Four columns before " File " and its own six take 10, which leaves
// 80: 35 in the first row and 45 in the second.
constexpr size_t kShownNameRoom = 2 * kBoxInside - 10;

const char* ErrorMessage(BoxError code) {
  switch (code) {
    case BoxError::kWrongFileName:
      return "Unable to write - wrong file name";
    case BoxError::kMemoryOverflow:
      return "Unable to read file - memory overflow";
    case BoxError::kChangedNotChecked:
      return "File was changed; execute Check";
    case BoxError::kAnalyseNeedsKrl:
      return "Unable to analyse - extension must be \".KRL\"";
    case BoxError::kNoSuchFile:
      return "        NO such file !";
    case BoxError::kCodeFileOld:
      return "KOD file is old; execute Check once more";
    case BoxError::kCompileNeedsKrl:
      return "Unable to compile - extension must be \".KRL\"";
    case BoxError::kCheckNeedsKrl:
      return "Unable to check - extension must be \".KRL\"";
    case BoxError::kCodeFileNotFound:
      return "KOD file not found; execute Check";
    case BoxError::kNotTextFile:
      return "    Unable to read not text file";
    case BoxError::kFileExists:
      return "Unable to create new - such file exists yet";
    default:
      return "";
  }
}

// The red box of the error and not-saved messages, with its inside as the window.
void OpenRedBox(std::string_view title) {
  DrawBox(kBoxLeft - 1, kBoxTop - 1, kBoxRight, kBoxBottom + 1, title, Palette().error);
  // From here on, positions count from the inside of the box: 1, 1 is screen column 34, row 19. As
  // the window includes the border column, a full row of 45 characters does not wrap.
  SetWindow(kBoxLeft, kBoxTop, kBoxRight, kBoxBottom);
}

void WriteAt(int x, int y, std::string_view text) {
  GotoXY(x, y);
  ScreenWrite(text);
}

// Writes text from column x of row y of a box on, row after row inside its right border.
void WriteInBox(int x, int y, std::string_view text) {
  while (!text.empty()) {
    // The first piece is shorter when it starts further right: x = 5 leaves 41 columns, later rows
    // have 45. x must lie between 1 and 45, since every pass has to take characters off the text.
    std::size_t room = kBoxInside - static_cast<std::size_t>(x - 1);
    WriteAt(x, y, text.substr(0, room));
    text.remove_prefix(std::min(room, text.size()));
    x = 1;
    ++y;
  }
}

void ReadUntilEsc() {
  while (InKey().ch != kKeyEsc) {
  }
}

// An answer typed into an input box, or empty when the box was left with ESC.
std::string Ask(int x, int y, int width, const std::string& title, std::string answer = "") {
  // Leaving with ESC and confirming an empty field give the same result, which the callers take as
  // "do nothing".
  if (InputBox(x, y, width, title, answer) == kKeyEsc) answer.clear();
  return answer;
}

// Lines become a new empty text, ready for editing.
void StartNewText(Text& text) {
  // NewBuffer does not release the old lines, so they go first. The spare lines go with them, and
  // the text is not ready for editing until AppendSpareLines and ResetPosition have run.
  FreeBuffer(text);
  NewBuffer(text);
}

// Reads the open file into the text. False when the load stopped (line too long, memory
// short): the text is then a new one and the current name "Noname.krl".
bool ReadLines(Session& session, platform::TextInput& file, const std::string& name) {
  Text& text = session.text;
  Line* last = nullptr;
  for (std::string content; platform::TextReadLine(file, content);) {
    // A line of 128 characters is accepted, one of 129 ends the load. The lines read so far are
    // then released, so last must not be used any more.
    if (content.size() > static_cast<size_t>(kMaxLineLength)) {
      ErrorBox(BoxError::kNotTextFile, name);
      StartNewText(text);
      session.current_name = kNoName;
      return false;
    }
    if (last == nullptr) {
      // A new text already has one line, and the first line read goes into it. An empty file
      // therefore leaves that single blank line.
      last = text.first;
      last->text = content;
    } else {
      last = InsertLineAfter(last, content);
    }
    // Checked after each line, because making a line does not fail when the budget is used up.
    if (platform::HeapAvailable() < kLowMemory) {
      ErrorBox(BoxError::kMemoryOverflow, name);
      StartNewText(text);
      session.current_name = kNoName;
      return false;
    }
  }
  return true;
}

// Whether name matches pattern without regard to case: * any characters, ? any one. A
// pattern ending in ".*" also matches a name without a ".", as "*.*" matches every file.
bool MaskMatches(std::string_view pattern, std::string_view name) {
  // With "*.*" and the name "README", the pattern becomes "*" and matches.
  if (pattern.size() >= 2 && pattern.substr(pattern.size() - 2) == ".*" &&
      name.find('.') == std::string_view::npos)
    pattern.remove_suffix(2);
  size_t p = 0, n = 0, star = std::string_view::npos, resume = 0;
  while (n < name.size()) {
    if (p < pattern.size() &&
        (pattern[p] == '?' || platform::UpperAscii(pattern[p]) == platform::UpperAscii(name[n]))) {
      ++p;
      ++n;
    } else if (p < pattern.size() && pattern[p] == '*') {
      // Remembers the star and the place in the name where its run begins. The star first stands
      // for no characters at all and grows only when a later comparison fails.
      star = p++;
      resume = n;
    } else if (star != std::string_view::npos) {
      // Goes back to just after the last star and lets it take one character more. For "a*b" and
      // "axbb" the star grows from "" to "x" and then to "xb", after which the final b matches.
      p = star + 1;
      n = ++resume;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  // Stars left at the end match nothing, so they are skipped; anything else left in the pattern
  // means no match.
  return p == pattern.size();
}

std::string RightAligned(long long value, size_t width, char fill = ' ') {
  std::string text = std::to_string(value);
  // A value wider than the column is returned whole, so it shifts the rest of the line instead of
  // losing digits. 5 in width 2 with fill '0' gives "05".
  return text.size() < width ? std::string(width - text.size(), fill) + text : text;
}

// A file's line in the directory list: name, size, day-month-year and hour:minutes.
std::string DirectoryLine(const platform::FileInfo& file) {
  std::time_t seconds = static_cast<std::time_t>(file.modified_ns / 1000000000);
  std::tm local{};
  localtime_r(&seconds, &local);
  std::string line = file.name;
  // Short names are padded to 14 columns and longer ones are kept whole, since a plain resize
  // would cut them.
  if (line.size() < 14) line.resize(14, ' ');
  return line + RightAligned(static_cast<long long>(file.size), 7) + " " +
         RightAligned(local.tm_mday, 2) + "-" + RightAligned(local.tm_mon + 1, 2, '0') + "-" +
         RightAligned(local.tm_year, 2, '0') + " " + RightAligned(local.tm_hour, 2) + ":" +
         RightAligned(local.tm_min, 2, '0');
}

// Keeps each name beside its display line, so that sorting moves both together and a chosen row
// leads back to the exact name.
struct DirectoryFile {
  std::string line;  // as shown
  std::string name;  // the whole name, as chosen
};

}  // namespace

std::string FullName(std::string_view name) {
  std::string full = platform::NormalisedName(name);
  std::size_t slash = full.rfind('/');
  std::string last = full.substr(slash + 1);
  // The extension starts at the first dot and keeps at most three characters: "PROG" becomes
  // "PROG.krl", "a.text" becomes "a.tex" and "a.b.krl" becomes "a.b.k". A trailing dot counts as
  // an empty extension, so "a." gets nothing added. An ending made here passes unchanged through a
  // second call, and callers do call it twice.
  size_t dot = last.find('.');
  if (dot == std::string::npos)
    last += ".krl";
  else if (last.size() - dot - 1 > 3)
    last.resize(dot + 4);
  // Relies on the normalised name holding at least one slash.
  return full.substr(0, slash) + "/" + last;
}

bool HasKrlExtension(std::string_view name) {
  return platform::EndsWithIgnoringCase(name, ".KRL");
}

bool LoadFile(Session& session, const std::string& name) {
  // The one case that returns false. A file that cannot be opened or read shows its error box and
  // still gives true.
  if (!AskSave(session)) return false;
  Text& text = session.text;
  if (name.empty()) {
    // The current name is left alone here; FilesMenu sets it after a successful call.
    StartNewText(text);
  } else {
    std::string full = FullName(name);
    AddPick(session, full);
    platform::TextInput file;
    // The open is tried before the old text is released, so a wrong name leaves the text and its
    // current name as they were.
    if (platform::TextOpen(file, full) != 0) {
      ErrorBox(BoxError::kNoSuchFile, full);
      return true;
    }
    StartNewText(text);
    // When the load stops, ReadLines has already set the current name, so the requested name must
    // not replace it.
    if (ReadLines(session, file, full)) session.current_name = full;
    platform::TextCloseInput(file);
  }
  // Needed after a new, a loaded and a stopped text alike, because StartNewText released the spare
  // lines and the end marker with them.
  AppendSpareLines(text);
  ResetPosition(text);
  return true;
}

bool SaveFile(Session& session, const std::string& name) {
  std::string full = FullName(name);
  AddPick(session, full);
  std::optional<platform::FileInfo> status = platform::FileStatus(full);
  // A name that does not exist yet may be written; an existing one must be a regular file with
  // write permission.
  bool writable = !status || (status->regular && status->writable);
  if (writable) {
    std::string contents;
    int counter = 1;
    for (const std::string& line : TextLines(session.text)) {
      contents += line;
      contents += '\n';
      if (++counter % kWriteControlLines == 0)
        ScreenWrite("Write operation control : Press Ctrl/Break if writes too much\n");
    }
    writable = platform::RewriteFile(full, contents) == 0;
  }
  if (!writable) {
    ErrorBox(BoxError::kWrongFileName, full);
    return false;
  }
  // Reached only after a successful write. After a failure the flag stays set, and AskSave will
  // ask again. The current name does not change, so "Write to" leaves the session under its old
  // name.
  session.text.modified = false;
  return true;
}

std::string WriteRecoveryFile(const Session& session) {
  if (!session.text.modified) return "";
  std::string contents;
  for (const std::string& line : TextLines(session.text)) contents += line + '\n';
  // ".save" is added after FullName, which would otherwise cut it to three characters. "PROG.krl"
  // gives "PROG.krl.save", then "PROG.krl.save1" and so on up to 999.
  std::string base = FullName(session.current_name) + ".save";
  for (int n = 0; n < 1000; ++n) {
    std::string name = n == 0 ? base : base + std::to_string(n);
    int result = platform::CreateNewFile(name, contents);
    if (result == 0) return name;
    // Just an existing file leads on to the next number, so earlier recovery files are kept. Any
    // other error ends the attempt, and the empty result says that nothing was written.
    if (result != platform::kDosFileExists) return "";
  }
  return "";
}

bool AskSave(Session& session) {
  // True tells the caller that it may drop the text: nothing was changed, the user answered N, or
  // the save succeeded. ESC and a failed save give false.
  if (!session.text.modified) return true;
  OpenRedBox("");
  Beep();
  SetTextAttribute(Palette().error);
  WriteInBox(5, 1, " File " + platform::ShownName(session.current_name, kShownNameRoom));
  WriteAt(15, 3, "    not saved !   ");
  WriteAt(15, 4, "    Save ? (Y/N) ");
  bool go_on = false;
  for (;;) {
    // Sounds before each key is read, so a key other than Y, N or ESC brings another beep and the
    // question stays open.
    Beep();
    uint8_t ch = InKey().ch;
    if (ch == kKeyEsc) break;
    if (ch == 'N' || ch == 'n') {
      go_on = true;
      break;
    }
    if (ch == 'Y' || ch == 'y') {
      go_on = SaveFile(session, session.current_name);
      break;
    }
  }
  SetTextAttribute(Palette().text);
  return go_on;
}

void ErrorBox(BoxError code, std::string_view name) {
  OpenRedBox(" Error ");
  SetTextAttribute(Palette().error);
  Beep();
  WriteAt(3, 1, ErrorMessage(code));
  // The name may take rows 2 and 3, which is why the prompt stands in row 4.
  WriteInBox(1, 2, platform::ShownName(FullName(name), kShownNameRoom));
  WriteAt(18, 4, "press ESC");
  ReadUntilEsc();
  // Has to come before ClrScr, which blanks the window in the attribute then set.
  SetTextAttribute(Palette().text);
  ClrScr();
}

void ReadPicks(Session& session, std::string_view file) {
  // Entry 0 is the fixed item for typing a name, present even when the pick file cannot be opened.
  // That leaves room for 15 file names.
  session.picks = {kLoadPick};
  platform::TextInput input;
  if (platform::TextOpen(input, file) != 0) return;
  for (std::string line;
       session.picks.size() < kPickEntries && platform::TextReadLine(input, line);)
    if (line.size() <= kPickNameLength) session.picks.push_back(line);
  platform::TextCloseInput(input);
}

void WritePicks(const Session& session, std::string_view file) {
  std::string contents;
  // Starts at 1 because ReadPicks puts the fixed entry back itself.
  for (size_t i = 1; i < session.picks.size(); ++i) contents += session.picks[i] + "\n";
  platform::RewriteFile(file, contents);
}

void AddPick(Session& session, const std::string& name) {
  if (name.size() > kPickNameLength) return;
  std::vector<std::string>& picks = session.picks;
  // Two spellings of one file on disk (the checker names PROG.KRL as PROG.krl) are one entry.
  std::string file = platform::ResolveName(FullName(name)).path;
  // A file already listed keeps its place; it is not moved to the newest end.
  for (size_t i = 1; i < picks.size(); ++i)
    if (platform::ResolveName(FullName(picks[i])).path == file) return;
  // Index 1 holds the oldest name, as new ones are added at the end. With 16 entries it is
  // dropped, and the list is back at 16 after the push.
  if (picks.size() >= kPickEntries) picks.erase(picks.begin() + 1);
  picks.push_back(name);
}

std::string PickMenu(Session& session) {
  // Reversed, so the newest name comes first and the fixed entry last: picks of load, A, B are
  // shown as B, A, load.
  std::vector<std::string> items(session.picks.rbegin(), session.picks.rend());
  int count = static_cast<int>(items.size());
  int selected = 2;
  Menu(5, 5, count, count, items, selected);
  if (selected == 0) return "";
  // The last item is the fixed entry, so a name is asked for instead of being taken from the list.
  if (selected == count) return Ask(5, 4, 42, " Load File Name ");
  return items[selected - 1];
}

std::string DirList(const std::string& mask) {
  // A mask without a dot gets the usual extension here, so "A*" lists the files matching "A*.krl".
  std::string full = FullName(mask);
  std::string directory = full.substr(0, full.rfind('/') + 1);
  std::string pattern = full.substr(directory.size());
  std::vector<DirectoryFile> files;
  for (const platform::FileInfo& file : platform::DirectoryEntries(directory))
    if (file.regular && file.writable && MaskMatches(pattern, file.name))
      files.push_back({DirectoryLine(file), file.name});
  if (files.empty()) {
    ScreenWrite(" No such files" + full + "\n");
    return "";
  }
  // The display line begins with the name, so this puts the list in order of name.
  std::sort(files.begin(), files.end(),
            [](const DirectoryFile& a, const DirectoryFile& b) { return a.line < b.line; });
  // After the last page the list starts again: 40 files give pages at 0, 17 and 34, and as 51 is
  // past the end, then 0.
  for (size_t page = 0;; page = page + kPageLines < files.size() ? page + kPageLines : 0) {
    std::vector<std::string> items{"--  more  -- " + full};
    for (size_t i = page; i < files.size() && i < page + kPageLines; ++i)
      items.push_back(files[i].line);
    int selected = 1;
    Menu(20, 2, static_cast<int>(items.size()), kDirectoryRows, items, selected);
    if (selected == 0) return "";
    // Item 1 is the "more" line, so item 2 is the first file of the page: on the page at 17 it is
    // files[17]. Item 1 itself falls through to the next page.
    if (selected > 1) return directory + files[page + selected - 2].name;
  }
}

void FileKeys(Session& session, int k) {
  switch (k) {
    case 1:
      return HelpScreen();
    case 2:
      SaveFile(session, session.current_name);
      return;
    case 3:
      if (std::string name = Ask(5, 4, 42, " Load File Name "); !name.empty())
        LoadFile(session, FullName(name));
      return;
    case 4:
      if (std::string name = PickMenu(session); !name.empty()) LoadFile(session, name);
      return;
    case 5:
      if (std::string mask = Ask(6, 6, 42, " Enter (Directory and) File Name ", "*.*");
          !mask.empty()) {
        if (std::string name = DirList(FullName(mask)); !name.empty()) LoadFile(session, name);
      }
      return;
    default:
      return;
  }
}

bool FilesMenu(Session& session) {
  static const std::vector<std::string> kItems{"Load      F3", "Pick      F4", "Directory F5",
                                               "Save      F2", "Write to",     "Create new",
                                               "OS Shell",     "Quit   Alt-X"};
  // Indexed by the menu item, which counts from 1, so the first slot is a filler. Item 4, "Save
  // F2", leads to key 2.
  static const int kKeyOfItem[] = {0, 3, 4, 5, 2};
  int selected = 1;
  Menu(4, 2, 8, 8, kItems, selected);
  switch (selected) {
    case 1:
    case 2:
    case 3:
    case 4:
      FileKeys(session, kKeyOfItem[selected]);
      return false;
    case 5:
      if (std::string name = Ask(5, 8, 42, " Write to  File Name "); !name.empty())
        SaveFile(session, FullName(name));
      return false;
    case 6:
      if (std::string name = Ask(5, 10, 42, " Create New  File name "); !name.empty()) {
        std::string full = FullName(name);
        // Tested before LoadFile, so that a name already in use does not cost the user the text
        // being edited.
        if (platform::FileExists(full)) {
          ErrorBox(BoxError::kFileExists, full);
        } else if (LoadFile(session, "")) {
          // Set after LoadFile, because the old text may be saved during that call and must go out
          // under its old name.
          session.current_name = full;
          AddPick(session, full);
        }
      }
      return false;
    case 7:
      session.action = krolt::Action::kOsShell;
      return true;
    case 8:
      // ESC or a failed save keeps the user in the editor; the action is set only once the text
      // may be dropped.
      if (!AskSave(session)) return false;
      session.action = krolt::Action::kQuit;
      return true;
    default:
      return false;
  }
}

void HelpScreen() {
  static const std::string kLines[] = {
      "            HELP  for KROLT Editor users   ",
      "            ----------------------------   ",
      "  Editor commands : \x18\x19\x1a\x1b PgUp,PgDn,Home,End,Del,BackSp",
      "  Ctrl/Y delete one string    Ctrl/B take block  Ctrl/P paste ",
      "  Ctrl/F find   Ctrl/S substitute   Ins - on/off INSert Mode  ",
      "  F1   Help               Alt/X Exit ",
      "  F2   Save current file ",
      "  F3   Load another file  F4 Pick   F5 Directory ",
      "  F6   Check for run      F7 Run    F8 Compile ",
      "  F9   Parameters         F10 Go to main menu ",
      "  Short description of KROLT load file \\KROLT\\LANGDESC.TXT",
      "  For   MORE   help  -   load   file   \\KROLT\\USERGUID.TXT",
      std::string("  Environment Version ") + kVersion + ",        Date  24-OCT-1991 ",
      "  ----------------  Press  ESC    ----------------------",
  };
  DrawBox(4, 3, 70, 22, "", Palette().frame);
  // Lines are placed relative to this window, which starts four columns inside the box's left
  // edge. The 14 lines fill window rows 2 to 15, screen rows 5 to 18.
  SetWindow(8, 4, 70, 22);
  SetTextAttribute(Palette().frame);
  int row = 2;
  for (const std::string& line : kLines) WriteAt(1, row++, line);
  ReadUntilEsc();
}

}  // namespace editor
