// Turns three-address code into what the interpreter runs, once for each compile. Each routine is lowered to steps
// (Lowering), improved (Jumps, Fusion), and given its frame and instructions (Linker).
#pragma once

#include "compiler/model/CompiledProgram.h"
#include "compiler/model/IntrinsicId.h"
#include "runtime/Bytecode.h"

struct Builtin {
    BuiltinBody body = nullptr;  // Nil when there is no such built-in.
    bool takesList = false;      // Its arguments lie in the call slots, as they may be more than an instruction holds.
};

// Where the decoder finds the built-ins that are no operations of the interpreter.
struct BuiltinLibrary {
    Builtin (*findIntrinsic)(IntrinsicId id);
    Builtin (*findRoutine)(std::string_view name);
};

// For a program without errors. The result does not refer to it. Code that is not improved is slower, and shows
// what the improved code must do.
DecodedProgram Decode(const CompiledProgram& program, const BuiltinLibrary& library, bool improving = true);
