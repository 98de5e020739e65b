#pragma once

#include "runtime/decoder/Decoder.h"
#include "runtime/decoder/Places.h"

// Turns a program into steps, one routine at a time. Labels are resolved, and each run of pushes is joined with the
// call that takes it.
class Lowering {
public:
    // The strings that the steps use are added to `stringConstants`.
    Lowering(const CompiledProgram& program, const BuiltinLibrary& builtins,
             std::vector<ScriptString>& stringConstants);

    // The main program is routine 0, and the others follow in the order of the code.
    size_t RoutineCount() const { return bodies.size(); }
    RoutineSteps Lower(size_t routine);

private:
    const BuiltinLibrary& library;
    std::vector<std::vector<const TacInstruction*>> bodies;
    NameTable<FunctionReference> routineNumbers;
    Places places;
};
