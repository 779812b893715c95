// Files the DOS way on Linux: the one file-name resolver (backslashes, drive letters mapped
// through KROLT_DRIVE_X, components matched without regard to case, NUL), text files
// (LF or CR LF in, LF out, 0x1A ends a file), fixed-size record files, the safe rewrite of
// a user's file, free space of a drive and the program's home directory. Bytes are never
// decoded or re-encoded.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// A DOS-style name turned into a Linux path.
struct ResolvedName {
  std::string path;             // the path to open; "/dev/null" for the null device
  bool null_device = false;     // the last component is NUL (any case, any extension)
  bool parent_missing = false;  // a directory on the way does not exist
  int dos_error = 0;            // 3 (path not found) for a drive that is not mapped, else 0
};

// Resolves name: "\" is read as "/"; a drive prefix "X:" (A to H, either case) stands for
// the directory in KROLT_DRIVE_X ("X:\" its root, "X:" alone its top as the current
// directory); each component is taken as written when it exists, else the first entry in
// byte order that matches it without regard to ASCII case; missing components stay as
// written (so creating a file where a name of another case exists reuses that name).
ResolvedName ResolveName(std::string_view name);

// The DOS error code of a failed open or create of resolved with errno error: a missing
// directory on the way is 3, else as DosErrorFromErrno.
int OpenErrorCode(const ResolvedName& resolved, int error);

// True when name is a regular file: a directory, a device or a missing file is not.
bool FileExists(std::string_view name);

// What a directory search and a date query tell of a file.
struct FileInfo {
  std::string name;              // the entry's name (DirectoryEntries) or the name asked for
  bool regular = false;          // a regular file, not a directory or a device
  bool writable = false;         // the user may write it
  std::uint64_t size = 0;        // bytes
  std::int64_t modified_ns = 0;  // last modification, nanoseconds since 1970 (UTC)
};

// The status of name (a symbolic link is followed); nullopt when there is nothing of that
// name.
std::optional<FileInfo> FileStatus(std::string_view name);

// The entries of the directory named directory (resolved like any name; "." and ".." left
// out), in no particular order; empty when it cannot be read.
std::vector<FileInfo> DirectoryEntries(std::string_view directory);

// Erases a file; 0 or the DOS error code.
int EraseFile(std::string_view name);

// True when a file of that name can be created: it is created exclusively (never over a file
// another program made meanwhile, never through a symbolic link) and erased at once.
bool CanCreateFile(std::string_view name);

// Renames a file; 0 or the DOS error code.
int RenameFile(std::string_view from, std::string_view to);

// Free bytes on drive letter (A to H, either case): the file system of the directory in
// KROLT_DRIVE_X, 0 for a drive that is not mapped or any other letter. 64-bit.
std::uint64_t DriveFreeBytes(char letter);

// Makes DriveFreeBytes report bytes for letter (tests of the additional disk); nullopt
// goes back to the real figure.
void SetDriveFreeBytesForTesting(char letter, std::optional<std::uint64_t> bytes);

// The current directory, without a trailing "/" (except for the root itself).
std::string CurrentDirectory();

// The directory of the running program, with a trailing "/".
std::string HomeDirectory();

// A file of fixed-size records, used as an array: record i lies at i * record_size.
struct RecordFile {
  int fd = -1;
  std::size_t record_size = 0;
  std::string path;  // the resolved path, for erasing
};

// Creates (or truncates) a record file for reading and writing. A symbolic link in the
// last component is not followed (the open fails). 0 or the DOS error code.
int RecordCreate(RecordFile& file, std::string_view name, std::size_t record_size);

// Opens a record file to be written over: created when missing, else its bytes are kept and
// written over in place, which spares the file system freeing the old blocks and pages and
// allocating new ones; RecordSetLength then cuts it to the records written. held_bytes says
// whether the file held any bytes (a device holds none). A symbolic link in the last
// component is not followed (the open fails). 0 or the DOS error code.
int RecordOverwrite(RecordFile& file, std::string_view name, std::size_t record_size,
                    bool& held_bytes);

// Sets the length of a regular file to records records (a device is left as it is); false
// when that fails.
bool RecordSetLength(const RecordFile& file, std::uint32_t records);

// Creates a scratch record file that belongs to this run alone, in the directory of name: it
// has no name on disk (made unnamed, or unlinked the moment it is made), so no other program
// can open, truncate or erase it, and nothing is left when the run ends, however it ends.
// 0 or the DOS error code.
int RecordCreateTemporary(RecordFile& file, std::string_view name, std::size_t record_size);

// Opens an existing record file for reading. 0 or the DOS error code.
int RecordOpen(RecordFile& file, std::string_view name, std::size_t record_size);

// Reads record index into record; false when fewer than record_size bytes came.
bool RecordRead(const RecordFile& file, std::uint32_t index, void* record);

// Writes record index from record; false when fewer than record_size bytes went.
bool RecordWrite(const RecordFile& file, std::uint32_t index, const void* record);

// Reads up to count records from index on in one go; the number of whole records read.
std::uint32_t RecordReadRun(const RecordFile& file, std::uint32_t index, void* records,
                            std::uint32_t count);

// Writes count records from index on in one go; false when not all of them went.
bool RecordWriteRun(const RecordFile& file, std::uint32_t index, const void* records,
                    std::uint32_t count);

// Closes the file (nothing when it is not open).
void RecordClose(RecordFile& file);

// A text file read line by line.
struct TextInput {
  int fd = -1;
  std::string buffer;
  std::size_t pos = 0;
  bool at_end = false;  // end of file, or a byte 0x1A, was reached
};

// Opens a text file for reading. 0 or the DOS error code.
int TextOpen(TextInput& file, std::string_view name);

// Reads the next line without its line end (LF or CR LF); the last line needs no line end.
// A byte 0x1A ends the file. False at end of file. A failed read halts with code 100.
bool TextReadLine(TextInput& file, std::string& line);

// Closes the file (nothing when it is not open).
void TextCloseInput(TextInput& file);

// A text file written through a buffer.
struct TextOutput {
  int fd = -1;
  std::string buffer;
};

// Creates (or truncates) a text file. 0 or the DOS error code.
int TextCreate(TextOutput& file, std::string_view name);

// Appends bytes (LF ends a line). A failed write closes the file and halts with code 101;
// writing to a file that is not open halts with code 103.
void TextWrite(TextOutput& file, std::string_view bytes);

// Writes out the buffer and closes the file: 0, or 101 when the data could not all be
// written. Never halts, so that a fatal stop can close its files.
int TextClose(TextOutput& file);

// The DOS error code of a create that finds the name taken.
constexpr int kDosFileExists = 80;

// Creates the file name with contents, flushed to disk, when nothing of that name exists:
// never over an existing file, never through a symbolic link. 0, kDosFileExists when the name
// is taken, or the DOS error code; a file that could not be written whole is removed.
int CreateNewFile(std::string_view name, std::string_view contents);

// Replaces the contents of the file name (a user's data) by contents: a temporary file in
// the same directory is written, flushed to disk and renamed over the original, keeping the
// original's permissions, and its owner and group where the system allows it. A file with
// more than one name is written through instead, once the complete temporary copy is on
// disk, so that every name sees the new text. On any failure the original stays as it was
// and the temporary file is removed. The temporary file is made exclusively and named
// ".<name>.<process id>.krolt-rewrite"; one left by a process that no longer runs is removed
// by the next rewrite of the same file. 0 or the DOS error code.
int RewriteFile(std::string_view name, std::string_view contents);

}  // namespace platform
