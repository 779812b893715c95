// The file-name resolver, text and record files, the safe rewrite, free space and home.
#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/ascii.h"
#include "platform/file_names.h"
#include "platform/halt.h"

namespace platform {
namespace {

// Turns DOS-style names into Linux paths and does the file work on top of them, giving back DOS
// error codes in place of errno. Calls that take a name go through ResolveName first, and its
// result steers them: a dos_error ends the call before a file is touched, the null device gets its
// own answer, and otherwise the path goes to the system call. Record files are read and written at
// computed offsets and keep no current position. Text files carry a buffer between calls, so
// output is complete only after TextClose. The free-space overrides are the one state held here
// outside the caller's structs.
bool IsDriveLetter(char c) {
  char u = UpperAscii(c);
  return u >= 'A' && u <= 'H';
}

// The directory a drive letter is mapped to, or nullptr.
const char* DriveDirectory(char letter) {
  // The letter is raised to upper case, so "c:" and "C:" both read KROLT_DRIVE_C. A variable set
  // to nothing counts as not mapped; otherwise "C:\X" would turn into "/X" at the root of the
  // system.
  std::string variable = "KROLT_DRIVE_";
  variable += UpperAscii(letter);
  const char* dir = std::getenv(variable.c_str());
  return (dir != nullptr && *dir != '\0') ? dir : nullptr;
}

bool Exists(const std::string& path) {
  // lstat looks at a link itself, so a symbolic link that leads nowhere still exists here and
  // keeps its name as written.
  struct stat st;
  return lstat(path.c_str(), &st) == 0;
}

// The entry of directory dir matching component without regard to case, first in byte
// order; empty when there is none.
std::string MatchInDirectory(const std::string& dir, std::string_view component) {
  // ResolveName uses an empty dir for the current directory, which opendir knows only as ".".
  DIR* d = opendir(dir.empty() ? "." : dir.c_str());
  if (d == nullptr) return {};
  std::string best;
  while (dirent* entry = readdir(d)) {
    std::string_view entry_name = entry->d_name;
    // readdir promises no order, so the smallest name is kept: with "Readme" and "README" on disk,
    // "readme" gives "README", as 'E' sorts before 'e'.
    if (SameIgnoringCase(entry_name, component) && (best.empty() || entry_name < best)) {
      best = entry_name;
    }
  }
  closedir(d);
  return best;
}

std::string Join(const std::string& dir, std::string_view component) {
  // An empty dir must stay relative: "A" joined to it is "A", not "/A".
  if (dir.empty()) return std::string(component);
  if (dir.back() == '/') return dir + std::string(component);
  return dir + "/" + std::string(component);
}

// Writes all of data to fd; false on failure.
bool WriteAll(int fd, const char* data, std::size_t size) {
  // write may take only part of the data, so the loop goes on from where it stopped. A return of 0
  // counts as failure, which keeps the loop from spinning.
  while (size > 0) {
    ssize_t n = write(fd, data, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

// Slot 0 is drive A and slot 7 is drive H; an empty slot means the real figure is asked for.
std::array<std::optional<std::uint64_t>, 8> g_free_space_override;

}  // namespace

// Walks the name from left to right and looks each component up in the directory built so far, so
// "\data\FILE.TXT" may become "/Data/file.txt". Nothing is opened or created, so the disk can
// still change before the caller uses the path.
ResolvedName ResolveName(std::string_view name) {
  ResolvedName result;
  std::string text(name);
  for (char& c : text) {
    if (c == '\\') c = '/';
  }
  // Only A to H make a drive prefix. "Z:X" goes on as an ordinary file name.
  if (text.size() >= 2 && text[1] == ':' && IsDriveLetter(text[0])) {
    const char* dir = DriveDirectory(text[0]);
    if (dir == nullptr) {
      result.dos_error = kHaltPathNotFound;
      result.path = text;
      return result;
    }
    std::string rest = text.substr(2);
    // With KROLT_DRIVE_C set to "/srv/c", both "C:\A" and "C:A" give "/srv/c/A"; the second needs
    // the slash put in.
    text = std::string(dir) + (rest.empty() || rest[0] == '/' ? "" : "/") + rest;
  }
  std::vector<std::string_view> components;
  // The components are views into text, so text must not change until the last loop is done. Empty
  // pieces are dropped: "a//b/" gives "a" and "b".
  std::string_view view = text;
  while (!view.empty()) {
    std::size_t slash = view.find('/');
    std::string_view component = view.substr(0, slash);
    if (!component.empty()) components.push_back(component);
    if (slash == std::string_view::npos) break;
    view.remove_prefix(slash + 1);
  }
  // Tested before any lookup, so NUL in a directory that does not exist is still the null device.
  // On an unmapped drive the error above comes first.
  if (!components.empty() && IsNullDeviceName(components.back())) {
    result.null_device = true;
    result.path = "/dev/null";
    return result;
  }
  std::string path = (!text.empty() && text[0] == '/') ? "/" : "";
  for (std::size_t i = 0; i < components.size(); ++i) {
    std::string_view component = components[i];
    std::string candidate = Join(path, component);
    // Below a missing directory nothing can exist, so the later components are only appended. "."
    // and ".." are joined as written, without a search.
    if (!result.parent_missing && component != "." && component != ".." && !Exists(candidate)) {
      std::string match = MatchInDirectory(path, component);
      if (!match.empty()) {
        candidate = Join(path, match);
      } else if (i + 1 < components.size()) {
        // Only a component with others after it counts as a parent. In "a/b" a missing "a" sets
        // the flag and a missing "b" does not, which lets OpenErrorCode tell the two cases apart.
        result.parent_missing = true;
      }
    }
    path = candidate;
  }
  result.path = path;
  return result;
}

int OpenErrorCode(const ResolvedName& resolved, int error) {
  if (resolved.dos_error != 0) return resolved.dos_error;
  // ENOENT is the same for a missing directory and a missing file, so the flag from ResolveName
  // decides.
  if (error == ENOENT && resolved.parent_missing) return kHaltPathNotFound;
  return DosErrorFromErrno(error);
}

bool FileExists(std::string_view name) {
  ResolvedName resolved = ResolveName(name);
  if (resolved.dos_error != 0 || resolved.null_device) return false;
  struct stat st;
  // stat follows links, so a link to a regular file counts and a link that leads nowhere does not.
  return stat(resolved.path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

namespace {

std::optional<FileInfo> StatusOfPath(const std::string& path, std::string name) {
  struct stat st;
  if (stat(path.c_str(), &st) != 0) return std::nullopt;
  FileInfo info;
  info.name = std::move(name);
  info.regular = S_ISREG(st.st_mode);
  // access asks the system instead of reading the mode bits, so a read-only file system also gives
  // false.
  info.writable = access(path.c_str(), W_OK) == 0;
  info.size = static_cast<std::uint64_t>(st.st_size);
  // The seconds are widened to 64 bits before the multiplication: 2 s and 5 ns give 2000000005.
  info.modified_ns = static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
  return info;
}

}  // namespace

std::optional<FileInfo> FileStatus(std::string_view name) {
  ResolvedName resolved = ResolveName(name);
  if (resolved.dos_error != 0 || resolved.null_device) return std::nullopt;
  return StatusOfPath(resolved.path, std::string(name));
}

std::vector<FileInfo> DirectoryEntries(std::string_view directory) {
  std::vector<FileInfo> entries;
  ResolvedName resolved = ResolveName(directory.empty() ? "." : directory);
  if (resolved.dos_error != 0 || resolved.null_device) return entries;
  DIR* d = opendir(resolved.path.empty() ? "." : resolved.path.c_str());
  if (d == nullptr) return entries;
  while (dirent* entry = readdir(d)) {
    std::string_view entry_name = entry->d_name;
    if (entry_name == "." || entry_name == "..") continue;
    // An entry that is gone by the time of the stat, or a link that leads nowhere, is left out
    // without ending the listing.
    if (auto info = StatusOfPath(Join(resolved.path, entry_name), std::string(entry_name)))
      entries.push_back(*info);
  }
  closedir(d);
  return entries;
}

bool CanCreateFile(std::string_view name) {
  ResolvedName resolved = ResolveName(name);
  if (resolved.dos_error != 0) return false;
  if (resolved.null_device) return true;
  // O_EXCL fails on a taken name, so the unlink below is reached only when this call has made the
  // file. A file that already exists therefore gives false.
  int fd = open(resolved.path.c_str(), O_WRONLY | O_CLOEXEC | O_CREAT | O_EXCL | O_NOFOLLOW, 0666);
  if (fd < 0) return false;
  close(fd);
  unlink(resolved.path.c_str());
  return true;
}

int EraseFile(std::string_view name) {
  ResolvedName resolved = ResolveName(name);
  if (resolved.dos_error != 0) return resolved.dos_error;
  if (resolved.null_device) return kHaltAccessDenied;
  // unlink removes one name. A symbolic link goes itself and its target stays.
  if (unlink(resolved.path.c_str()) != 0) return OpenErrorCode(resolved, errno);
  return 0;
}

int RenameFile(std::string_view from, std::string_view to) {
  ResolvedName source = ResolveName(from);
  ResolvedName target = ResolveName(to);
  if (source.dos_error != 0) return source.dos_error;
  if (target.dos_error != 0) return target.dos_error;
  // Without this check rename would act on /dev/null itself.
  if (source.null_device || target.null_device) return kHaltAccessDenied;
  // An existing target is replaced without a question; callers that must keep it have to look
  // first.
  if (rename(source.path.c_str(), target.path.c_str()) != 0) {
    // rename gives one errno for two names, so a missing directory on the source side is reported
    // first, and otherwise the target's flag decides.
    return OpenErrorCode(source.parent_missing ? source : target, errno);
  }
  return 0;
}

std::uint64_t DriveFreeBytes(char letter) {
  if (!IsDriveLetter(letter)) return 0;
  std::size_t index = static_cast<std::size_t>(UpperAscii(letter) - 'A');
  // Looked up before the mapping, so a test can give a figure to a drive that has no directory.
  if (g_free_space_override[index]) return *g_free_space_override[index];
  const char* dir = DriveDirectory(letter);
  if (dir == nullptr) return 0;
  struct statvfs fs;
  if (statvfs(dir, &fs) != 0) return 0;
  // f_bavail leaves out the blocks kept for the superuser, and f_frsize is its unit: 1000 blocks
  // of 4096 bytes give 4096000.
  return static_cast<std::uint64_t>(fs.f_bavail) * static_cast<std::uint64_t>(fs.f_frsize);
}

void SetDriveFreeBytesForTesting(char letter, std::optional<std::uint64_t> bytes) {
  if (!IsDriveLetter(letter)) return;
  g_free_space_override[static_cast<std::size_t>(UpperAscii(letter) - 'A')] = bytes;
}

std::string CurrentDirectory() {
  char buffer[PATH_MAX];
  if (getcwd(buffer, sizeof buffer) == nullptr) return ".";
  return buffer;
}

std::string HomeDirectory() {
  char buffer[PATH_MAX];
  ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer);
  if (n <= 0) return "./";
  // readlink writes no closing zero byte, so the length it returns must bound the string.
  std::string path(buffer, static_cast<std::size_t>(n));
  // The slash is kept: "/opt/k/run" gives "/opt/k/".
  return path.substr(0, path.rfind('/') + 1);
}

namespace {

// Opens name for reading and writing, created when missing and emptied when truncate says so;
// the null device is opened as it is.
int OpenRecordFileForWriting(RecordFile& file, std::string_view name, std::size_t record_size,
                             bool truncate) {
  ResolvedName resolved = ResolveName(name);
  if (resolved.dos_error != 0) return resolved.dos_error;
  int flags = O_RDWR | O_CLOEXEC;
  // O_NOFOLLOW concerns the last component only; directories on the way may still be links.
  if (!resolved.null_device) flags |= O_CREAT | O_NOFOLLOW | (truncate ? O_TRUNC : 0);
  int fd = open(resolved.path.c_str(), flags, 0666);
  if (fd < 0) return OpenErrorCode(resolved, errno);
  // The struct is filled only after the open worked, so a failure leaves it as it was. A
  // descriptor already in it is not closed here.
  file.fd = fd;
  file.record_size = record_size;
  file.path = resolved.path;
  return 0;
}

}  // namespace

int RecordCreate(RecordFile& file, std::string_view name, std::size_t record_size) {
  return OpenRecordFileForWriting(file, name, record_size, true);
}

int RecordOverwrite(RecordFile& file, std::string_view name, std::size_t record_size,
                    bool& held_bytes) {
  if (int code = OpenRecordFileForWriting(file, name, record_size, false); code != 0) return code;
  struct stat st;
  held_bytes = fstat(file.fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0;
  return 0;
}

bool RecordSetLength(const RecordFile& file, std::uint32_t records) {
  struct stat st;
  if (file.fd < 0 || fstat(file.fd, &st) != 0) return false;
  if (!S_ISREG(st.st_mode)) return true;
  // For 10 records of 128 bytes the length is 1280.
  off_t length = static_cast<off_t>(records) * static_cast<off_t>(file.record_size);
  // A file of the right length is left alone. ftruncate can also lengthen a file, and the added
  // bytes read as zero.
  return st.st_size == length || ftruncate(file.fd, length) == 0;
}

int RecordCreateTemporary(RecordFile& file, std::string_view name, std::size_t record_size) {
  ResolvedName resolved = ResolveName(name);
  if (resolved.dos_error != 0) return resolved.dos_error;
  std::size_t slash = resolved.path.rfind('/');
  std::string directory = slash == std::string::npos ? "." : resolved.path.substr(0, slash + 1);
  // O_TMPFILE takes a directory and makes a file in it that has no name from the start.
  int fd = open(directory.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
  // A file system without unnamed files: a name of this process, made exclusively and
  // removed at once.
  for (int attempt = 0;
       fd < 0 && (errno == EOPNOTSUPP || errno == EISDIR || errno == EEXIST) && attempt < 100;
       ++attempt) {
    // For "x.tmp" and process 42 the names run "x.tmp.42.0", "x.tmp.42.1" and so on. A taken name
    // leads to the next attempt, while an error outside the loop's list ends the search.
    std::string path =
        resolved.path + "." + std::to_string(getpid()) + "." + std::to_string(attempt);
    fd = open(path.c_str(), O_RDWR | O_CLOEXEC | O_CREAT | O_EXCL | O_NOFOLLOW, 0600);
    // The open descriptor keeps the file alive without its name; its space is freed when the
    // descriptor is closed.
    if (fd >= 0) unlink(path.c_str());
  }
  if (fd < 0) return OpenErrorCode(resolved, errno);
  file.fd = fd;
  file.record_size = record_size;
  // There is no name left to erase, so the path is empty.
  file.path.clear();
  return 0;
}

int RecordOpen(RecordFile& file, std::string_view name, std::size_t record_size) {
  ResolvedName resolved = ResolveName(name);
  if (resolved.dos_error != 0) return resolved.dos_error;
  int fd = open(resolved.path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return OpenErrorCode(resolved, errno);
  struct stat st;
  // Linux lets a directory be opened for reading, so it has to be refused here; otherwise the
  // first read would fail.
  if (fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
    close(fd);
    return kHaltAccessDenied;
  }
  file.fd = fd;
  file.record_size = record_size;
  file.path = resolved.path;
  return 0;
}

std::uint32_t RecordReadRun(const RecordFile& file, std::uint32_t index, void* records,
                            std::uint32_t count) {
  if (file.fd < 0) return 0;
  char* out = static_cast<char*>(records);
  std::size_t wanted = static_cast<std::size_t>(count) * file.record_size;
  std::size_t done = 0;
  // Record 5 of 128 bytes starts at byte 640. Both factors are widened first, so a large index
  // does not overflow 32 bits.
  off_t base = static_cast<off_t>(index) * static_cast<off_t>(file.record_size);
  while (done < wanted) {
    ssize_t n = pread(file.fd, out + done, wanted - done, base + static_cast<off_t>(done));
    if (n < 0 && errno == EINTR) continue;
    // End of file and a read error both end the loop; the caller sees either as a short count.
    if (n <= 0) break;
    done += static_cast<std::size_t>(n);
  }
  // A broken last record is not counted: 300 bytes in 128-byte records give 2, though the other 44
  // bytes are already in the caller's memory. record_size must not be 0.
  return static_cast<std::uint32_t>(done / file.record_size);
}

bool RecordRead(const RecordFile& file, std::uint32_t index, void* record) {
  return RecordReadRun(file, index, record, 1) == 1;
}

bool RecordWriteRun(const RecordFile& file, std::uint32_t index, const void* records,
                    std::uint32_t count) {
  if (file.fd < 0) return false;
  const char* in = static_cast<const char*>(records);
  std::size_t wanted = static_cast<std::size_t>(count) * file.record_size;
  std::size_t done = 0;
  off_t base = static_cast<off_t>(index) * static_cast<off_t>(file.record_size);
  while (done < wanted) {
    ssize_t n = pwrite(file.fd, in + done, wanted - done, base + static_cast<off_t>(done));
    if (n < 0 && errno == EINTR) continue;
    // Records before the failure may already be in the file; nothing is taken back.
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

bool RecordWrite(const RecordFile& file, std::uint32_t index, const void* record) {
  return RecordWriteRun(file, index, record, 1);
}

void RecordClose(RecordFile& file) {
  if (file.fd >= 0) close(file.fd);
  // With -1 a second close does nothing. The path stays, so the file can still be erased after
  // closing.
  file.fd = -1;
}

int TextOpen(TextInput& file, std::string_view name) {
  ResolvedName resolved = ResolveName(name);
  if (resolved.dos_error != 0) return resolved.dos_error;
  int fd = open(resolved.path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return OpenErrorCode(resolved, errno);
  struct stat st;
  if (fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
    close(fd);
    return kHaltAccessDenied;
  }
  // Clears the buffer, position and end flag, so nothing of an earlier file shows up in this one.
  file = TextInput{};
  file.fd = fd;
  return 0;
}

// Each round hands out a line if the buffer holds a whole one, else the remainder if the input has
// ended, else reads another chunk and tries again.
bool TextReadLine(TextInput& file, std::string& line) {
  line.clear();
  if (file.fd < 0) Halt(kHaltFileNotOpen);
  for (;;) {
    std::size_t eol = file.buffer.find('\n', file.pos);
    if (eol != std::string::npos) {
      line.assign(file.buffer, file.pos, eol - file.pos);
      if (!line.empty() && line.back() == '\r') line.pop_back();
      file.pos = eol + 1;
      return true;
    }
    if (file.at_end) {
      if (file.pos >= file.buffer.size()) return false;
      line.assign(file.buffer, file.pos);
      file.pos = file.buffer.size();
      return true;
    }
    // Bytes already handed out are dropped, and an unfinished line moves to the front, so a line
    // split between two chunks comes out whole.
    file.buffer.erase(0, file.pos);
    file.pos = 0;
    char chunk[65536];
    ssize_t n = read(file.fd, chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) {
      // Ctrl-Break interrupts a blocked read, and this is where it is acted on. If PollBreak
      // returns, the read is tried again.
      PollBreak();
      continue;
    }
    if (n < 0) Halt(kHaltDiskRead);
    std::string_view data(chunk, static_cast<std::size_t>(n));
    std::size_t eof_mark = data.find('\x1A');
    // The bytes from 0x1A on never enter the buffer: "AB", 0x1A, "CD" leaves "AB", and at_end
    // stops further reads.
    if (eof_mark != std::string_view::npos) data = data.substr(0, eof_mark);
    if (n == 0 || eof_mark != std::string_view::npos) file.at_end = true;
    file.buffer.append(data);
  }
}

void TextCloseInput(TextInput& file) {
  if (file.fd >= 0) close(file.fd);
  file = TextInput{};
}

int TextCreate(TextOutput& file, std::string_view name) {
  ResolvedName resolved = ResolveName(name);
  if (resolved.dos_error != 0) return resolved.dos_error;
  int flags = O_WRONLY | O_CLOEXEC | (resolved.null_device ? 0 : O_CREAT | O_TRUNC);
  int fd = open(resolved.path.c_str(), flags, 0666);
  if (fd < 0) return OpenErrorCode(resolved, errno);
  file.fd = fd;
  file.buffer.clear();
  return 0;
}

void TextWrite(TextOutput& file, std::string_view bytes) {
  if (file.fd < 0) Halt(kHaltFileNotOpen);
  PollBreak();
  file.buffer.append(bytes);
  // Below 8192 bytes the text only waits in the buffer, so a full disk may show up in a later call
  // or in TextClose.
  if (file.buffer.size() < 8192) return;
  if (!WriteAll(file.fd, file.buffer.data(), file.buffer.size())) {
    // The file is closed and emptied before the halt, so a TextClose called by the exit handler
    // finds it not open and does not write the same bytes again.
    close(file.fd);
    file.fd = -1;
    file.buffer.clear();
    Halt(kHaltDiskWrite);
  }
  file.buffer.clear();
}

int TextClose(TextOutput& file) {
  if (file.fd < 0) return kHaltFileNotOpen;
  bool written = WriteAll(file.fd, file.buffer.data(), file.buffer.size());
  // The close is done even after a failed write, so the descriptor is not leaked, and its own
  // failure counts as a lost write.
  bool closed = close(file.fd) == 0;
  file.fd = -1;
  file.buffer.clear();
  return (written && closed) ? 0 : kHaltDiskWrite;
}

namespace {

constexpr char kRewriteSuffix[] = ".krolt-rewrite";

// The temporary file of a rewrite of base in dir by process pid: hidden, named after the
// source and its writer, and never with the source's extension.
std::string RewriteTemporaryName(const std::string& dir, const std::string& base, pid_t pid) {
  // dir is empty or ends in "/". For "a.txt" and process 42 the name is ".a.txt.42.krolt-rewrite".
  return dir + "." + base + "." + std::to_string(pid) + kRewriteSuffix;
}

// Removes what rewrites of base left in dir when their writer was killed: only the files
// whose process no longer runs (or that carry this process's id, which no rewrite of this
// process holds now).
void RemoveStaleRewrites(const std::string& dir, const std::string& base) {
  DIR* d = opendir(dir.empty() ? "." : dir.c_str());
  if (d == nullptr) return;
  std::string prefix = "." + base + ".";
  std::string_view suffix = kRewriteSuffix;
  while (dirent* entry = readdir(d)) {
    std::string_view entry_name = entry->d_name;
    // The length test makes sure that at least one character lies between prefix and suffix.
    if (entry_name.size() <= prefix.size() + suffix.size() || !entry_name.starts_with(prefix) ||
        !entry_name.ends_with(suffix)) {
      continue;
    }
    std::string_view digits =
        entry_name.substr(prefix.size(), entry_name.size() - prefix.size() - suffix.size());
    // Keeps other files' leftovers apart: for base "a", the name ".a.b.12.krolt-rewrite" leaves
    // "b.12", which is not a number. Nine digits at most also fit a pid_t.
    if (digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string_view::npos)
      continue;
    pid_t pid = static_cast<pid_t>(std::stol(std::string(digits)));
    // Signal 0 sends nothing and only asks whether the process exists. A refusal for lack of
    // permission means that it does, so its file stays.
    if (pid == getpid() || (kill(pid, 0) != 0 && errno == ESRCH)) {
      unlink((dir + std::string(entry_name)).c_str());
    }
  }
  closedir(d);
}

// The bytes of the file at path; nullopt when it cannot be read whole.
std::optional<std::string> ReadWhole(const std::string& path) {
  int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  std::string bytes;
  char chunk[65536];
  ssize_t n;
  while ((n = read(fd, chunk, sizeof chunk)) > 0 || (n < 0 && errno == EINTR)) {
    if (n > 0) bytes.append(chunk, static_cast<std::size_t>(n));
  }
  close(fd);
  // n outlives the loop to tell the end of the file (0) from a read error (below 0).
  if (n < 0) return std::nullopt;
  return bytes;
}

// Gives the file open as fd the owner and group of st where the system allows it, else the
// group alone (a user may give a file a group of their own), else leaves them.
void KeepOwner(int fd, const struct stat& st) {
  if (fchown(fd, st.st_uid, st.st_gid) == 0) return;
  if (fchown(fd, static_cast<uid_t>(-1), st.st_gid) == 0) return;
}

// Writes contents into the file at path itself, so that every name of it sees them.
bool WriteInPlace(const std::string& path, std::string_view contents) {
  // O_TRUNC empties the file at once, so a caller that may need the old bytes must have read them
  // before.
  int fd = open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) return false;
  bool ok = WriteAll(fd, contents.data(), contents.size()) && fsync(fd) == 0;
  return (close(fd) == 0) && ok;
}

}  // namespace

int CreateNewFile(std::string_view name, std::string_view contents) {
  ResolvedName resolved = ResolveName(name);
  if (resolved.dos_error != 0) return resolved.dos_error;
  if (resolved.null_device) return kDosFileExists;
  int fd = open(resolved.path.c_str(), O_WRONLY | O_CLOEXEC | O_CREAT | O_EXCL | O_NOFOLLOW, 0666);
  // With O_EXCL a symbolic link at the name also gives EEXIST, even one that leads nowhere.
  if (fd < 0) return errno == EEXIST ? kDosFileExists : OpenErrorCode(resolved, errno);
  bool ok = WriteAll(fd, contents.data(), contents.size()) && fsync(fd) == 0;
  ok = (close(fd) == 0) && ok;
  if (ok) return 0;
  // The exclusive open made this file, so no older data is lost by removing it.
  unlink(resolved.path.c_str());
  return kHaltDiskWrite;
}

int RewriteFile(std::string_view name, std::string_view contents) {
  ResolvedName resolved = ResolveName(name);
  if (resolved.dos_error != 0) return resolved.dos_error;
  if (resolved.null_device) return 0;
  std::string target = resolved.path;
  struct stat st;
  bool existed = stat(target.c_str(), &st) == 0;
  if (existed) {
    if (!S_ISREG(st.st_mode)) return kHaltAccessDenied;
    char real[PATH_MAX];
    // The real path is used so that the rename replaces the file behind a symbolic link and not
    // the link.
    if (realpath(target.c_str(), real) != nullptr) target = real;
  }
  mode_t mode;
  if (existed) {
    mode = st.st_mode & 07777;
  } else {
    // The mask can be read only by setting it, so it is put back at once. A mask of 022 gives a
    // new file mode 0644.
    mode_t mask = umask(0);
    umask(mask);
    mode = 0666 & ~mask;
  }
  std::size_t slash = target.rfind('/');
  std::string dir = slash == std::string::npos ? std::string() : target.substr(0, slash + 1);
  std::string base = slash == std::string::npos ? target : target.substr(slash + 1);
  // Must come before the open below: a leftover that carries this process's id would make the
  // exclusive create fail.
  RemoveStaleRewrites(dir, base);
  std::string temp = RewriteTemporaryName(dir, base, getpid());
  // Mode 0600 keeps the copy private until its owner and final mode are set.
  int fd = open(temp.c_str(), O_RDWR | O_CLOEXEC | O_CREAT | O_EXCL | O_NOFOLLOW, 0600);
  if (fd < 0) return OpenErrorCode(resolved, errno);
  // The data must be on disk before the rename, or a crash could leave the name on an incomplete
  // file.
  bool ok = WriteAll(fd, contents.data(), contents.size()) && fsync(fd) == 0;
  // The mode is set after the owner, since a change of owner clears the set-id bits.
  if (ok && existed) KeepOwner(fd, st);
  ok = ok && fchmod(fd, mode) == 0;
  ok = (close(fd) == 0) && ok;
  if (!ok) {
    unlink(temp.c_str());
    return kHaltDiskWrite;
  }
  // A file of several names is written through, now that the whole new text is on disk
  // beside it; should that fail, its old bytes are put back.
  if (existed && st.st_nlink > 1) {
    // The old bytes are read first because WriteInPlace empties the file when it opens it.
    if (std::optional<std::string> old = ReadWhole(target)) {
      bool written = WriteInPlace(target, contents);
      if (!written) WriteInPlace(target, *old);
      unlink(temp.c_str());
      return written ? 0 : kHaltDiskWrite;
    }
  }
  // Both names are in one directory, so the swap is a single step: a reader finds the whole old
  // text or the whole new one.
  if (rename(temp.c_str(), target.c_str()) == 0) return 0;
  // Saved first, since unlink may change errno.
  int error = errno;
  unlink(temp.c_str());
  return DosErrorFromErrno(error);
}

}  // namespace platform
