#pragma once

#include "runtime/decoder/Decoder.h"
#include "runtime/decoder/Steps.h"

// The steps of the main program and of each routine, in the order of the code. Labels are resolved, and each run of
// pushes is joined with the call that takes it. Adds the strings that the steps use to `stringConstants`.
std::vector<RoutineSteps> Lower(const CompiledProgram& program, const BuiltinLibrary& library,
                                std::vector<ScriptString>& stringConstants);
