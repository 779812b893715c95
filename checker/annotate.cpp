// The rewrite of a checked source: old annotations out, the new one in at the error.
#include "checker/annotate.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/files.h"
#include "platform/halt.h"

namespace krolt {
namespace {

constexpr std::string_view kAnnotationMark = "--:";
constexpr std::string_view kStarLine = "--:** **************************************************";

// The line end of the first line that has one; LF for a file without any.
std::string_view LineEndOf(std::string_view source) {
  std::size_t lf = source.find('\n');
  if (lf != std::string_view::npos && lf > 0 && source[lf - 1] == '\r') return "\r\n";
  return "\n";
}

void AppendAnnotation(std::string& out, const SourceError& error, std::string_view line_end) {
  // The last copied line may be the file's last one without a line end.
  if (!out.empty() && out.back() != '\n') out += line_end;
  out += kAnnotationMark;
  if (error.column >= 5) out.append(error.column - 4, '-');
  out += '^';
  out += line_end;
  out += "--:** ";
  out += error.message;
  out += line_end;
  for (int i = 0; i < 2; ++i) {
    out += kStarLine;
    out += line_end;
  }
}

// The whole file as bytes: 0, or the DOS error code.
int ReadWhole(std::string_view name, std::string& bytes) {
  platform::ResolvedName resolved = platform::ResolveName(name);
  if (resolved.dos_error != 0) return resolved.dos_error;
  int fd = open(resolved.path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return platform::OpenErrorCode(resolved, errno);
  bytes.clear();
  char buffer[65536];
  for (;;) {
    ssize_t n = read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      close(fd);
      return platform::kHaltDiskRead;
    }
    if (n == 0) break;
    bytes.append(buffer, static_cast<std::size_t>(n));
  }
  close(fd);
  return 0;
}

// A file that may not be changed, as DOS kept a read-only file: one that this user may not
// write, or that has no write permission for anybody (which also holds for the superuser).
bool ReadOnly(std::string_view name) {
  std::string path = platform::ResolveName(name).path;
  struct stat st;
  if (stat(path.c_str(), &st) != 0) return false;
  return (st.st_mode & 0222) == 0 || access(path.c_str(), W_OK) != 0;
}

}  // namespace

SourceError ErrorAt(std::uint16_t position, std::string_view message) {
  return SourceError{position / 80u, position % 80u, std::string(message)};
}

std::string AnnotatedSource(std::string_view source, const std::optional<SourceError>& error) {
  std::string_view line_end = LineEndOf(source);
  std::string out;
  out.reserve(source.size() + 256);
  if (error) {
    out += "--:**  See error message in line ";
    out += std::to_string(error->line);
    out += line_end;
  }
  bool annotated = !error;
  if (!annotated && error->line == 0) {
    AppendAnnotation(out, *error, line_end);
    annotated = true;
  }
  std::uint32_t lines_read = 0;
  std::size_t pos = 0;
  while (pos < source.size()) {
    std::size_t lf = source.find('\n', pos);
    std::size_t end = lf == std::string_view::npos ? source.size() : lf + 1;
    std::string_view line = source.substr(pos, end - pos);
    pos = end;
    ++lines_read;
    if (!line.starts_with(kAnnotationMark)) out += line;
    if (!annotated && lines_read == error->line) {
      AppendAnnotation(out, *error, line_end);
      annotated = true;
    }
  }
  if (!annotated) AppendAnnotation(out, *error, line_end);
  return out;
}

int AnnotateSourceFile(std::string_view name, const std::optional<SourceError>& error) {
  std::string source;
  int code = ReadWhole(name, source);
  if (code != 0) return code;
  std::string annotated = AnnotatedSource(source, error);
  if (annotated == source) return 0;
  if (ReadOnly(name)) return platform::kHaltAccessDenied;
  return platform::RewriteFile(name, annotated);
}

}  // namespace krolt
