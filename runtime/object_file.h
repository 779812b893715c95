// Object files: SAVE writes the graph reachable from one object to a file of 512-byte
// records (the objects breadth-first with references renumbered as unit positions, then
// the atom texts); LOAD reads one back into structure space; COMPAC packs the memory around
// one root with the same copying machinery.
#pragma once

#include <string_view>

#include "runtime/object.h"

namespace krolt {

// The LOAD and SAVE statements: mode 0 LOAD into object, 1 SAVE of object, 2 final SAVE.
// The file name comes from the atom name_object.
void LOASAV(A& object, A name_object, int mode);

// LOAD of a named file; object receives the root of the loaded graph.
void LOAFIL(std::string_view name, A& object);
// SAVE that leaves the memory as it was.
void SAVFIL(std::string_view name, A root);
// Final SAVE: the saved objects are left marked and must not be read or saved again.
void SAVFL2(std::string_view name, A root);

// Keeps only the graph reachable from root, packed from page 0, offset 0; rez receives the
// root's new S-address and the allocation point moves right after the packed graph.
void COMPAC(A& root, A& rez);

}  // namespace krolt
