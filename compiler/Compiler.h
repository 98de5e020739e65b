#pragma once

#include "compiler/model/CompiledProgram.h"

// Compiles a script, which ends at its first NUL and needs a line end after its last line. Any text gives code or
// errors; the only failure is std::bad_alloc.
CompiledProgram CompileScript(const char* text);
