// The lexical scanner of KROLT source: one source file, with the files it includes, becomes
// the token list, a list object whose elements are token descriptors in source order. Also
// the list builder (NewList, Push) with which the scanner and the checker append elements.
#pragma once

#include <string_view>

#include "config/records.h"
#include "runtime/lists_trees.h"
#include "runtime/object.h"

namespace krolt {

// Scans the source file file_name (up to 255 characters) and the files it names on
// %INCLUDE lines into a token list. With skip_include set, %INCLUDE lines are passed over
// and no include file is opened. The caller empties error.message before the call; after
// it a non-empty message means a lexical error, with error.file and error.position naming
// its place. On success tokens is the list head (an empty list when the file holds no
// token); after an error it holds every token appended before the error; when the main
// file cannot be opened tokens is left as the caller set it.
void Scan(std::string_view file_name, A& tokens, bool skip_include, ErrorRecord& error);

// Starts a new empty list; builder becomes a list cursor whose PTRBASE is the list.
void NewList(PTR& builder);

// Appends element to the list under construction.
void Push(PTR& builder, A element);

}  // namespace krolt
