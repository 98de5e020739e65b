// Decoded code, which the interpreter runs without looking anything up. Labels have become distances, operands blocks
// and offsets, and common runs of three-address instructions single operations.
#pragma once

#include <vector>

#include "engine/core/ScriptString.h"
#include "runtime/Memory.h"

// What the decoder must know about an operation.
enum OperationTraits : uint8_t {
    kPlain = 0,
    kJumps = 1,             // It has a target in place of a result.
    kNeverContinues = 2,    // The next instruction does not follow it.
    kOverwritesString = 4,  // It releases the string that a variable, field or element held.
    kRunsScript = 8,        // It may enter a routine, if only a destructor. Its third input is the callee's frame.
    kReleasesString = 16,   // It releases a temporary's string, which may have been an element until a Pop.
};

// Every operation. A, B and C are its inputs and R is its result; Machine has a function of the same name for each.
// The 32 and 64 forms move values of that many bits, whatever their kind.
#define QUILLET_OPERATIONS(X)                                                                             \
    X(Move32, kPlain) /* R := A */                                                                        \
    X(Move64, kPlain)                                                                                     \
    X(AddressOf, kPlain)                                                                                  \
    X(Load32, kPlain) /* R := the value at A + B */                                                       \
    X(Load64, kPlain)                                                                                     \
    X(Store32, kPlain) /* the value at A + B := C */                                                      \
    X(Store64, kPlain)                                                                                    \
    X(NilCheck, kPlain)                                                                                   \
    X(FieldAddress, kPlain) /* R := A + B, where A must not be nil */                                     \
    X(GetField32, kPlain)   /* FieldAddress and Load */                                                   \
    X(GetField64, kPlain)                                                                                 \
    X(SetField32, kPlain) /* FieldAddress and Store */                                                    \
    X(SetField64, kPlain)                                                                                 \
    X(Ubound, kPlain)                                                                                     \
    X(ElementAddress, kPlain) /* R := the address of A(B) */                                              \
    X(CellAddress, kPlain)    /* R := the address of A(B, C) */                                           \
    X(GetElement32, kPlain)   /* ElementAddress and Load */                                               \
    X(GetElement64, kPlain)                                                                               \
    X(GetCell32, kPlain) /* CellAddress and Load */                                                       \
    X(GetCell64, kPlain)                                                                                  \
    X(SetElement32, kPlain) /* ElementAddress and Store */                                                \
    X(SetElement64, kPlain)                                                                               \
    X(AddI, kPlain)                                                                                       \
    X(SubI, kPlain)                                                                                       \
    X(MulI, kPlain)                                                                                       \
    X(DivI, kPlain)                                                                                       \
    X(Mod, kPlain)                                                                                        \
    X(NegI, kPlain)                                                                                       \
    X(BitwiseAnd, kPlain)                                                                                 \
    X(BitwiseOr, kPlain)                                                                                  \
    X(BitwiseXor, kPlain)                                                                                 \
    X(AddD, kPlain)                                                                                       \
    X(SubD, kPlain)                                                                                       \
    X(MulD, kPlain)                                                                                       \
    X(DivD, kPlain)                                                                                       \
    X(NegD, kPlain)                                                                                       \
    X(Abs, kPlain)                                                                                        \
    X(Sqrt, kPlain)                                                                                       \
    X(ItoD, kPlain)                                                                                       \
    X(DtoI, kPlain)                                                                                       \
    X(FtoD, kPlain)                                                                                       \
    X(DtoF, kPlain)                                                                                       \
    X(EQi, kPlain)                                                                                        \
    X(NEi, kPlain)                                                                                        \
    X(LTi, kPlain)                                                                                        \
    X(LEi, kPlain)                                                                                        \
    X(EQd, kPlain)                                                                                        \
    X(NEd, kPlain)                                                                                        \
    X(LTd, kPlain)                                                                                        \
    X(LEd, kPlain)                                                                                        \
    X(Jump, kJumps | kNeverContinues)                                                                     \
    X(IfEQi, kJumps)                                                                                      \
    X(IfNEi, kJumps)                                                                                      \
    X(IfLTi, kJumps)                                                                                      \
    X(IfLEi, kJumps)                                                                                      \
    X(IfEQd, kJumps)                                                                                      \
    X(IfNEd, kJumps)                                                                                      \
    X(IfLTd, kJumps)                                                                                      \
    X(IfLEd, kJumps)                                                                                      \
    X(IfNotLTd, kJumps) /* not the same as B <= A when either is NaN */                                   \
    X(IfNotLEd, kJumps)                                                                                   \
    X(StepUp, kJumps)   /* A += B, and jump if A <= C */                                                  \
    X(StepDown, kJumps) /* A -= B, and jump if C <= A */                                                  \
    X(LockString, kPlain)                                                                                 \
    X(UnlockString, kReleasesString)                                                                      \
    X(AssignString, kOverwritesString)   /* the variable B := A, with a reference of its own */           \
    X(TakeString, kOverwritesString)     /* the same with A's reference */                                \
    X(AssignStringAt, kOverwritesString) /* AssignString for the place at address B */                    \
    X(TakeStringAt, kOverwritesString)                                                                    \
    X(StringsDiffer, kPlain) /* a Builtin comparison of which only "is it 0" matters */                   \
    X(CombineStrings, kPlain)                                                                             \
    X(AppendString, kOverwritesString) /* CombineStrings that gives up A's reference */                   \
    X(LockObject, kPlain)                                                                                 \
    X(UnlockObject, kRunsScript)                                                                          \
    X(AssignObject, kRunsScript)                                                                          \
    X(TakeObject, kRunsScript)                                                                            \
    X(AssignObjectAt, kRunsScript)                                                                        \
    X(TakeObjectAt, kRunsScript)                                                                          \
    X(CreateObject, kRunsScript)                                                                          \
    X(Builtin, kPlain)                                                                                    \
    X(Call, kRunsScript)                                                                                  \
    X(CallUnlessKnown, kRunsScript) /* R := A if that is not 0, which is what the routine would return */ \
    X(CallIndirect, kRunsScript)    /* through the function reference A */                                \
    X(CallMethod, kRunsScript)      /* through the entry at offset A of the first argument's table */     \
    X(SetMe, kPlain)                /* the fields lie at A + B */                                         \
    X(EnterMethod, kPlain)          /* SetMe, after replacing a view in A by its object */                \
    X(EnterMethodAndLock, kPlain)                                                                         \
    X(Return, kNeverContinues)                                                                            \
    X(Return32, kNeverContinues) /* with the result A */                                                  \
    X(Return64, kNeverContinues)                                                                          \
    X(Raise, kNeverContinues) /* the runtime error A */                                                   \
    X(Stop, kNeverContinues)

enum class Operation : uint8_t {
#define X(name, traits) name,
    QUILLET_OPERATIONS(X)
#undef X
        Leave,  // In no program: it makes the interpreter's loop return.
};

constexpr bool HasTrait(Operation operation, uint8_t trait) {
    constexpr uint8_t kTraits[] = {
#define X(name, traits) traits,
        QUILLET_OPERATIONS(X)
#undef X
    };
    return (kTraits[static_cast<size_t>(operation)] & trait) != 0;
}

struct Instruction;
struct Routine;
struct RunState;

// Reads its arguments from the instruction's operands, and writes its result there.
using BuiltinBody = void (*)(RunState& run, const Instruction& call);

// A call's arguments lie in slots of this size at the end of the caller's frame, which become the start of the
// callee's.
inline constexpr int32_t kSlotSize = 8;

struct Instruction {
    // The operands. A jump has its distance in bytes in place of a result.
    enum Index { A, B, C, R };

    std::byte* Locate(const Memory& memory, size_t operand) const {
        return memory.Block(blocks[operand]) + offsets[operand];
    }

    Operation operation = Operation::Leave;
    uint8_t argumentCount = 0;
    uint16_t cost = 0;  // The fuel that a jump, call or return takes: roughly how much code has run since the last.
    std::array<MemoryBlock, 4> blocks = {};
    std::array<int32_t, 4> offsets = {};
    union {
        const Routine* routine = nullptr;  // The one that is called; for SetMe, the one that it is part of.
        BuiltinBody builtin;
    };
};

// Its frame holds the parameters, the variables, the temporaries, and the slots of the calls that it makes.
struct Routine {
    std::vector<Instruction> code;
    std::vector<int32_t> lines;  // One for each instruction.
    uint32_t parameterCount = 0;
    uint32_t variablesSize = 0;  // Zero-filled on entry.
    uint32_t frameSize = 0;
    uint32_t fieldsSize = 0;   // How far into its object's fields it reaches.
    bool doesNothing = false;  // True of many a class's set-up and take-down, which need not be called then.
};

struct DecodedProgram {
    // The main program first, so that the index of any other is its FunctionReference.
    std::vector<Routine> routines;

    uint32_t globalsSize = 0;
    std::vector<uint64_t> constants;            // They follow the globals.
    std::vector<ScriptString> stringConstants;  // From handle 1 on.
};
