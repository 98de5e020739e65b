#pragma once

#include <span>
#include <unordered_map>

#include "runtime/decoder/Steps.h"

class FrameLayout;

// Lays out the constants and each routine's frame, and writes the routines' instructions into a program.
class Linker {
public:
    Linker(DecodedProgram& decoded, size_t routineCount, uint32_t globalsSize);

    void Link(size_t index, const RoutineSteps& source);

    // Once all are linked: a call that passes fewer arguments than its routine takes raises the error that taking the
    // missing one would. Calls through a reference are checked when they are made.
    void RefuseShortCalls();

    // Last of all: a call of a routine that only returns what it has remembered reads that instead.
    void ShortcutCalls();

private:
    Instruction Encode(Step step, const FrameLayout& frame, const Routine& routine);
    void Locate(const Place& place, const FrameLayout& frame, Instruction& instruction, size_t operand);
    uint64_t OffsetOfConstant(uint64_t bits);

    DecodedProgram& program;
    std::vector<Place> rememberedResults;  // One for each routine.
    std::span<const double> doubles;       // Of the routine that is being linked.
    std::unordered_map<uint64_t, size_t> constantIndexes;
};
