// Three-address code: what the compiler produces and the runtime decodes.
#pragma once

#include <list>

#include "compiler/model/CodeArena.h"
#include "compiler/model/Operand.h"

// Name and mnemonic of each opcode, in numerical order. The I, i, D and d forms work on 32-bit integers and on Doubles;
// a Single operand of a D form or of Store is converted. No opcode changes a reference count.
#define QUILLET_OPCODES(X)                                                                          \
    X(NoOp, "No Op")                                                                                \
    X(Debug, "Debug") /* nothing */                                                                 \
    X(Store, "Store") /* C := A */                                                                  \
    X(Ref, " Ref ")   /* C := the address of A */                                                   \
    X(PeekI, "PeekI") /* C := the value at A + B */                                                 \
    X(PeekB, "PeekB")                                                                               \
    X(PeekF, "PeekF")                                                                               \
    X(PeekD, "PeekD")                                                                               \
    X(PeekS, "PeekS")                                                                               \
    X(PeekO, "PeekO")                                                                               \
    X(PokeI, "PokeI") /* the value at C + B := A */                                                 \
    X(PokeB, "PokeB")                                                                               \
    X(PokeF, "PokeF")                                                                               \
    X(PokeD, "PokeD")                                                                               \
    X(PokeS, "PokeS")                                                                               \
    X(PokeO, "PokeO")                                                                               \
    X(AddI, "AddI ") /* C := A + B */                                                               \
    X(AddD, "AddD ")                                                                                \
    X(SubI, "SubI ")                                                                                \
    X(SubD, "SubD ")                                                                                \
    X(MulI, "MulI ")                                                                                \
    X(MulD, "MulD ")                                                                                \
    X(DivI, "DivI ")                                                                                \
    X(DivD, "DivD ")                                                                                \
    X(Mod, " Mod ")                                                                                 \
    X(NegI, "NegI ") /* C := -A */                                                                  \
    X(NegD, "NegD ")                                                                                \
    X(EQd, " EQd ") /* C := whether A = B */                                                        \
    X(EQi, " EQi ")                                                                                 \
    X(NEd, " NEd ")                                                                                 \
    X(NEi, " NEi ")                                                                                 \
    X(LTd, " LTd ")                                                                                 \
    X(LTi, " LTi ")                                                                                 \
    X(LEd, " LEd ")                                                                                 \
    X(LEi, " LEi ")                                                                                 \
    X(ItoD, "ItoD ") /* C := A, converted */                                                        \
    X(DtoI, "DtoI ")                                                                                \
    X(Label, "Label") /* A is a number, or the name of the routine that starts here */              \
    X(Jump, "Jump ")  /* go to the routine's first label C */                                       \
    X(IfEQd, "IfEQd") /* the same if A = B */                                                       \
    X(IfEQi, "IfEQi")                                                                               \
    X(IfNEd, "IfNEd")                                                                               \
    X(IfNEi, "IfNEi")                                                                               \
    X(IfLTd, "IfLTd")                                                                               \
    X(IfLTi, "IfLTi")                                                                               \
    X(IfLEd, "IfLEd")                                                                               \
    X(IfLEi, "IfLEi")                                                                               \
    X(PutP, "PutP ")         /* push the argument A */                                              \
    X(GetP, "GetP ")         /* C := the last argument not yet taken */                             \
    X(Intrn, "Intrn")        /* C := built-in number A of the pushed arguments */                   \
    X(Call, "Call ")         /* C := the routine named A of the pushed arguments */                 \
    X(CallIndirect, "Call*") /* the same through the function reference A */                        \
    X(FuncRef, "&Func")      /* C := a function reference to the routine named A, which is not 0 */ \
    X(Symbl, "Symbl")        /* the call gets zero-filled locals for scope number A */              \
    X(SetMe, "SetMe")        /* the call's fields lie at A + B */                                   \
    X(Retrn, "Retrn")        /* return */                                                           \
    X(Rval, "Rval ")         /* the call's result := A */                                           \
    X(UnPut, "UnPut")        /* discard the pushed arguments */                                     \
    X(Stop, "Stop ")         /* end the run */

enum class Opcode : uint8_t {
#define X(name, mnemonic) name,
    QUILLET_OPCODES(X)
#undef X
};
static_assert(static_cast<int>(Opcode::Stop) == 58);

constexpr const char* Mnemonic(Opcode opcode) {
    constexpr const char* kMnemonics[] = {
#define X(name, mnemonic) mnemonic,
        QUILLET_OPCODES(X)
#undef X
    };
    return kMnemonics[static_cast<size_t>(opcode)];
}

// The most arguments that one call can push.
inline constexpr size_t kParameterSlotCount = 32;

struct TacInstruction {
    Opcode opcode = Opcode::NoOp;
    int32_t line = 0;
    Operand a = {};
    Operand b = {};
    Operand c = {};

    bool IsRoutineLabel() const { return opcode == Opcode::Label && a.Kind() == TypeKind::String; }
};

// A list, so that code moves from block to block in constant time however deeply the statements nest. All the
// lists of one program share its CodeArena.
using TacInstructionList = std::pmr::list<TacInstruction>;
