// The lint's main rule: scan the program with its includes, open the report, parse, close
// the type sets, print the two tables, check, and write the summary.
#pragma once

#include <string>

namespace lint {

// Why a name parameter cannot be used; empty when it can.
std::string RefusedName(int parameter_count, const std::string& name);

// The main rule; the program name is parameter 2 of the command line.
void LintMain();

}  // namespace lint
