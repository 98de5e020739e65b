#include "runtime/decoder/Decoder.h"

#include "runtime/decoder/Fusion.h"
#include "runtime/decoder/Jumps.h"
#include "runtime/decoder/Linker.h"
#include "runtime/decoder/Lowering.h"

namespace {

// Fusing exposes jumps to thread, and threading removes labels that stood between steps to fuse.
void Improve(RoutineSteps& routine) {
    constexpr int kRounds = 2;
    for (int round = 0; round < kRounds; ++round) {
        FuseSteps(routine);
        ThreadJumps(routine);
    }
    FuseSteps(routine);
    RotateLoops(routine);
    FuseSteps(routine);
    BorrowParameters(routine);
    routine.spare = std::vector<Step>();
}

}  // namespace

DecodedProgram Decode(const CompiledProgram& program, const BuiltinLibrary& library) {
    DecodedProgram decoded;
    std::vector<RoutineSteps> routines = Lower(program, library, decoded.stringConstants);
    for (RoutineSteps& routine : routines) Improve(routine);
    Link(routines, program.scopes[0]->ByteSize(), decoded);
    return decoded;
}
