#pragma once

#include "compiler/model/Declarations.h"

// The declaration pre-pass. It reads the headers of all routines, classes and interfaces of a script, so that code
// can use what is declared further down, and returns them with the built-ins. It passes over whatever it does not
// understand: errors are for the parser to report.
SmartRef<DeclContainer> Mine(const char* text);
