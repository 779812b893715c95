// Everything the editor does with files: full names, loading and saving the text, the
// not-saved question, the coded error box, the pick list KROLT.PCK, the directory list, the
// help screen, the Files menu and the function keys F1 to F5.
#pragma once

#include <string>
#include <string_view>

#include "editor/session.h"

namespace editor {

inline constexpr const char* kPickFile = "KROLT.PCK";
inline constexpr const char* kNoName = "Noname.krl";

// The full form of a file name: an absolute, normalised path ("\" read as "/", "." and ".."
// taken out; a drive prefix "X:" kept) with the letters as written. ".krl" is appended when
// the last component has no "."; more than 3 characters after the first "." of the last
// component are cut to 3.
std::string FullName(std::string_view name);

// True when the last 4 characters of name are ".KRL" in any case.
bool HasKrlExtension(std::string_view name);

// Replaces the text by the file's lines (after the not-saved question); an empty name gives
// a new empty text. A missing file, a line over 128 characters and memory running short are
// reported in the error box. False when the not-saved question was cancelled.
bool LoadFile(Session& session, const std::string& name);

// Writes the text to the file (through a temporary file renamed over it) and clears the
// modified mark. A name that cannot be written is reported in the error box (wrong file name) and
// gives false; the text stays marked as modified.
bool SaveFile(Session& session, const std::string& name);

// Writes a modified text to a recovery file beside the file it was loaded from: its name
// followed by ".save", or the first free name of ".save1", ".save2", ...; never over an
// existing file. Gives the recovery file's name, or "" when the text was not modified or
// could not be written.
std::string WriteRecoveryFile(const Session& session);

// The not-saved question when the text is modified: Y saves, N goes on without saving.
// False when the caller must stop: ESC, or Y with a save that failed.
bool AskSave(Session& session);

// The lettered codes of the error box, each with its message.
enum class BoxError : char {
  kWrongFileName = 'a',      // "Unable to write - wrong file name"
  kMemoryOverflow = 'b',     // "Unable to read file - memory overflow"
  kChangedNotChecked = 'c',  // "File was changed; execute Check"
  kAnalyseNeedsKrl = 'f',    // "Unable to analyse - extension must be ".KRL""
  kNoSuchFile = 'n',         // "        NO such file !"
  kCodeFileOld = 'o',        // "KOD file is old; execute Check once more"
  kCompileNeedsKrl = 'p',    // "Unable to compile - extension must be ".KRL""
  kCheckNeedsKrl = 'r',      // "Unable to check - extension must be ".KRL""
  kCodeFileNotFound = 'u',   // "KOD file not found; execute Check"
  kNotTextFile = 'w',        // "    Unable to read not text file"
  kFileExists = 'y',         // "Unable to create new - such file exists yet"
};

// Shows the message of code and the name's full form in a red box until ESC.
void ErrorBox(BoxError code, std::string_view name);

// The pick list: read from and written to file (names one a line, the oldest first).
void ReadPicks(Session& session, std::string_view file);
void WritePicks(const Session& session, std::string_view file);
// Adds a name unless its full form is in the list already; the oldest goes beyond 15 names.
void AddPick(Session& session, const std::string& name);
// The pick list as a menu, the newest first: the chosen name, the name typed after choosing
// " --- load --- ", or empty.
std::string PickMenu(Session& session);

// The files matching mask (a full name whose last component may hold * and ?) as a menu of
// pages of 17: the chosen file's full name, or empty.
std::string DirList(const std::string& mask);

// F1 to F5 (k = 1 to 5): help, save, load, pick, directory.
void FileKeys(Session& session, int k);

// The Files menu. True when the chosen item hands over to the launcher (OS shell, quit); the
// session's action letter is then set.
bool FilesMenu(Session& session);

void HelpScreen();

}  // namespace editor
