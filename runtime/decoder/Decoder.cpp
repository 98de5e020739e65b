/*
 * Decodes a compiled program one routine at a time: lower it to steps, improve them if asked, then
 * link them into the result. Lowering and linking share that result, as string constants go
 * straight into it. The two passes over calls wait until every routine is linked.
 */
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
    // Assigning a new vector releases the buffer's memory, which clear() would keep.
    routine.spare = std::vector<Step>();
}

}  // namespace

DecodedProgram Decode(const CompiledProgram& program, const BuiltinLibrary& library, bool improving) {
    DecodedProgram decoded;
    Lowering lowering(program, library, decoded.stringConstants);
    Linker linker(decoded, lowering.RoutineCount(), program.scopes[0]->ScopeByteSize());
    for (size_t index = 0; index < lowering.RoutineCount(); ++index) {
        RoutineSteps routine = lowering.Lower(index);
        if (improving) Improve(routine);
        linker.Link(index, routine);
    }
    linker.RefuseShortCalls();
    linker.ShortcutCalls();
    return decoded;
}
