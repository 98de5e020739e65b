#pragma once

#include "compiler/model/Declarations.h"
#include "compiler/model/Scope.h"
#include "compiler/model/TacInstruction.h"

// Applications see these numbers and may rely on them.
enum CompileError : uint8_t {
    ErrSyntax = 1,
    ErrTypeMismatch = 2,
    ErrParserStackOverflow = 5,
    ErrTooManyArguments = 6,
    ErrTooFewArguments = 7,
    ErrArgumentCount = 8,
    ErrNoMatchingOverload = 9,
    ErrUnknownName = 11,
    ErrOperatorType = 12,
    ErrNotBoolean = 13,
    ErrBoundNotInteger = 14,
    ErrNotArray = 16,
    ErrTooFewIndices = 17,
    ErrTooManyIndices = 18,
    ErrArrayAssignment = 19,
    ErrArrayByReference = 20,
    ErrByRefNotVariable = 21,
    ErrAlreadyDeclared = 22,
    ErrAmbiguousCall = 24,
    ErrInheritsMismatch = 25,
    ErrNewInterface = 26,
    ErrNotInterface = 27,
    ErrInheritsInterface = 28,
    ErrMethodNotImplemented = 29,
    ErrHandlesOutsideClass = 30,
    ErrValueAsStatement = 31,
};

struct ErrorRecord {
    uint8_t errorNumber = 0;
    int32_t line = 0;  // Counted from 0: where the scanner stood when the error was found.
};

// The result of one compile. The code can run only when there are no errors.
struct CompiledProgram {
    SmartRef<DeclContainer> declarations;
    mxcSimpleVector<SmartRef<Scope>> scopes;  // The global scope first.

    SmartRef<CodeArena> arena = MakeRef<CodeArena>();

    // The main program up to its Stop, then the routines, each from its label to its Retrn.
    TacInstructionList code{arena.Get()};

    mxcSimpleVector<ErrorRecord> errors;
};
