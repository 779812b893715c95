// The checker's rewrite of a source file: earlier "--:" annotation lines are dropped and,
// after an error, new "--:" lines point at it. Every other line is copied as its bytes (its
// line end, whatever its length, a last line without a line end), and the file is replaced
// safely (a temporary file beside it, renamed over it) or not touched at all.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace krolt {

// An error to point at: the line (from 1; 0 puts the annotation before the first line), the
// column and the message.
struct SourceError {
  std::uint32_t line = 0;
  std::uint32_t column = 0;
  std::string message;
};

// The error at a position word (line * 80 + column), with its message.
SourceError ErrorAt(std::uint16_t position, std::string_view message);

// The new contents of source: every line whose first three characters are "--:" dropped;
// with an error, the line "--:**  See error message in line " L first, and after the first L
// lines of source (dropped lines count) the caret line, the message line and two star lines.
// Inserted lines end like the first line of source that has a line end (CR LF or LF).
std::string AnnotatedSource(std::string_view source, const std::optional<SourceError>& error);

// Rewrites the file name with AnnotatedSource. Nothing is written when that changes nothing.
// A file without write permission is refused. 0, or the DOS error code of the failure, the
// file then being unchanged.
int AnnotateSourceFile(std::string_view name, const std::optional<SourceError>& error);

}  // namespace krolt
